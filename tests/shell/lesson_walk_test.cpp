// Every lesson's nine screens, reached the way a child reaches them and
// left by back, leave nothing running behind.
#include "support/app_fixture.h"
#include "tables/lesson_runs.h"

namespace pelmora::test {

class LessonWalkTest : public AppFixture, public ::testing::WithParamInterface<int> {
 protected:
  void expectFrame(const std::string& screenName, bool next, bool prev) {
    Screen* s = screen(screenPath(GetParam(), screenName));
    ASSERT_NE(s, nullptr) << screenName;
    EXPECT_NE(s->root().find("yindao"), nullptr) << screenName;
    EXPECT_NE(s->root().find("back"), nullptr) << screenName;
    EXPECT_EQ(s->root().find("_next") != nullptr, next) << screenName;
    EXPECT_EQ(s->root().find("_prev") != nullptr, prev) << screenName;
  }
  // Back to the menu, and once the click has ended, nothing of the activity is left.
  void backAndCheck(const Counters& baseline) {
    click("back");
    advance(500);
    EXPECT_EQ(describe(rt->counters()), describe(baseline));
  }
};

TEST_P(LessonWalkTest, EveryScreenShowsItsFrameAndLeavesNothingBehind) {
  const int run = GetParam();
  openLesson(lessonOfRun(run));
  advance(3000);
  const Counters baseline = rt->counters();

  openActivity(1);
  expectFrame("qingjing", false, false);
  advance(2500);
  backAndCheck(baseline);

  openActivity(2);
  expectFrame("renzhi1", true, false);
  click("_next");
  advance(0);
  expectFrame("renzhi2", false, true);
  click("_prev");
  advance(0);
  EXPECT_EQ(screen(screenPath(run, "renzhi2")), nullptr);
  click("_next");
  advance(1500);
  backAndCheck(baseline);

  openActivity(3);
  expectFrame("game1", true, false);
  for (const char* g : {"game2", "game3", "game4"}) {
    click("_next");
    advance(0);
    expectFrame(g, std::string(g) != "game4", true);
  }
  click("_prev");
  advance(0);
  EXPECT_EQ(screen(screenPath(run, "game4")), nullptr);
  EXPECT_NE(screen(screenPath(run, "game3")), nullptr);
  advance(1200);
  backAndCheck(baseline);

  openActivity(4);
  expectFrame("baobao", false, false);
  advance(1500);
  backAndCheck(baseline);

  // The menu's own back closes the lesson; only the home screen and the picker stay.
  click("back");
  advance(500);
  EXPECT_EQ(screen(screenPath(run, "caidan")), nullptr);
  EXPECT_EQ(rt->counters().screens, 3u);
  EXPECT_EQ(rt->counters().timers + rt->counters().ticks + rt->counters().channels, 0u);
}

INSTANTIATE_TEST_SUITE_P(AllRuns, LessonWalkTest, ::testing::Range(1, 25));

}  // namespace pelmora::test
