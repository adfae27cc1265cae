// The corner label that tells a tester where they are: on every lesson
// screen, hidden unless the application is started with --labels.
#include <gtest/gtest.h>

#include <sstream>
#include <variant>

#include "app/app.h"
#include "backends/script.h"
#include "rendering/renderer.h"
#include "tables/screen_kinds.h"

namespace pelmora::test {

namespace {

struct Seen {
  int labelled = 0;   // live screens that have a corner label
  int shown = 0;      // ... of which it is shown
};

// Opens lesson 5's menu and its first game, as a child would.
Seen openLessonFive(bool labels) {
  auto dir = findAppDir(std::nullopt, "");
  EXPECT_TRUE(dir);
  auto rt = makeRuntime(*dir, 1, labels);
  rt->boot(kRootScreen);
  auto steps = parseScript(
      "wait 2100\nclick @window/ld/a1\nwait 50\nclick @window/ld/ld/a5\nwait 200\n"
      "click @window/ld/ld/ld/a3\nwait 500\n");
  std::ostringstream err;
  Renderer renderer{1920, 1080};
  EXPECT_TRUE(runScript(*rt, renderer, std::get<std::vector<ScriptStep>>(steps), err)) << err.str();
  Seen seen;
  for (Screen* s : rt->liveScreens()) {
    DisplayObject* label = s->root().find(kCornerLabel);
    if (!label) continue;
    ++seen.labelled;
    if (label->visible()) ++seen.shown;
  }
  return seen;
}

}  // namespace

TEST(LabelsTest, TheCornerLabelIsHiddenByDefault) {
  Seen seen = openLessonFive(false);
  EXPECT_EQ(seen.labelled, 2) << "the lesson menu and its first game";
  EXPECT_EQ(seen.shown, 0);
}

TEST(LabelsTest, TheFlagShowsTheCornerLabelOnEveryScreen) {
  Seen seen = openLessonFive(true);
  EXPECT_EQ(seen.labelled, 2);
  EXPECT_EQ(seen.shown, 2);
}

TEST(LabelsTest, TheFlagParsesHeadlessAndInTheWindow) {
  for (auto args : {std::vector<std::string>{"--labels"}, {"--headless", "--labels", "--run", "10"}}) {
    auto parsed = parseArgs(args);
    ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed)) << std::get<std::string>(parsed);
    EXPECT_TRUE(std::get<AppOptions>(parsed).labels);
  }
  EXPECT_FALSE(std::get<AppOptions>(parseArgs({})).labels);
}

}  // namespace pelmora::test
