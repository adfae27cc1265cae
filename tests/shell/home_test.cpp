/*
 * Drives the home screen through the application fixture: clicks go in by instance path, virtual
 * time moves with advance, and results are read back as live screens, playing sounds and logged
 * faults. A click's sound starts at once, while the screen it asks for loads on a later turn, so
 * tests call advance(0) between a click and a check for the new screen. Tests that count click
 * sounds depend on how much time has passed since earlier clicks.
 */
#include <gtest/gtest-spi.h>
#include <nlohmann/json.hpp>

#include "support/app_fixture.h"
#include "support/temp_app.h"

namespace pelmora::test {

class HomeTest : public AppFixture {};

TEST_F(HomeTest, AFaultInAHandlerFailsTheTestThatMetIt) {
  struct Case {
    const char* what;
    std::function<void(ScreenLogic&)> handler;
    const char* line;
  };
  const Case cases[] = {
      {"a handler that throws", [](ScreenLogic&) { throw std::runtime_error("broken"); }, "fault in main: broken"},
      {"a missing instance", [](ScreenLogic& l) { l.need("nothing"); }, "main: missing instance 'nothing'"},
      {"a missing sound", [](ScreenLogic& l) { l.sound("nothing"); }, "main: missing sound 'nothing'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The framework has already run SetUp before the body, so each pass closes that application
    // and starts a fresh one; the framework's own TearDown closes the last.
    TearDown();
    SetUp();
    bootToHome();
    ScreenLogic& home = *screen("main")->logic();
    rt->stage().on(PointerKind::Press, lambda<const PointerEvent&>(home.scope(), [&](const PointerEvent&) { c.handler(home); }));
    clickAt({1, 1});
    // Passes only if the inner check reports exactly one non-fatal failure whose message contains
    // the case's line.
    EXPECT_NONFATAL_FAILURE(expectNoFaults(*rt), c.line);
    rt->log().takeFaults();
  }
}

TEST_F(HomeTest, StartupShowsAloneFor2000msThenHomeWithFirstPicker) {
  rt->boot("pelmora");
  rt->advance(1999);
  EXPECT_NE(screen("pelmora"), nullptr);
  EXPECT_EQ(screen("main"), nullptr);
  // The 2000th millisecond: 1999 + 1.
  rt->advance(1);
  EXPECT_NE(screen("main"), nullptr);
  EXPECT_NE(screen("menu1"), nullptr);
  EXPECT_EQ(screen("menu2"), nullptr);
}

TEST_F(HomeTest, TabsSwitchPickersWithAClick) {
  bootToHome();
  click("window/ld/a2");
  EXPECT_EQ(playingCount("s_dj"), 1);
  advance(0);
  EXPECT_EQ(screen("menu1"), nullptr);
  EXPECT_NE(screen("menu2"), nullptr);
}

TEST_F(HomeTest, TwoQuickClicksOverlap) {
  bootToHome();
  click("window/ld/a1");
  advance(10);
  click("window/ld/a1");
  EXPECT_EQ(playingCount("s_dj"), 2);
}

TEST_F(HomeTest, ExitDuringAVoiceEndsAtOnceWithoutClick) {
  openLesson(3);
  // With older clicks gone, a count of 0 at the end proves that the exit button added none.
  advance(3000);   // the clicks have ended
  click("window/ld/ld/ld/mubiao");
  ASSERT_EQ(voices(), std::vector<std::string>{"s_mb"});
  click("window/ld/back");
  EXPECT_TRUE(rt->quitRequested());
  EXPECT_EQ(playingCount("s_dj"), 0);
}

TEST_F(HomeTest, TabOfTheShownPickerLoadsItAfresh) {
  bootToHome();
  openLesson(5);
  click("window/ld/a1");
  EXPECT_EQ(playingCount("s_dj"), 3);   // the earlier tab, the lesson button, this tab
  // Checked before time moves: the old picker goes within the click itself, and only its
  // replacement waits for the next turn.
  EXPECT_EQ(screen("menu1"), nullptr) << "the old picker is discarded at once";
  advance(0);
  EXPECT_NE(screen("menu1"), nullptr);
  EXPECT_EQ(screen("Fenlo/lession5/caidan"), nullptr);
}

TEST_F(HomeTest, ClickSoundOutlivesTheScreenThatAskedForIt) {
  openLesson(3);
  openActivity(3);
  advance(3000);
  click("back");
  ASSERT_EQ(screen("Fenlo/lession11/game1"), nullptr);
  ASSERT_EQ(playingCount("s_dj"), 1);
  const auto& c = rt->mixer().playing().front();
  EXPECT_EQ(c->ownerName(), "main");
  // Advancing by the sound's own length is just enough to end it.
  advance(c->length());
  EXPECT_EQ(playingCount("s_dj"), 0);
}

// What the home screen's file lacks ends only the start-up step that asked
// for it: the picker still shows, the other controls still work.
TEST_F(HomeTest, AMissingSoundOrTabEndsOnlyItsOwnStep) {
  struct Case {
    const char* what;
    std::function<void(nlohmann::json&)> edit;
    const char* fault;
    const char* tab;   // a tab still there
  };
  const Case cases[] = {
      {"no click sound", [](nlohmann::json& d) { d["sounds"].erase("s_dj"); }, "main: missing sound 's_dj'", "a2"},
      {"no first tab", [](nlohmann::json& d) { renamePlaced(d, "a1"); }, "main: missing instance 'a1'", "a2"},
      {"no second tab", [](nlohmann::json& d) { renamePlaced(d, "a2"); }, "main: missing instance 'a2'", "a1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The edited copy must be in place before the boot reads the screen.
    useCopyWith("main", c.edit);
    bootToHome();
    EXPECT_NE(screen("menu1"), nullptr) << "the first picker shows";
    click(std::string("window/ld/") + c.tab);
    advance(0);
    EXPECT_NE(screen(c.tab == std::string("a2") ? "menu2" : "menu1"), nullptr);
    // Each picker has its own lesson buttons: tab a2 leads to a13, tab a1 to a1.
    click("window/ld/ld/a" + std::string(c.tab == std::string("a2") ? "13" : "1"));
    advance(0);
    EXPECT_EQ(rt->liveScreens().size(), 4u) << "a lesson opens from the picker";
    click("window/ld/back");
    EXPECT_TRUE(rt->quitRequested()) << "the exit button ends the application";
    // Compares the whole list, so a second fault or a repeat of the expected one fails too.
    EXPECT_EQ(rt->log().takeFaults(), std::vector<std::string>{c.fault});
  }
}

}  // namespace pelmora::test
