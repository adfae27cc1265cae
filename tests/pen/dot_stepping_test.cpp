/*
 * Plays the screen where a pen is led over numbered dots, and checks the steps counted, the
 * segments revealed and the verdict. The first dot clicked with the pen in hand becomes the start;
 * later clicks add steps and reveal segments, which the fixture reads back through the alpha of
 * the segment clips. Steps and segments are checked apart, because the verdict follows the steps
 * and not the picture.
 */
#include "pen/dot_stepping.h"

#include "pen/pen_app.h"
#include "tables/lesson_runs.h"

namespace pelmora::test {

namespace {

class DotApp : public PenApp {
 protected:
  void SetUp() override {
    // The base fixture has to be set up first, since open() works on the app it prepares.
    PenApp::SetUp();
    s = open(13, "game2");
    ASSERT_NE(s, nullptr);
    logic = dynamic_cast<DotStepping*>(s->logic());
    ASSERT_NE(logic, nullptr);
  }
  void clickDots(const std::vector<int>& dots) {
    for (int d : dots) tap(s, "a" + std::to_string(d));
  }
  // Collects in rising order, so expected lists must be sorted. An alpha between 0 and 1 fails the
  // test, as a segment is either hidden or fully shown.
  std::vector<int> shownSegments() {
    std::vector<int> out;
    for (int k = 2; k <= 7; ++k) {
      double a = item(s, "b" + std::to_string(k)).alpha();
      EXPECT_TRUE(a == 0 || a == 1) << "b" << k;
      if (a == 1) out.push_back(k);
    }
    return out;
  }
  Screen* s = nullptr;
  DotStepping* logic = nullptr;
};

TEST_F(DotApp, PlayedAsAChildWould) {
  EXPECT_TRUE(shownSegments().empty());
  Point home = item(s, "pen").position();
  pickUp(s, "pen");
  clickDots({1, 2, 3, 4, 5, 6, 7});
  EXPECT_EQ(shownSegments(), (std::vector<int>{2, 3, 4, 5, 6, 7}));
  press(s, "jiangli");
  EXPECT_EQ(count("dui"), 1u);
  waitForFeedbackEnd(s);
  tap(s, "fanhui");
  EXPECT_TRUE(shownSegments().empty());
  EXPECT_EQ(item(s, "pen").position(), home);
  EXPECT_FALSE(tool(s).following());

  pickUp(s, "pen");
  // Going from 1 straight to 7 reveals the whole figure in one step, and is still judged "cuo".
  clickDots({1, 7});
  press(s, "jiangli");
  EXPECT_EQ(count("cuo"), 1u);
  waitForFeedbackEnd(s);
  tap(s, "fanhui");
  EXPECT_TRUE(shownSegments().empty());

  press(s, "back");
  advance(500);
  EXPECT_EQ(rt->counters(), menuBaseline) << describe(rt->counters());
}

struct DotCase {
  const char* name;
  std::vector<int> dots;
  // Expected number of steps; the click that sets the start is not one of them.
  size_t steps;
  std::vector<int> shown;
  const char* verdict;
};
void PrintTo(const DotCase& c, std::ostream* os) { *os << c.name; }


class DotCaseTest : public DotApp, public ::testing::WithParamInterface<DotCase> {};

TEST_P(DotCaseTest, StepsCountedAndSegmentsRevealedFromTheStartDot) {
  const DotCase& c = GetParam();
  pickUp(s, "pen");
  clickDots(c.dots);
  EXPECT_EQ(logic->steps().size(), c.steps);
  // Has to be read before the judge button adds its verdict to the log. A click that adds no step
  // traces too: dots 2, 2, 1 end with "0".
  EXPECT_EQ(log().back(), std::to_string(c.steps)) << "each dot click traces the count";
  EXPECT_EQ(shownSegments(), c.shown);
  press(s, "jiangli");
  EXPECT_EQ(log().back(), c.verdict);
}

// In these cases a step counts when the dot is higher than the one clicked before it, and it
// reveals the segments after the start up to that dot. Exactly six steps give "dui". From 3 up to
// 7 makes four steps; going back to 4 adds none, and 5 and 6 bring the count to six. With start 4,
// the move from 2 to 3 counts, but 3 lies below the start and reveals nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, DotCaseTest,
    ::testing::Values(DotCase{"one_to_seven", {1, 2, 3, 4, 5, 6, 7}, 6, {2, 3, 4, 5, 6, 7}, "dui"},
                      DotCase{"from_three", {3, 4, 5, 6, 7}, 4, {4, 5, 6, 7}, "cuo"},
                      DotCase{"from_three_back_to_four_and_on", {3, 4, 5, 6, 7, 4, 5, 6}, 6, {4, 5, 6, 7}, "dui"},
                      DotCase{"one_then_seven", {1, 7}, 1, {2, 3, 4, 5, 6, 7}, "cuo"},
                      DotCase{"a_seventh_step", {1, 2, 3, 4, 5, 6, 7, 1, 2}, 7, {2, 3, 4, 5, 6, 7}, "cuo"},
                      DotCase{"the_same_dot_twice", {2, 2, 1}, 0, {}, "cuo"},
                      DotCase{"a_step_below_the_start", {4, 2, 3}, 1, {}, "cuo"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DotApp, PenOnTheTrayKeepsTheStepsAndStepsNothing) {
  pickUp(s, "pen");
  clickDots({2, 3});
  putDown(s);
  clickDots({4, 5});
  EXPECT_EQ(logic->steps().size(), 1u);
  EXPECT_EQ(shownSegments(), std::vector<int>{3});
  pickUp(s, "pen");
  // The tray clicks on 4 and 5 left the last dot at 3, so this click on 4 is a step up and becomes
  // the second one.
  clickDots({4});
  EXPECT_EQ(logic->steps().size(), 2u);
  EXPECT_EQ(shownSegments(), (std::vector<int>{3, 4})) << "the start dot is still a2";
}

TEST_F(DotApp, RestartForgetsTheStartDot) {
  pickUp(s, "pen");
  clickDots({1, 2, 3});
  tap(s, "fanhui");
  clickDots({4});
  EXPECT_FALSE(logic->startChosen()) << "the pen is back on its tray";
  pickUp(s, "pen");
  // With the old start gone, 5 becomes the start and 6 the single step, so segment 6 is shown
  // alone.
  clickDots({5, 6});
  EXPECT_EQ(logic->steps().size(), 1u);
  EXPECT_EQ(shownSegments(), std::vector<int>{6});
}

}  // namespace

}  // namespace pelmora::test
