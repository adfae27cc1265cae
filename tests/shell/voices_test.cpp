// Every kind of voice speaks its text: the lesson menu's title and goal, an
// activity's intro and narration, and a teaching page's spoken words. Each
// plays the file the build made for its text, lasts as long as it and ends
// when its samples end; an intro is heard soon after the click that opened
// its screen.
#include "app/app.h"
#include "audio/sound_file.h"
#include "audio/voices.h"
#include "support/app_fixture.h"
#include "tables/lesson_runs.h"
#include "tables/screen_kinds.h"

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
  const std::filesystem::path folder = voiceFolderFor(rt->appDir());
  ASSERT_FALSE(folder.empty()) << "the build makes the voice folder";
  ASSERT_TRUE(findVoiceFile(folder, def->say)) << def->say;
  const Voice file = makeVoice(folder, def->say);
  ASSERT_EQ(file.fault, "");
  ASSERT_GT(file.pcm.lengthMs(), 0);
  EXPECT_EQ(voice->length(), file.pcm.lengthMs()) << def->say;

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

// The voices are made in a voice far clearer than the program's, at build
// time, with no more than a little quiet before and after.
TEST(VoiceFolder, TheBuildMadeAFileForEveryTextTheScreensSpeak) {
  const auto appDir = findAppDir(std::nullopt, "");
  ASSERT_TRUE(appDir);
  const std::filesystem::path folder = voiceFolderFor(*appDir);
  ASSERT_FALSE(folder.empty());
  const auto texts = spokenTexts(*appDir);
  EXPECT_GT(texts.size(), 150u);
  for (const auto& text : texts) {
    auto file = findVoiceFile(folder, text);
    ASSERT_TRUE(file) << text;
    EXPECT_EQ(file->filename(), voiceKey(text) + kBuiltVoiceEnding) << text;
    auto decoded = decodeSoundFile(folder, *file);
    ASSERT_TRUE(std::holds_alternative<Pcm>(decoded)) << text;
    const Pcm& pcm = std::get<Pcm>(decoded);
    int64_t first = 0, last = pcm.frames() - 1;
    while (first < pcm.frames() && std::abs(pcm.samples[size_t(first)]) <= 200) ++first;
    while (last > first && std::abs(pcm.samples[size_t(last)]) <= 200) --last;
    EXPECT_LE(first * 1000 / pcm.rate, 50) << text;
    EXPECT_LE((pcm.frames() - 1 - last) * 1000 / pcm.rate, 50) << text;
  }
}

// The click opens the screen; its intro is due a second later and is heard
// at once, with no quiet before its first word.
class IntroHeard : public AppFixture, public ::testing::WithParamInterface<int> {};

TEST_P(IntroHeard, WithinOneSecondAndAFewHundredthsOfTheClickThatOpensItsScreen) {
  const int lesson = GetParam();
  openLesson(lesson);
  advance(3000);   // the menu's title has had its say
  const std::filesystem::path folder = voiceFolderFor(rt->appDir());
  for (int activity = 1; activity <= 4; ++activity) {
    SCOPED_TRACE(testing::Message() << "lesson " << lesson << ", activity " << activity);
    const int64_t clicked = rt->now();
    openActivity(activity);
    ChannelRef intro;
    std::string text;
    while (!intro && rt->now() - clicked <= 2000) {
      for (Screen* s : rt->liveScreens())
        for (const auto& ch : rt->mixer().playing()) {
          const auto kind = kindOfScreen(s->path().substr(s->path().rfind('/') + 1));
          const package::SoundDef* def = s->assets().file.sound(ch->symbol());
          if (kind && ch->scope()->screen == s && def && def->name == introSymbol(*kind) && !def->say.empty()) {
            intro = ch;
            text = def->say;
          }
        }
      if (!intro) advance(10);
    }
    ASSERT_NE(intro, nullptr) << "no intro began";
    const Pcm pcm = makeVoice(folder, text).pcm;
    int64_t quiet = 0;
    while (quiet < pcm.frames() && std::abs(pcm.samples[size_t(quiet * pcm.channels)]) <= 200) ++quiet;
    const int64_t heard = rt->now() - clicked + quiet * 1000 / pcm.rate;
    EXPECT_LE(heard, 1050) << text;
    click("back");
    advance(100);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLesson, IntroHeard, ::testing::Range(1, 25));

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
