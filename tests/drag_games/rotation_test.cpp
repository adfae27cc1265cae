/*
 * Checks Rotation by itself, on a one-piece board written to a temporary app. Turner arms the
 * piece at start, then each case double-clicks it a number of times and compares its angle and
 * position. Angles wrap as the display keeps them, so four turns of 90 read 0.
 */
#include "drag_games/rotation.h"

#include "support/temp_app.h"

namespace pelmora::test {

namespace {

class Turner : public ScreenLogic {
 public:
  Turner(Screen& s, double step) : ScreenLogic(s), rotation(*this, step) {}
  void start() override {
    rotation.arm(need("a1"));
    rotation.arm(need("a1"));   // armed twice, turns once a double click
  }
  Rotation rotation;
};

struct Case {
  double step;
  int doubleClicks;
  double angle;
};

class RotationTest : public ::testing::TestWithParam<Case> {};

TEST_P(RotationTest, EachDoubleClickTurnsByTheStepAboutTheRegistrationPoint) {
  const Case c = GetParam();
  TempApp app;
  app.write("board", screenWith({shape("piece", 200, 100)}, {placed("a1", "piece", 500, 400)}));
  auto rt = app.runtime([&](Screen& s) { return std::make_unique<Turner>(s, c.step); });
  rt->boot("board");
  Clip& a1 = *dynamic_cast<Clip*>(rt->rootSlot().content()->find("a1"));
  for (int i = 0; i < c.doubleClicks; ++i) {
    for (int k = 0; k < 2; ++k) {
      rt->press({500, 400});
      rt->release({500, 400});
    }
    // The pause parts one double click from the next; without it the second press of one pair
    // could count with the first press of the following pair.
    rt->advance(600);
  }
  EXPECT_NEAR(a1.rotation(), c.angle, 1e-9);
  EXPECT_EQ(a1.position(), (Point{500, 400}));
}

INSTANTIATE_TEST_SUITE_P(Steps, RotationTest,
                         ::testing::Values(Case{90, 1, 90}, Case{90, 4, 0}, Case{-60, 1, -60}, Case{30, 12, 0},
                                           Case{15, 3, 45}, Case{90, 0, 0}));

}  // namespace

}  // namespace pelmora::test
