// Never two voices at once, on every lesson's story, first teaching page,
// first game and fourth exercise. A voice here is whatever speaks words (its
// sound has a text), as the child hears it; tones and item sounds may stay beneath.
#include <algorithm>

#include "support/app_fixture.h"
#include "tables/lesson_runs.h"
#include "tables/screen_kinds.h"

namespace pelmora::test {

namespace {

constexpr const char* kActivities[] = {"", "qingjing", "renzhi1", "game1", "baobao"};

class VoiceStarts : public AudioSink {
 public:
  void start(uint64_t, const package::SoundDef& sound, const PreparedRef&, int) override {
    if (!sound.say.empty()) spoken.push_back(sound.name);
  }
  void stop(uint64_t) override {}
  std::vector<std::string> spoken;   // every voice that started, in order
};

// Records every voice that starts, and checks that no two speak at once.
class VoiceWatch : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    rt->setAudioSink(&starts);
  }
  void TearDown() override {
    rt->setAudioSink(nullptr);
    AppFixture::TearDown();
  }
  // The voices speaking now, in order of starting.
  std::vector<std::string> speaking() {
    std::vector<std::string> out;
    for (const auto& c : rt->mixer().playing()) {
      const Screen* owner = c->scope() ? c->scope()->screen : nullptr;
      const package::SoundDef* def = owner ? owner->assets().file.sound(c->symbol()) : nullptr;
      if (def && !def->say.empty()) out.push_back(c->symbol());
    }
    return out;
  }
  // Lets `ms` pass in small steps, failing at any moment two voices speak.
  void live(int64_t ms) {
    for (int64_t t = 0; t < ms; t += 10) {
      advance(std::min<int64_t>(10, ms - t));
      ASSERT_LE(speaking().size(), 1u) << "at " << rt->now() << " ms: " << ::testing::PrintToString(speaking());
    }
  }
  int started(const std::string& symbol) const {
    return static_cast<int>(std::count(starts.spoken.begin(), starts.spoken.end(), symbol));
  }

  VoiceStarts starts;
};

class OneVoice : public VoiceWatch, public ::testing::WithParamInterface<std::tuple<int, int>> {
 protected:
  int run() const { return std::get<0>(GetParam()); }
  int activity() const { return std::get<1>(GetParam()); }
  ScreenKind kind() const { return *kindOfScreen(kActivities[activity()]); }
  std::string intro() const { return std::string(introSymbol(kind())); }
  std::string narration() const { return std::string(narrationSymbol(kind())); }
};

// The title began while the activity was still being read; the child presses
// the speaker before the activity's intro is due.
TEST_P(OneVoice, TheSpeakerSilencesTheTitleAndTheIntroKeepsQuietUnderTheNarration) {
  openLesson(lessonOfRun(run()));
  rt->holdLoads(true);
  advance(500);
  openActivity(activity());
  advance(500);
  ASSERT_EQ(speaking(), std::vector<std::string>{"s_bt"});
  rt->holdLoads(false);
  advance(0);
  ASSERT_NE(screen(screenPath(run(), kActivities[activity()])), nullptr);
  EXPECT_EQ(speaking(), std::vector<std::string>{"s_bt"}) << "the title goes on beneath the activity";

  click("yindao");
  EXPECT_EQ(speaking(), std::vector<std::string>{narration()});
  live(introDelayMs(kind(), run()) + 10);
  ASSERT_EQ(speaking(), std::vector<std::string>{narration()}) << "the narration still speaks when the intro is due";
  EXPECT_EQ(started(intro()), 0);
  // The speaker still reaches the narration: it is the screen's current voice.
  click("yindao");
  EXPECT_TRUE(speaking().empty());
}

TEST_P(OneVoice, AnActivityOpenedInTheMenusFirstSecondHasNoTitleOverItsIntro) {
  openLesson(lessonOfRun(run()));
  advance(500);
  openActivity(activity());
  ASSERT_NE(screen(screenPath(run(), kActivities[activity()])), nullptr);
  const int delay = introDelayMs(kind(), run());
  live(delay - 10);
  EXPECT_TRUE(speaking().empty());
  live(10);
  EXPECT_EQ(speaking(), std::vector<std::string>{intro()});
  live(1000);
  EXPECT_EQ(started("s_bt"), 0);
  EXPECT_EQ(starts.spoken, std::vector<std::string>{intro()});
}

// A spoken word, asked for by a click on its item or button, silences the
// voice that speaks before it begins: at the click on some pages, when the
// item sound ends on others.
struct SpokenWordCase {
  int run;
  int activity;   // index into kActivities
  const char* button;
  const char* word;
};
void PrintTo(const SpokenWordCase& c, std::ostream* os) { *os << "run " << c.run << ' ' << c.button << ' ' << c.word; }

class SpokenWord : public VoiceWatch, public ::testing::WithParamInterface<SpokenWordCase> {
 protected:
  const SpokenWordCase& row() const { return GetParam(); }
  ScreenKind wordKind() const { return *kindOfScreen(kActivities[row().activity]); }
  // Clicks the row's button and lets time pass until its word starts (3 s at
  // most), failing at any moment two voices speak; then the word speaks alone.
  void clickAndAwaitWord() {
    click(row().button);
    for (int64_t t = 0; t < 3000 && started(row().word) == 0; t += 10) {
      advance(10);
      EXPECT_LE(speaking().size(), 1u) << "at " << rt->now() << " ms: " << ::testing::PrintToString(speaking());
    }
    ASSERT_EQ(started(row().word), 1);
    EXPECT_EQ(speaking(), std::vector<std::string>{row().word});
  }
};

TEST_P(SpokenWord, SilencesTheIntro) {
  openLesson(lessonOfRun(row().run));
  advance(500);
  openActivity(row().activity);
  live(introDelayMs(wordKind(), row().run) + 10);
  const std::string intro(introSymbol(wordKind()));
  ASSERT_EQ(speaking(), std::vector<std::string>{intro});
  clickAndAwaitWord();
}

// Only a word spoken at once can meet the title: the title is over before an item sound ends.
class SpokenAtOnce : public SpokenWord {};

TEST_P(SpokenAtOnce, SilencesTheTitleBeneathTheScreen) {
  openLesson(lessonOfRun(row().run));
  rt->holdLoads(true);
  advance(500);
  openActivity(row().activity);
  advance(500);
  rt->holdLoads(false);
  advance(0);
  ASSERT_EQ(speaking(), std::vector<std::string>{"s_bt"});
  clickAndAwaitWord();
}

const SpokenWordCase kAtOnce[] = {{1, 2, "a1", "s_hw1"}, {16, 2, "a1", "s_hw1"}, {4, 4, "c1", "s_hw1"}};
const SpokenWordCase kAfterItemSound[] = {{4, 2, "a2", "s_hw2"}, {24, 2, "a1", "s_hw1"}};
std::string wordCaseName(const ::testing::TestParamInfo<SpokenWordCase>& info) {
  return "run" + std::to_string(info.param.run) + "_" + kActivities[info.param.activity];
}
INSTANTIATE_TEST_SUITE_P(AtOnce, SpokenWord, ::testing::ValuesIn(kAtOnce), wordCaseName);
INSTANTIATE_TEST_SUITE_P(AfterItemSound, SpokenWord, ::testing::ValuesIn(kAfterItemSound), wordCaseName);
INSTANTIATE_TEST_SUITE_P(WordPages, SpokenAtOnce, ::testing::ValuesIn(kAtOnce), wordCaseName);

INSTANTIATE_TEST_SUITE_P(ChainFirstScreens, OneVoice, ::testing::Combine(::testing::Range(1, kLessons + 1), ::testing::Values(1, 2, 3, 4)),
                         [](const auto& info) {
                           return "run" + std::to_string(std::get<0>(info.param)) + "_" +
                                  kActivities[std::get<1>(info.param)];
                         });

}  // namespace

}  // namespace pelmora::test
