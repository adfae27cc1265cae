/*
 * Exercises a lesson's menu between the picker that opens it and the activities opened from it.
 * Opening is deferred to a later turn, but closing by Back or by a tab takes effect within the
 * click, so checks for a vanished screen need no advance. The title voice s_bt starts by itself
 * within a second of the menu opening; tests therefore advance 1000 ms either to have it speaking
 * or to show that something held it back.
 */
#include "support/app_fixture.h"

#include <nlohmann/json.hpp>

namespace pelmora::test {

class LessonMenuTest : public AppFixture {
 protected:
  const std::string menu = "Fenlo/lession7/caidan";
};

TEST_F(LessonMenuTest, PickerButtonsOpenTheirLessonsMenu) {
  bootToHome();
  click("window/ld/ld/a7");
  EXPECT_EQ(screen(menu), nullptr) << "the menu is read on a later turn";
  advance(0);
  EXPECT_NE(screen(menu), nullptr);
  // Lesson 13's button sits on the second picker, so the tab has to change first.
  click("window/ld/a2");
  advance(0);
  click("window/ld/ld/a13");
  advance(0);
  EXPECT_NE(screen("Fenlo/lession13/caidan"), nullptr);
  EXPECT_EQ(screen(menu), nullptr);
}

TEST_F(LessonMenuTest, ButtonPressedTwiceBeforeTheMenuLoadsShowsOnlyTheLast) {
  bootToHome();
  click("window/ld/ld/a7");
  click("window/ld/ld/a3");
  // Both presses sound, although only the later one gets its menu.
  EXPECT_EQ(playingCount("s_dj"), 2);
  advance(0);
  EXPECT_NE(screen("Fenlo/lession3/caidan"), nullptr);
  EXPECT_EQ(screen(menu), nullptr);
  EXPECT_EQ(rt->counters().screens, 4u);   // start-up, home, picker, one menu
}

TEST_F(LessonMenuTest, TitleKeepsQuietUnderTheGoal) {
  openLesson(7);
  click("mubiao");
  EXPECT_EQ(voices(), std::vector<std::string>{"s_mb"});
  // Reaches the point where an undisturbed title would already be speaking.
  advance(1000);
  EXPECT_EQ(voices(), std::vector<std::string>{"s_mb"});
  // The goal is still the current voice: a second press starts it again, alone.
  click("mubiao");
  EXPECT_EQ(voices(), std::vector<std::string>{"s_mb"});
}

TEST_F(LessonMenuTest, TitleIsNotSpokenOverAnActivityOpenedEarly) {
  openLesson(7);
  openActivity(3);
  ASSERT_NE(screen("Fenlo/lession7/game1"), nullptr);
  advance(1000);
  EXPECT_EQ(playingCount("s_bt"), 0);
}

TEST_F(LessonMenuTest, UnloadEventWithoutActivityDoesNothing) {
  openLesson(7);
  // A snapshot taken with the menu open and idle; equality afterwards shows that the event neither
  // added nor removed anything counted.
  Counters before = rt->counters();
  rt->send("xiezai");
  advance(0);
  EXPECT_EQ(rt->counters(), before);
  EXPECT_NE(screen(menu), nullptr);
}

TEST_F(LessonMenuTest, BackDuringTheTitleClosesTheLesson) {
  openLesson(7);
  advance(1000);
  ASSERT_EQ(playingCount("s_bt"), 1);
  // Clicks from opening the lesson may still be sounding, so the check is for one more than now,
  // not for a fixed number.
  int clicks = playingCount("s_dj");
  click("window/ld/ld/ld/back");
  EXPECT_EQ(playingCount("s_dj"), clicks + 1);
  EXPECT_EQ(playingCount("s_bt"), 0);
  EXPECT_EQ(screen(menu), nullptr);
  EXPECT_NE(screen("menu1"), nullptr);
}

TEST_F(LessonMenuTest, BackOnTheThirdGameDiscardsTheWholeChain) {
  openLesson(7);
  openActivity(3);
  click("_next");
  advance(0);
  click("_next");
  advance(0);
  ASSERT_NE(screen("Fenlo/lession7/game3"), nullptr);
  advance(3000);   // the clicks so far have ended
  click("back");
  // The full list of sounds, not just voices: the click survives, and nothing from the three games
  // does.
  EXPECT_EQ(playing(), std::vector<std::string>{"s_dj"});
  for (const char* g : {"game1", "game2", "game3"}) EXPECT_EQ(screen(std::string("Fenlo/lession7/") + g), nullptr);
  EXPECT_NE(screen(menu), nullptr);
}

TEST_F(LessonMenuTest, TabOverAnOpenLessonDiscardsItWithItsSounds) {
  openLesson(7);
  advance(1000);
  // Without a title speaking here, the later count of 0 would prove nothing.
  ASSERT_EQ(playingCount("s_bt"), 1);
  // The lesson menu leaves the home screen's tab bar in view and in use.
  click("window/ld/a2");
  advance(0);
  EXPECT_EQ(screen(menu), nullptr);
  EXPECT_EQ(playingCount("s_bt"), 0);
  EXPECT_NE(screen("menu2"), nullptr);
  // Start-up, home and the new picker; a menu left behind would make it 4.
  EXPECT_EQ(rt->counters().screens, 3u);
}

// What a lesson menu's file lacks ends only the start-up step that asked for
// it: the menu's other buttons work, and Back still leaves.
TEST_F(LessonMenuTest, AMissingSoundOrButtonLeavesBackWorking) {
  // The path of lesson 1's menu, not to be confused with the screen called "menu1" below, which is
  // the first picker.
  const std::string menu1 = "Fenlo/lession1/caidan";
  struct Case {
    const char* what;
    std::function<void(nlohmann::json&)> edit;
    const char* fault;
  };
  const Case cases[] = {
      {"no title voice", [](nlohmann::json& d) { d["sounds"].erase("s_bt"); }, "missing sound 's_bt'"},
      {"no goal voice", [](nlohmann::json& d) { d["sounds"].erase("s_mb"); }, "missing sound 's_mb'"},
      {"no goal button", [](nlohmann::json& d) { renamePlaced(d, "mubiao"); }, "missing instance 'mubiao'"},
      {"no scene button", [](nlohmann::json& d) { renamePlaced(d, "a1"); }, "missing instance 'a1'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    useCopyWith(menu1, c.edit);
    openLesson(1);
    // Activity 2 lets the same steps serve all four cases, since the last one has no a1.
    openActivity(2);
    EXPECT_NE(screen("Fenlo/lession1/renzhi1"), nullptr) << "an activity opens";
    // The path's depth picks the button: four ld steps reach the activity's Back, three reach the
    // menu's.
    click("window/ld/ld/ld/ld/back");
    advance(0);
    EXPECT_EQ(screen("Fenlo/lession1/renzhi1"), nullptr) << "and closes";
    advance(1000);
    click("window/ld/ld/ld/back");
    advance(0);
    EXPECT_EQ(screen(menu1), nullptr) << "Back leaves the lesson";
    EXPECT_NE(screen("menu1"), nullptr);
    // The logged line is the screen's path and then the fault, as in "Fenlo/lession1/caidan:
    // missing sound 's_bt'", and it must be the only one.
    EXPECT_EQ(rt->log().takeFaults(), std::vector<std::string>{menu1 + ": " + c.fault});
  }
}

}  // namespace pelmora::test
