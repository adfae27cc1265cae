/*
 * Checks how a container keeps its children: their stacking order, parent links, lookup by name,
 * common bounds and clipping. The first tests use bare objects named a, b and c and compare the
 * stack as one string, lowest child first. The clipping tests boot a screen and hold drawing,
 * pointer targets and bounds against the same window.
 */
#include "scene/container.h"

#include <gtest/gtest.h>

#include "rendering/renderer.h"
#include "support/temp_app.h"

namespace pelmora::test {
namespace {

std::shared_ptr<DisplayObject> named(const std::string& n) {
  auto o = std::make_shared<DisplayObject>();
  o->setName(n);
  return o;
}

std::string order(const Container& c) {
  std::string s;
  for (const auto& child : c.children()) s += child->name();
  return s;
}

class ContainerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* n : {"a", "b", "c"}) {
      kids.push_back(named(n));
      c->addChild(kids.back());
    }
  }
  std::shared_ptr<Container> c = std::make_shared<Container>();
  // These references keep the children alive after c lets them go, so that a removed child can
  // still be examined.
  std::vector<ObjectRef> kids;
};

TEST_F(ContainerTest, AddsOnTopInOrder) {
  EXPECT_EQ(order(*c), "abc");
  EXPECT_EQ(c->childAt(2)->name(), "c");
  EXPECT_EQ(kids[0]->parent(), c.get());
}

TEST_F(ContainerTest, AddsAtAStackIndex) {
  struct Case {
    size_t index;
    const char* order;
  };
  // An index past the top counts as the top. Each case takes x out again, so the next one starts
  // from "abc".
  for (const Case& k : {Case{0, "xabc"}, Case{1, "axbc"}, Case{3, "abcx"}, Case{99, "abcx"}}) {
    auto x = named("x");
    c->addChildAt(x, k.index);
    EXPECT_EQ(order(*c), k.order) << k.index;
    c->removeChild(*x);
  }
}

TEST_F(ContainerTest, AddingAChildAgainMovesIt) {
  // Without a the stack is "bc", and index 2 is its top. Counted with a still in place, the result
  // would be "bac".
  c->addChildAt(kids[0], 2);   // counted as if taken out first
  EXPECT_EQ(order(*c), "bca");
  c->addChild(kids[1]);
  EXPECT_EQ(order(*c), "cab");
  auto other = std::make_shared<Container>();
  // A child has one parent at a time, so adding it elsewhere takes it out of c.
  other->addChild(kids[2]);
  EXPECT_EQ(order(*c), "ab");
  EXPECT_EQ(kids[2]->parent(), other.get());
}

TEST_F(ContainerTest, RemovesAndRaises) {
  c->raiseToTop(*kids[0]);
  EXPECT_EQ(order(*c), "bca");
  c->removeChild(*kids[2]);
  EXPECT_EQ(order(*c), "ba");
  EXPECT_EQ(kids[2]->parent(), nullptr);
  EXPECT_EQ(c->childIndex(*kids[2]), -1);
  DisplayObject stranger;
  // An object that was never a child is passed over by both calls, and the order stays as it was.
  c->removeChild(stranger);
  c->raiseToTop(stranger);
  EXPECT_EQ(order(*c), "ba");
}

TEST_F(ContainerTest, FindsAChildByNameWithinOneContainerOnly) {
  auto inner = std::make_shared<Container>();
  inner->setName("inner");
  c->addChild(inner);
  auto innerA = named("a");
  inner->addChild(innerA);
  inner->addChild(named("deep"));
  // Two children may share a name in different containers, and each search looks at direct
  // children alone. That is why "deep", one level down, is not found from c.
  EXPECT_EQ(c->find("a"), kids[0].get());
  EXPECT_EQ(inner->find("a"), innerA.get());
  EXPECT_EQ(c->find("deep"), nullptr);
  EXPECT_EQ(c->find("zz"), nullptr);
}

TEST_F(ContainerTest, RefusesToHoldItselfOrAnAncestor) {
  auto inner = std::make_shared<Container>();
  c->addChild(inner);
  // c already holds inner, so this would close a ring: a walk up the parents would never end, and
  // the two shared pointers would keep each other alive.
  inner->addChild(c);
  inner->addChild(inner);
  EXPECT_EQ(inner->numChildren(), 0u);
  EXPECT_EQ(c->parent(), nullptr);
}

TEST_F(ContainerTest, AChildKeptElsewhereOutlivesItsContainerWithoutAParent) {
  auto holder = std::make_shared<Container>();
  holder->setPosition({100, 0});
  c->addChild(holder);
  auto kept = named("kept");
  kept->setPosition({5, 7});
  holder->addChild(kept);
  holder.reset();
  // Index 3 is the holder, added after a, b and c. The reset above gave up the test's own
  // reference and left c with the last one.
  c->removeChild(*c->childAt(3));   // the holder's last owner lets go
  EXPECT_EQ(kept->parent(), nullptr);
  EXPECT_EQ(kept->stage(), nullptr);
  EXPECT_FALSE(c->isAncestorOf(*kept));
  // Without a parent the object's own position is all that counts: (5, 7), with nothing left of
  // the holder's 100.
  Point p = kept->localToGlobal({0, 0});
  EXPECT_DOUBLE_EQ(p.x, 5);
  EXPECT_DOUBLE_EQ(p.y, 7);
  EXPECT_DOUBLE_EQ(kept->globalToLocal({5, 7}).x, 0);
  c->addChild(kept);   // and it can be placed again
  EXPECT_EQ(kept->parent(), c.get());
}

TEST(ContainerBoundsTest, IncludeEveryChildAfterItsPose) {
  auto holder = std::make_shared<Container>();
  auto sf = screenWith({shape("box")}, {});
  auto a = looseClip(sf, "box");
  auto b = looseClip(sf, "box");
  holder->addChild(a);
  holder->addChild(b);
  a->setPosition({0, 0});
  b->setPosition({300, 100});
  b->setScale(2);
  b->setVisible(false);   // hidden children count
  holder->setPosition({10, 20});
  // The holder's offset is added to both boxes. The first covers -40 to 60 across and -30 to 70
  // down; the second, at twice the size, 210 to 410 and 20 to 220. The result spans the two.
  Rect r = holder->bounds();
  EXPECT_DOUBLE_EQ(r.x, -40);
  EXPECT_DOUBLE_EQ(r.y, -30);
  EXPECT_DOUBLE_EQ(r.right(), 410);
  EXPECT_DOUBLE_EQ(r.bottom(), 220);
}


// A window, clipped to its left 60 of 100 units, placed at (100, 100) at
// twice its size, holding a 100 by 100 box that fills it: on the stage the
// box covers 100..300 both ways, the window shows 100..220 by 100..300.
class ClippedContainerTest : public RuntimeTest {
 protected:
  void SetUp() override {
    package::Symbol window;
    window.name = "Window";
    window.frames.emplace_back();
    // The box is centred on its own point, so placing it at (50, 50) makes it cover 0 to 100.
    window.placements = {placed("inner", "Box", 50, 50)};
    window.clip = package::Area{0, 0, 60, 100};
    package::Placement w = placed("window", "Window", 100, 100);
    w.scaleX = w.scaleY = 2;
    app.write("s", screenWith({shape("Box"), window}, {w}));
    boot("s");
    win = dynamic_cast<Container*>(rt->rootSlot().content()->find("window"));
    ASSERT_NE(win, nullptr);
    inner = win->find("inner");
  }
  // These are plain pointers into the screen's tree. They own nothing and hold only while the
  // runtime keeps the screen.
  Container* win = nullptr;
  DisplayObject* inner = nullptr;
};

TEST_F(ClippedContainerTest, TheFileSetsTheRectangle) {
  ASSERT_TRUE(win->clipRect());
  EXPECT_EQ(*win->clipRect(), (Rect{0, 0, 60, 100, false}));
}

TEST_F(ClippedContainerTest, DrawsOnlyInsideTheRectangle) {
  Renderer renderer(400, 400);
  renderer.render(rt->stage(), true);
  EXPECT_EQ(renderer.pixel(110, 150), 0xff336699u);
  EXPECT_EQ(renderer.pixel(215, 290), 0xff336699u);
  // 225 and 290 are within the box but beyond the window's right edge at 220, so the background
  // shows.
  EXPECT_EQ(renderer.pixel(225, 150), 0xffffffffu);
  EXPECT_EQ(renderer.pixel(290, 290), 0xffffffffu);
}

TEST_F(ClippedContainerTest, APartClippedAwayTakesNoPointer) {
  EXPECT_EQ(rt->hitTarget({110, 150}), inner);
  EXPECT_EQ(rt->hitTarget({215, 290}), inner);
  EXPECT_EQ(rt->hitTarget({225, 150}), &rt->stage());
  EXPECT_EQ(rt->hitTarget({290, 290}), &rt->stage());
}

TEST_F(ClippedContainerTest, BoundsEndAtTheRectangle) {
  // The rectangle of 60 by 100 at twice its size gives 120 by 200.
  EXPECT_EQ(win->bounds(), (Rect{100, 100, 120, 200, false}));
  // A child's own bounds are its own, whatever shows of it.
  EXPECT_EQ(inner->bounds(), (Rect{100, 100, 200, 200, false}));
  EXPECT_FALSE(win->hitTestPoint({250, 200}));
  // Scrolled out of the rectangle, nothing of the child shows or takes the pointer.
  inner->setY(200);
  // At y 200 the box covers 150 to 250 in the window's units, below the rectangle's end at 100. On
  // the stage that is 400 to 600, which is why (150, 500) hits it once the rectangle is gone.
  EXPECT_EQ(win->bounds().w, 0);
  EXPECT_EQ(rt->hitTarget({150, 250}), &rt->stage());
  win->setClipRect(std::nullopt);
  EXPECT_EQ(rt->hitTarget({150, 500}), inner);
}

}  // namespace
}  // namespace pelmora::test
