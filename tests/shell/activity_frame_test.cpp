/*
 * Opens lesson pages, moves the clock by hand and checks which sounds play and which pages exist
 * after each press. openRun() first lets the menu's title finish, so the voices heard afterwards
 * come from the opened page. The `yindao` button switches the narration: frame 2 is on, frame 1 is
 * off. After a page change the tests call advance(0), which lets the load finish without moving
 * the clock, so the intro's delay can be tested apart from loading.
 */
#include "shell/activity_frame.h"
#include "support/app_fixture.h"
#include "tables/lesson_runs.h"

namespace pelmora::test {

class ActivityFrameTest : public AppFixture {
 protected:
  // Opens the first teaching page (n = 2) or another activity of a run's lesson.
  void openRun(int run, int activity) {
    openLesson(lessonOfRun(run));
    advance(3000);   // the menu's title has been spoken
    openActivity(activity);
  }
  Clip& yindao() { return *dynamic_cast<Clip*>(at("yindao")); }
};

TEST_F(ActivityFrameTest, NarrationDuringTheIntroStopsIt) {
  openRun(3, 2);
  advance(1000);
  ASSERT_EQ(voices(), std::vector<std::string>{"s_r"});
  click("yindao");
  EXPECT_EQ(voices(), std::vector<std::string>{"s_r1"});
  EXPECT_EQ(yindao().currentFrame(), 2);
}

TEST_F(ActivityFrameTest, PagesWhoseNarrationLeavesTheItemSoundPlaying) {
  // Pressed during the intro, an item plays its sound (and on runs 1 and 16 its word at once);
  // the narration then silences the intro and the word, not the item sound.
  for (int run : {1, 16, 24}) {
    SCOPED_TRACE(run);
    // One test body shares one fixture, so the application is torn down and set up again for each
    // run. The calls still pair up: the first TearDown() answers GoogleTest's own SetUp(), and
    // GoogleTest's final TearDown() answers the last SetUp() here.
    TearDown();
    SetUp();
    openRun(run, 2);
    advance(1000);
    click("a1");
    ASSERT_EQ(playingCount("sond"), 1);
    click("yindao");
    EXPECT_EQ(voices(), (std::vector<std::string>{"sond", "s_r1"}));
  }
}

TEST_F(ActivityFrameTest, NarrationBeforeTheDelayKeepsTheIntroQuietAndInReach) {
  openRun(3, 3);
  // Pressed before any time has passed, so the intro is still waiting. When its 1000 ms are over,
  // only the narration may be heard.
  click("yindao");
  advance(1000);
  EXPECT_EQ(voices(), std::vector<std::string>{"s_g1"});
  // The narration is still the current voice: the button turns it off.
  click("yindao");
  EXPECT_TRUE(voices().empty());
  EXPECT_EQ(yindao().currentFrame(), 1);
}

TEST_F(ActivityFrameTest, NarrationThatEndedByItselfIsTurnedOffSilently) {
  openRun(3, 4);
  Screen* page = screen(screenPath(3, "baobao"));
  ASSERT_NE(page, nullptr);
  // The intro starts after 1000 ms and then runs for its own length, so this stops at the moment
  // it is over.
  advance(1000 + page->sound("s_b").length());   // the intro has ended
  click("yindao");
  advance(page->sound("s_b1").length());
  ASSERT_TRUE(voices().empty());
  // The end of the sound does not turn the button back. The next click only returns it to frame 1,
  // and it takes another one to play the narration again.
  EXPECT_EQ(yindao().currentFrame(), 2);
  click("yindao");
  EXPECT_TRUE(voices().empty());
  EXPECT_EQ(yindao().currentFrame(), 1);
  click("yindao");
  EXPECT_EQ(voices(), std::vector<std::string>{"s_b1"});
}

TEST_F(ActivityFrameTest, IntroIsNotHeardWhenTheSecondPageShowsByThen) {
  openRun(3, 2);
  click("_next");
  advance(0);
  ASSERT_NE(screen(screenPath(3, "renzhi2")), nullptr);
  advance(1000);
  EXPECT_EQ(playingCount("s_r"), 0);
}

TEST_F(ActivityFrameTest, IntroPlaysBeneathASecondPageStillLoading) {
  openRun(3, 2);
  // Keeps the second page from arriving, so the first is still showing when its intro falls due.
  // Once loads are released the page appears and the intro that has begun plays on.
  rt->holdLoads(true);
  click("_next");
  advance(1000);
  EXPECT_EQ(playingCount("s_r"), 1);
  rt->holdLoads(false);
  advance(0);
  EXPECT_NE(screen(screenPath(3, "renzhi2")), nullptr);
  EXPECT_EQ(playingCount("s_r"), 1);
}

TEST_F(ActivityFrameTest, NextStopsTheIntroAndClicksOnce) {
  openRun(3, 2);
  advance(1000);
  // Counted first because the click that opened the page may still be sounding; only the
  // difference belongs to `_next`.
  int clicks = playingCount("s_dj");
  click("_next");
  EXPECT_EQ(playingCount("s_r"), 0);
  EXPECT_EQ(playingCount("s_dj"), clicks + 1);
  advance(0);
  EXPECT_NE(screen(screenPath(3, "renzhi2")), nullptr);
}

TEST_F(ActivityFrameTest, PrevThenNextGivesAFreshSecondPage) {
  openRun(3, 2);
  click("_next");
  advance(0);
  // Leaves this second page with its button on frame 2, so finding frame 1 after the return shows
  // that the page was made anew.
  click("yindao");
  ASSERT_EQ(yindao().currentFrame(), 2);
  click("_prev");
  advance(0);
  EXPECT_EQ(screen(screenPath(3, "renzhi2")), nullptr);
  click("_next");
  advance(0);
  Screen* second = screen(screenPath(3, "renzhi2"));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(dynamic_cast<Clip*>(second->root().find("yindao"))->currentFrame(), 1);
}

TEST_F(ActivityFrameTest, BackOnTheSecondPageDiscardsBothWhileTheClickPlaysOn) {
  openRun(3, 2);
  click("_next");
  advance(300);
  click("yindao");
  ASSERT_EQ(voices(), std::vector<std::string>{"s_r2"});
  click("back");
  // The click sound of `back` must not belong to either discarded page, or it would be cut off
  // with them. It ends within the next 200 ms.
  EXPECT_EQ(playing(), std::vector<std::string>{"s_dj"});
  EXPECT_EQ(screen(screenPath(3, "renzhi1")), nullptr);
  EXPECT_EQ(screen(screenPath(3, "renzhi2")), nullptr);
  EXPECT_NE(screen(screenPath(3, "caidan")), nullptr);
  advance(200);
  EXPECT_TRUE(playing().empty());
}

struct RestartCase {
  int run;
  int activity;       // menu button
  int nexts;          // _next presses after it
  // Whether the restart itself plays `s_dj`.
  bool clicks;
};

class RestartClickTest : public ActivityFrameTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(RestartClickTest, RestartClicksWhereTheScreenPlaysOne) {
  const auto& c = GetParam();
  openRun(c.run, c.activity);
  for (int i = 0; i < c.nexts; ++i) {
    // Each page must have loaded before the next press, or the click would not reach the new
    // page's button.
    click("_next");
    advance(0);
  }
  advance(300);
  int before = playingCount("s_dj");
  // The second teaching page, activity 2 after one `_next`, names its button `restart`; the other
  // cases use `fanhui`. So {3, 2, 1} presses `restart` and {3, 3, 3} presses `fanhui`.
  click(c.activity == 2 && c.nexts == 1 ? "restart" : "fanhui");
  EXPECT_EQ(playingCount("s_dj"), before + (c.clicks ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Runs, RestartClickTest,
                         ::testing::Values(RestartCase{14, 2, 0, true}, RestartCase{21, 2, 0, true},
                                           RestartCase{13, 2, 1, false}, RestartCase{14, 2, 1, false},
                                           RestartCase{3, 2, 1, true}, RestartCase{3, 3, 0, true},
                                           RestartCase{3, 3, 3, true}, RestartCase{3, 4, 0, true}));

TEST_F(ActivityFrameTest, IntroDelayByScreenAndRun) {
  struct Case {
    ScreenKind kind;
    int run;
    int ms;
  };
  // Neither the run nor the kind decides alone: run 7 waits 500 ms on its first teaching page and
  // first game but 1000 ms on Scene and Fourth, and run 5 waits 500 ms on the first teaching page
  // but 1000 ms on the first game.
  const Case cases[] = {{ScreenKind::FirstTeaching, 5, 500},  {ScreenKind::FirstTeaching, 6, 500},
                        {ScreenKind::FirstTeaching, 7, 500},  {ScreenKind::FirstTeaching, 13, 500},
                        {ScreenKind::FirstTeaching, 15, 1000}, {ScreenKind::Game1, 7, 500},
                        {ScreenKind::Game1, 15, 500},         {ScreenKind::Game1, 5, 1000},
                        {ScreenKind::Scene, 7, 1000},         {ScreenKind::Fourth, 7, 1000}};
  for (const auto& c : cases) EXPECT_EQ(introDelayMs(c.kind, c.run), c.ms) << c.run;
}

TEST_F(ActivityFrameTest, FirstGameIntroWaitsForItsDelay) {
  openRun(7, 3);
  // Run 7's first game has a delay of 500 ms. Stopping at 499 and adding 1 pins the start to the
  // exact millisecond, so neither an early nor a late intro passes.
  advance(499);
  EXPECT_EQ(playingCount("s_g"), 0);
  advance(1);
  EXPECT_EQ(playingCount("s_g"), 1);
}

}  // namespace pelmora::test
