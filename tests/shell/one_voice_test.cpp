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

class OneVoice : public AppFixture, public ::testing::WithParamInterface<std::tuple<int, int>> {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    rt->setAudioSink(&starts);
  }
  void TearDown() override {
    rt->setAudioSink(nullptr);
    AppFixture::TearDown();
  }
  int run() const { return std::get<0>(GetParam()); }
  int activity() const { return std::get<1>(GetParam()); }
  ScreenKind kind() const { return *kindOfScreen(kActivities[activity()]); }
  std::string intro() const { return std::string(introSymbol(kind())); }
  std::string narration() const { return std::string(narrationSymbol(kind())); }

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

INSTANTIATE_TEST_SUITE_P(ChainFirstScreens, OneVoice, ::testing::Combine(::testing::Range(1, kLessons + 1), ::testing::Values(1, 2, 3, 4)),
                         [](const auto& info) {
                           return "run" + std::to_string(std::get<0>(info.param)) + "_" +
                                  kActivities[std::get<1>(info.param)];
                         });

}  // namespace

}  // namespace pelmora::test
