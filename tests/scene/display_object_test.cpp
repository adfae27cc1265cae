/*
 * Checks the pose of display objects, conversion between their spaces, bounds, hit tests and the
 * list of pointer handlers. A point goes out through the object's own scale, turn and position and
 * then through those of each parent up to the stage; converting back undoes the same steps in
 * reverse. Results that pass through a turn are compared with a small tolerance.
 */
#include "scene/display_object.h"

#include <gtest/gtest.h>

#include "scene/container.h"
#include "support/temp_app.h"

namespace pelmora::test {
namespace {

constexpr double kEps = 1e-9;

// A 100 x 100 square centred on its registration point.
ClipRef box() { return looseClip(screenWith({shape("box")}, {}), "box"); }

TEST(DisplayObjectTest, AlphaIsKeptExactlyAsSet) {
  DisplayObject o;
  // The values are compared exactly, so alpha cannot be stored in a narrower type: 0.123456789
  // would come back changed from a float.
  for (double a : {0.99, 0.5, 0.123456789, 0.0, 1.0}) {
    o.setAlpha(a);
    EXPECT_EQ(o.alpha(), a);
  }
}

TEST(DisplayObjectTest, RotationIsKeptWithinAHalfTurnEitherWay) {
  struct Case {
    double set, read;
  };
  DisplayObject o;
  // Readings run from just above -180 up to 180 itself, so -180 reads as 180. Whole turns fall
  // away: 270 - 360 is -90, and -405 + 360 is -45.
  for (const Case& c : {Case{45, 45}, Case{180, 180}, Case{-180, 180}, Case{270, -90}, Case{540, 180},
                        Case{360, 0}, Case{-405, -45}}) {
    o.setRotation(c.set);
    EXPECT_EQ(o.rotation(), c.read) << c.set;
  }
  // Turning by a step comes back to the start after a full turn.
  for (double step : {90.0, 30.0, 15.0, -60.0}) {
    o.setRotation(0);
    // The absolute value gives a negative step its count as well: six turns of -60.
    for (int i = 0; i < static_cast<int>(360 / std::abs(step)); ++i) o.rotateBy(step);
    EXPECT_NEAR(o.rotation(), 0, kEps) << step;
  }
}

TEST(DisplayObjectTest, RotationTurnsClockwiseAboutTheRegistrationPoint) {
  DisplayObject o;
  o.setPosition({100, 100});
  o.setRotation(90);
  // The quarter turn takes (10, 0) to (0, 10), and the position then adds (100, 100).
  Point p = o.localToGlobal({10, 0});
  EXPECT_NEAR(p.x, 100, kEps);
  EXPECT_NEAR(p.y, 110, kEps);   // y grows downwards: a point to the right turns to below
  Point back = o.globalToLocal({100, 110});
  EXPECT_NEAR(back.x, 10, kEps);
  EXPECT_NEAR(back.y, 0, kEps);
}

TEST(DisplayObjectTest, ConvertsPointsBetweenTwoObjectsSpaces) {
  auto root = std::make_shared<Container>();
  auto left = std::make_shared<Container>();
  auto right = std::make_shared<Container>();
  root->addChild(left);
  root->addChild(right);
  left->setPosition({100, 50});
  left->setScale(2);
  right->setPosition({400, 300});
  right->setRotation(90);
  // (10, 5) in `left` is stage (120, 60); in `right`, turned a quarter clockwise, that is (-240, 280).
  Point p = right->convert({10, 5}, *left);
  // Taking off the position (400, 300) leaves (-280, -240). Undoing a clockwise quarter turn maps
  // (x, y) to (y, -x), which gives (-240, 280).
  EXPECT_NEAR(p.x, -240, kEps);
  EXPECT_NEAR(p.y, 280, kEps);
  Point q = left->convert(p, *right);
  EXPECT_NEAR(q.x, 10, kEps);
  EXPECT_NEAR(q.y, 5, kEps);
}

TEST(DisplayObjectTest, BoundsAreInStageCoordinatesAfterScaleAndTurn) {
  struct Case {
    double scale, rotation;
    Rect expected;
  };
  const double d = 100 * std::sqrt(2.0);   // half the diagonal of a turned 100-pixel square, scaled by 2
  // The square's centre is at (300, 200) on the stage, the holder's offset plus its own position.
  // A quarter turn about the centre leaves the box as it was; an eighth widens it to the diagonal.
  for (const Case& c : {Case{1, 0, {250, 150, 100, 100, false}}, Case{2, 0, {200, 100, 200, 200, false}},
                        Case{1, 90, {250, 150, 100, 100, false}},
                        Case{2, 45, {300 - d, 200 - d, 2 * d, 2 * d, false}}}) {
    auto holder = std::make_shared<Container>();
    holder->setPosition({100, 100});
    auto b = box();
    holder->addChild(b);
    b->setPosition({200, 100});
    b->setScale(c.scale);
    b->setRotation(c.rotation);
    Rect r = b->bounds();
    EXPECT_NEAR(r.x, c.expected.x, 1e-6) << c.scale << " " << c.rotation;
    EXPECT_NEAR(r.y, c.expected.y, 1e-6);
    EXPECT_NEAR(r.w, c.expected.w, 1e-6);
    EXPECT_NEAR(r.h, c.expected.h, 1e-6);
    // In the holder's own space the holder's offset falls away.
    Rect local = b->bounds(holder.get());
    EXPECT_NEAR(local.x, c.expected.x - 100, 1e-6);
  }
}

TEST(DisplayObjectTest, HitTestsIgnoreVisibilityAndAlpha) {
  auto a = box();
  auto b = box();
  a->setPosition({0, 0});
  b->setPosition({90, 90});   // corners overlap by 10 pixels
  for (bool visible : {true, false}) {
    for (double alpha : {1.0, 0.0}) {
      a->setVisible(visible);
      a->setAlpha(alpha);
      EXPECT_TRUE(a->hitTestObject(*b)) << visible << alpha;
      EXPECT_TRUE(b->hitTestObject(*a));
      EXPECT_TRUE(a->hitTestPoint({-49, 49}));
      EXPECT_FALSE(a->hitTestPoint({51, 0}));
    }
  }
  // The second square now starts at x 51, one past the first one's edge at 50.
  b->setPosition({101, 0});
  EXPECT_FALSE(a->hitTestObject(*b));
}

TEST(DisplayObjectTest, HitTestPointUsesTheBoxNotThePicture) {
  auto sf = screenWith({}, {});
  package::Symbol tri;
  tri.name = "tri";
  package::Frame f;
  package::Picture p;
  p.kind = package::PictureKind::Polygon;
  // The slanted side runs where x + y is 100. The point tested below adds up to 180, outside the
  // shape but within its 100 by 100 box.
  p.points = {{0, 0}, {100, 0}, {0, 100}};
  p.fill = package::Colour{0xff0000, 1};
  f.pictures.push_back(p);
  tri.frames.push_back(f);
  sf.symbols["tri"] = tri;
  auto t = looseClip(sf, "tri");
  EXPECT_TRUE(t->hitTestPoint({90, 90}));   // outside the triangle, inside its box
  EXPECT_FALSE(t->ownHit({90, 90}));
}

// A receiver with a scope and two methods of one signature, so that two handlers can differ in the
// method alone.
struct Owner {
  Scope scope() const { return s; }
  void handle(const PointerEvent&) {}
  void other(const PointerEvent&) {}
  Scope s = makeScope("owner");
};

TEST(DisplayObjectTest, AHandlerIsAttachedOnceAndOneRemovalEndsIt) {
  DisplayObject o;
  Owner owner;
  // A handler is known by its kind, object and method together. Three equal calls count once, and
  // another method and another kind add one each, which makes 3.
  for (int i = 0; i < 3; ++i) o.on(PointerKind::Click, bind(&owner, &Owner::handle));
  o.on(PointerKind::Click, bind(&owner, &Owner::other));
  o.on(PointerKind::Press, bind(&owner, &Owner::handle));
  EXPECT_EQ(o.listenerCount(), 3u);
  // One removal is enough although the handler was attached three times, and it leaves the same
  // method in place for Press.
  o.off(PointerKind::Click, &owner, &Owner::handle);
  EXPECT_FALSE(o.has(PointerKind::Click, &owner, &Owner::handle));
  EXPECT_TRUE(o.has(PointerKind::Click, &owner, &Owner::other));
  EXPECT_TRUE(o.has(PointerKind::Press, &owner, &Owner::handle));
  // Lambdas are each a handler of their own.
  for (int i = 0; i < 2; ++i) o.on(PointerKind::Move, lambda<const PointerEvent&>(owner.s, [](const PointerEvent&) {}));
  // Two handlers were left after the removal, and the two lambdas are not merged although they
  // come from the same line.
  EXPECT_EQ(o.listenerCount(), 4u);
}

}  // namespace
}  // namespace pelmora::test
