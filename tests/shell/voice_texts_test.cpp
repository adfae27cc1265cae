// What each lesson's voices say, as a four-year-old hears them: an intro
// short enough to wait for, a narration short enough to follow, and no tick
// asked for where pressing it does nothing.
#include <algorithm>

#include "audio/speech.h"
#include "support/app_fixture.h"
#include "tables/lesson_runs.h"
#include "tables/screen_kinds.h"

namespace pelmora::test {

namespace {

// Both limits are held against the length that speak() gives the text, not against that of a built
// voice file.
constexpr int kIntroMs = 6000;
constexpr int kNarrationMs = 10000;

class VoiceTextsOfARun : public AppFixture, public ::testing::WithParamInterface<int> {
 protected:
  // Whether the narration of a shown screen asks for the tick, and whether its tick judges.
  void expectTickAskedForWhereItJudges(const std::string& screenName) {
    // The screen has to be live already, since its listeners are looked at, and its name must be
    // one that kindOfScreen knows, because the result is dereferenced unchecked.
    Screen* s = screen(screenPath(GetParam(), screenName));
    ASSERT_NE(s, nullptr) << screenName;
    const package::SoundDef* narration = s->assets().file.sound(narrationSymbol(*kindOfScreen(screenName)));
    ASSERT_NE(narration, nullptr) << screenName;
    // A plain search for the letters, so a narration with "sticker" in it would count as asking
    // too.
    const bool asks = narration->say.find("tick") != std::string::npos;
    const DisplayObject* tick = s->root().find("jiangli");
    // An instance that is absent and one without listeners both count as not judging.
    const bool judges = tick && tick->listenerCount() > 0;
    EXPECT_EQ(asks, judges) << screenName << (judges ? " judges at its tick, and its narration does not say so: "
                                                      : " has no tick that judges, and its narration asks for one: ")
                            << narration->say;
  }
};

TEST_P(VoiceTextsOfARun, IntrosAreOneShortSentenceAndNarrationsShortWhenSpoken) {
  for (std::string_view name : kLessonScreens) {
    auto kind = kindOfScreen(name);
    if (!kind) continue;
    const auto file = readScreenFile(screenPath(GetParam(), name));
    // A missing sound is reported here and measured as 0, which then also fails the check that the
    // length is above 0.
    auto lengthOf = [&](std::string_view symbol) {
      auto it = file.sounds.find(std::string(symbol));
      EXPECT_NE(it, file.sounds.end()) << name << " has no " << symbol;
      return it == file.sounds.end() ? 0 : speak(it->second.say).lengthMs();
    };
    // Only a screen that comes first in its chain is held to having an intro; the narration is
    // checked for every screen with a kind.
    if (isChainFirst(*kind)) {
      const int intro = lengthOf(introSymbol(*kind));
      EXPECT_GT(intro, 0) << name;
      const std::string& says = file.sounds.at(std::string(introSymbol(*kind))).say;
      EXPECT_LE(intro, kIntroMs) << name << ": " << says;
      // Sentences are counted by their end marks, so "Lesson five." counts 1, while "Ready? Go!"
      // counts 2 and fails. A full stop inside a number or an abbreviation would count as well.
      EXPECT_EQ(std::count_if(says.begin(), says.end(), [](char c) { return c == '.' || c == '!' || c == '?'; }), 1)
          << name << ": the intro is the task in one sentence: " << says;
    }
    const int narration = lengthOf(narrationSymbol(*kind));
    EXPECT_GT(narration, 0) << name;
    EXPECT_LE(narration, kNarrationMs) << name << ": " << file.sounds.at(std::string(narrationSymbol(*kind))).say;
  }
}

TEST_P(VoiceTextsOfARun, TheNarrationAsksForTheTickExactlyWhereItJudges) {
  openLesson(lessonOfRun(GetParam()));
  openActivity(2);
  expectTickAskedForWhereItJudges("renzhi1");
  // openActivity presses a button of the lesson's menu, so each activity has to be left before the
  // next is opened. The advance of 0 ms lets the runtime act on the click first.
  click("back");
  advance(0);
  openActivity(3);
  expectTickAskedForWhereItJudges("game1");
  // These games are reached one from another through "_next", so the order of the list has to be
  // the order of the screens.
  for (const char* g : {"game2", "game3", "game4"}) {
    click("_next");
    advance(0);
    expectTickAskedForWhereItJudges(g);
  }
  click("back");
  advance(0);
  openActivity(4);
  expectTickAskedForWhereItJudges("baobao");
}

INSTANTIATE_TEST_SUITE_P(AllRuns, VoiceTextsOfARun, ::testing::Range(1, kLessons + 1));

}  // namespace

}  // namespace pelmora::test
