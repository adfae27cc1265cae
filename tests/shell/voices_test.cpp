// Every kind of voice speaks its text: the lesson menu's title and goal, an
// activity's intro and narration, and a teaching page's spoken words. Each
// lasts as long as its speech and ends when its samples end.
#include "runtime/speech.h"
#include "shell/lesson_runs.h"
#include "support/app_fixture.h"

namespace pelmora::test {

namespace {

struct VoiceCase {
  const char* name;
  int lesson;
  int activity;                      // 0: the lesson menu itself
  std::vector<std::string> presses;  // what the child presses once the screen shows
  std::string symbol;                // the voice that then starts
  friend std::ostream& operator<<(std::ostream& o, const VoiceCase& c) { return o << c.name; }
};

class Voices : public AppFixture, public ::testing::WithParamInterface<VoiceCase> {};

TEST_P(Voices, SpeakItsTextForAsLongAsItsSamples) {
  const VoiceCase& c = GetParam();
  openLesson(c.lesson);
  if (c.activity) openActivity(c.activity);
  for (const auto& p : c.presses) click(p);
  // The voice starts within the intro's delay at most; then it is the newest channel of its symbol.
  ChannelRef voice;
  for (int waited = 0; waited <= 1000 && !voice; waited += 20) {
    for (const auto& ch : rt->mixer().playing())
      if (ch->symbol() == c.symbol) voice = ch;
    if (!voice) advance(20);
  }
  ASSERT_NE(voice, nullptr) << c.symbol << " never started";
  const Screen* owner = voice->scope()->screen;
  ASSERT_NE(owner, nullptr);
  const package::SoundDef* def = owner->assets().file.sound(c.symbol);
  ASSERT_NE(def, nullptr);
  ASSERT_FALSE(def->say.empty()) << "a voice speaks words, not tones";
  const Pcm spoken = speak(def->say);
  ASSERT_GT(spoken.lengthMs(), 0);
  EXPECT_EQ(voice->length(), spoken.lengthMs()) << def->say;

  bool ended = false;
  voice->onComplete([&] { ended = true; });
  advance(voice->length() - voice->position() - 1);
  EXPECT_FALSE(ended);
  EXPECT_TRUE(voice->playing());
  advance(1);
  EXPECT_TRUE(ended) << "ends when its samples end";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Voices,
    ::testing::Values(VoiceCase{"lesson menu title", 5, 0, {}, "s_bt"},
                      VoiceCase{"lesson menu goal", 5, 0, {"mubiao"}, "s_mb"},
                      VoiceCase{"scene intro", 7, 1, {}, "s_qj"},
                      VoiceCase{"first game narration", 7, 3, {"yindao"}, "s_g1"},
                      VoiceCase{"spoken word of a teaching page", lessonOfRun(1), 2, {"a1"}, "s_hw1"},
                      VoiceCase{"spoken word of a pen screen", lessonOfRun(4), 4, {"c2"}, "s_hw2"}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(VoiceTexts, TheMenuTitleSaysTheLessonsNumberAndTheWordsSayWhatTheItemShows) {
  EXPECT_EQ(readScreenFile("Fenlo/lession5/caidan").sounds.at("s_bt").say, "Lesson five.");
  EXPECT_EQ(readScreenFile("Fenlo/lession21/caidan").sounds.at("s_bt").say, "Lesson twenty-one.");
  const auto words = readScreenFile(screenPath(4, "renzhi1")).sounds;
  EXPECT_EQ(words.at("s_hw1").say, "Five");
  EXPECT_EQ(words.at("s_hw2").say, "Two");
  EXPECT_EQ(words.at("s_hw3").say, "One");
}

}  // namespace

}  // namespace pelmora::test
