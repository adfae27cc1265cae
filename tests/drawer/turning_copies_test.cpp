// Copies that turn on a double click, on the six screens that have them and
// the one that plays as one of them; run 15's copies pass beneath a child.
#include <cmath>

#include "drawer/drawer_app.h"

namespace pelmora::test {

namespace {

// Folds an angle into the range from 0 up to but not including 360. std::fmod keeps the sign of
// its first argument, so -90 stays -90 and needs the added 360 to become 270; 450 comes out as 90.
double upright(double degrees) {
  double r = std::fmod(degrees, 360);
  return r < 0 ? r + 360 : r;
}

// Rows without a turnStep are left out, which is what lets step() dereference the optional
// unchecked.
std::vector<DrawerRow> turningRows() {
  std::vector<DrawerRow> rows;
  for (const DrawerRow& r : allDrawerRows())
    if (r.turnStep) rows.push_back(r);
  return rows;
}

class TurningTest : public DrawerApp, public ::testing::WithParamInterface<DrawerRow> {
 protected:
  void SetUp() override {
    DrawerApp::SetUp();
    s = openDrawer(GetParam());
    // A fatal failure in SetUp makes gtest skip the test body, so the tests use s without a null
    // check.
    ASSERT_NE(s, nullptr);
  }
  DrawerView v() { return view(s); }
  double step() const { return *GetParam().turnStep; }
  Screen* s = nullptr;
};

TEST_P(TurningTest, AFullTurnOfDoubleClicksBringsACopyUpright) {
  const Point at{500, 400};
  takeOut(s, 1, at);
  Clip& copy = *v().copies().front();
  steps.doubleClickAt(at);
  EXPECT_EQ(upright(copy.rotation()), step());
  // With a step of 90 this is 4: one double click was made above, and the loop adds the other
  // three.
  const int full = static_cast<int>(360 / step());
  for (int k = 2; k <= full; ++k) {
    advance(600);   // each pair of clicks is a double click of its own
    steps.doubleClickAt(at);
  }
  // The tiny nudge comes before the folding: a sum of steps ending a hair below a full turn would
  // otherwise fold to nearly 360 and miss 0.
  EXPECT_NEAR(upright(copy.rotation() + 1e-9), 0, 1e-6);
  EXPECT_TRUE(samePoint(copy.localToGlobal({0, 0}), at));
}

TEST_P(TurningTest, ADoubleClickOnAnAidInTheDrawerTurnsNothing) {
  steps.doubleClickAt(v().aidPoint(2));
  EXPECT_EQ(v().aid(2).rotation(), 0);
  EXPECT_FALSE(v().aid(2).doubleClickEnabled());
  EXPECT_TRUE(v().copies().empty());
}

TEST_P(TurningTest, LaterTakeOutsLeaveTheFirstCopyTurningOneStepAtATime) {
  const int aids = std::min(v().aids(), 4);
  for (int k = 1; k <= aids; ++k) takeOut(s, k, {300.0 + 200 * k, 400});
  // Taken before the double click, since turning a copy also moves it to the end of copies().
  Clip& first = *v().copies().front();
  advance(600);
  steps.doubleClickAt(first.localToGlobal({0, 0}));
  EXPECT_EQ(upright(first.rotation()), step());
  for (Clip* c : v().copies())
    if (c != &first) {
      EXPECT_EQ(c->rotation(), 0);
    }
  for (int k = 1; k <= aids; ++k) EXPECT_FALSE(v().aid(k).doubleClickEnabled()) << k;
}

TEST_P(TurningTest, ADoubleClickBringsTheCopyInFrontWhereItLay) {
  takeOut(s, 1, {500, 400});
  Clip* under = v().copies()[0];
  const Rect box = under->bounds();
  // For two copies 200 wide and centred on their points, the first spans 400 to 600 and the second
  // 500 to 700, so the click at x 450 meets the first alone.
  takeOut(s, 2, {500 + box.w / 2, 400});   // overlapping it, on top
  const Point at{box.left() + box.w / 4, 400};   // on the first copy only
  ASSERT_TRUE(under->isAncestorOf(*rt->hitTarget(at)) || rt->hitTarget(at) == under);
  advance(600);
  steps.doubleClickAt(at);
  EXPECT_EQ(v().copies().back(), under);
  EXPECT_TRUE(samePoint(under->localToGlobal({0, 0}), {500, 400}));
  EXPECT_EQ(upright(under->rotation()), step());
}

TEST_P(TurningTest, ARestartedCopyLeavesNoTurnBehind) {
  takeOut(s, 1, {500, 400});
  steps.doubleClickAt({500, 400});
  press(s, "restart");
  EXPECT_TRUE(v().copies().empty());
  advance(600);
  takeOut(s, 1, {500, 400});
  ASSERT_EQ(v().copies().size(), 1u);
  EXPECT_EQ(v().copies().front()->rotation(), 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, TurningTest, ::testing::ValuesIn(turningRows()), drawerRowName);

TEST_F(DrawerApp, CopiesOfRun15PassBeneathTheChildAndStillAnswerThere) {
  Screen* s = openDrawer(15, "renzhi2");
  ASSERT_NE(s, nullptr);
  DrawerView v = view(s);
  Clip& ren = item(s, "ren");
  EXPECT_FALSE(ren.pointerEnabled());
  EXPECT_EQ(s->root().childIndex(v.workLayer()) + 1, s->root().childIndex(ren));
  // The child's body, clear of the drawer.
  const Point body = ren.localToGlobal({0, -20});
  takeOut(s, 1, {400, 400});
  Clip& copy = *v.copies().front();
  moveCopy(copy, body);
  EXPECT_TRUE(ren.hitTestPoint(body));
  // The child's shape covers this point, yet the hit goes to the copy below, because the child
  // takes no pointer input.
  DisplayObject* hit = rt->hitTarget(body);
  EXPECT_TRUE(hit == &copy || copy.isAncestorOf(*hit));
  advance(600);
  steps.doubleClickAt(body);
  EXPECT_EQ(upright(copy.rotation()), 90);
  moveCopy(copy, {body.x + 40, body.y + 30});
  EXPECT_TRUE(samePoint(copy.localToGlobal({0, 0}), {body.x + 40, body.y + 30}));
}

}  // namespace

}  // namespace pelmora::test
