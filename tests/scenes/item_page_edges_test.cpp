// What the item pages do with voices that play when an item is clicked,
// with their backgrounds, and with the chains of steps that follow the end
// of a sound. Times are from the page's opening: the intro starts at
// 1000 ms (500 ms on runs 6, 7 and 13); the intro, the narration and the
// words last as long as their speech, the item sound 600 ms.
#include "app/app.h"
#include "audio/voices.h"
#include "scenes/item_pages.h"
#include "scenes/scene_fixture.h"
#include "support/sound_fixtures.h"
#include "support/temp_app.h"
#include "tables/lesson_runs.h"

namespace pelmora::test {

namespace {

class ItemPageEdges : public SceneFixture {
 protected:
  void openPage(int run) {
    ASSERT_NE(open(run, 2), nullptr);
    t0 = rt->now();
    introEnds = (run == 6 || run == 7 || run == 13 ? 500 : 1000) + page->sound("s_r").length();
    narration = page->sound("s_r1").length();
  }
  void at(int64_t ms) { advance(t0 + ms - rt->now()); }
  // The voices of the page and its menu from a folder of their own, where
  // word 1 is a recording of `ms`.
  void recordWord1(int run, int ms) {
    const auto built = voiceFolderFor(rt->appDir());
    for (const char* screen : {"caidan", "renzhi1"})
      for (const auto& [name, def] : readScreenFile(screenPath(run, screen)).sounds)
        if (auto voice = def.say.empty() ? std::nullopt : findVoiceFile(built, def.say))
          std::filesystem::copy_file(*voice, voices.dir() / voice->filename(), std::filesystem::copy_options::skip_existing);
    const std::string word1 = readScreenFile(screenPath(run, "renzhi1")).sounds.at("s_hw1").say;
    ASSERT_TRUE(writeTone(voices.dir() / (voiceKey(word1) + ".wav"), soundFixtures()[0], ms));
    rt->sounds().setVoiceFolder(voices.dir());
  }
  TempApp voices;
  int count(const std::string& symbol) {
    auto s = startedSince();
    return static_cast<int>(std::count(s.begin(), s.end(), symbol));
  }
  std::vector<int64_t> startTimes(const std::string& symbol) const {
    std::vector<int64_t> out;
    for (const auto& s : spy->starts)
      if (s.symbol == symbol) out.push_back(s.at - t0);
    return out;
  }
  int64_t t0 = 0;
  int64_t introEnds = 0;   // from the opening
  int narration = 0;
};

// --- voices under a click ---------------------------------------------------------------------

TEST_F(ItemPageEdges, ClickDuringTheIntroLetsItPlayOnUntilTheNarration) {
  openPage(6);
  at(700);
  ASSERT_EQ(channels("s_r").size(), 1u);
  press("a1");
  EXPECT_EQ(channels("s_r").size(), 1u);
  EXPECT_EQ(channels("sond").size(), 1u);
  // The narration button stops the item sound, the current one; the narration silences the intro before it speaks.
  press("yindao");
  EXPECT_TRUE(channels("sond").empty());
  EXPECT_TRUE(channels("s_r").empty());
  EXPECT_EQ(channels("s_r1").size(), 1u);
}

TEST_F(ItemPageEdges, ClickDuringTheNarrationThenTheButtonShowsOffWhileTheNarrationGoesOn) {
  openPage(6);
  at(4000);
  press("yindao");
  press("a2");
  press("yindao");
  EXPECT_EQ(narrationFrame(), 1);
  EXPECT_EQ(channels("s_r1").size(), 1u);
  EXPECT_TRUE(channels("sond").empty());
}

TEST_F(ItemPageEdges, Run7ClickStopsTheVoiceAndLeavesTheButtonOn) {
  openPage(7);
  at(700);
  press("a1");
  EXPECT_TRUE(channels("s_r").empty());
  at(4000);
  press("yindao");
  press("a1");
  EXPECT_TRUE(channels("s_r1").empty());
  EXPECT_EQ(narrationFrame(), 2);
  EXPECT_EQ(channels("sond").size(), 1u);
}

TEST_F(ItemPageEdges, SecondClickRestartsTheAnimationFromFrame2) {
  openPage(7);
  press("a1");
  at(400);
  ASSERT_GT(pic("b1").currentFrame(), 2);
  press("a1");
  EXPECT_EQ(pic("b1").currentFrame(), 2);
  EXPECT_TRUE(pic("b1").isPlaying());
}

TEST_F(ItemPageEdges, RestartWhileTheItemSoundAndAnimationPlay) {
  openPage(22);
  press("a2");
  at(200);
  mark();
  press("fanhui");
  EXPECT_EQ(channels("sond").size(), 1u) << "the item sound goes on";
  EXPECT_EQ(startedSince(true), std::vector<std::string>{"s_dj"});
  EXPECT_EQ(pic("a2").currentFrame(), 1);
  EXPECT_FALSE(pic("a2").isPlaying());
}

TEST_F(ItemPageEdges, Run8RestartBringsThePictureToRestOnFrame1) {
  openPage(8);
  // At rest: restart lets it play on from frame 1, whose stop holds it there.
  press("fanhui");
  at(400);
  EXPECT_EQ(pic("b1").currentFrame(), 1);
  EXPECT_FALSE(pic("b1").isPlaying());
  // Mid-animation: the same.
  press("a1");
  at(800);
  ASSERT_GT(pic("b1").currentFrame(), 2);
  press("fanhui");
  EXPECT_EQ(pic("b1").currentFrame(), 1);
  EXPECT_FALSE(pic("b1").isPlaying());
}

// --- backgrounds ---------------------------------------------------------------------------------

TEST_F(ItemPageEdges, Run8BackgroundTwiceFromTheStartThenSilence) {
  openPage(8);
  at(20000);
  EXPECT_EQ(startTimes("s_bj"), (std::vector<int64_t>{0, 5000}));
  EXPECT_TRUE(channels("s_bj").empty());
  backLeavesNothing();
}

TEST_F(ItemPageEdges, Run8NextSilencesTheBackgroundForGood) {
  openPage(8);
  at(2000);
  press("_next");
  advance(0);
  EXPECT_TRUE(channels("s_bj").empty());
  ASSERT_NE(screen(page->path().substr(0, page->path().rfind('/')) + "/renzhi2"), nullptr);
  click("_prev");
  advance(0);
  at(20000);
  EXPECT_EQ(startTimes("s_bj"), std::vector<int64_t>{0});
}

// A time from the page's opening: `ms` after the intro's end, or after the
// end of a narration pressed at `ms` before (when `narrations`).
struct When {
  int ms = 0;
  int introEnd = 0;
  int narrations = 0;
};

struct Run20Case {
  const char* name;
  std::vector<std::pair<When, std::string>> presses;   // time, instance
  When until;
  std::vector<When> background;
  int playingAtEnd;
  friend std::ostream& operator<<(std::ostream& o, const Run20Case& c) { return o << c.name; }
};

class Run20Background : public ItemPageEdges, public ::testing::WithParamInterface<Run20Case> {
 protected:
  int64_t ms(When w) const { return w.ms + w.introEnd * introEnds + w.narrations * narration; }
};

TEST_P(Run20Background, StartsAfterTheIntroAndKeepsSilentUnderTheNarration) {
  const Run20Case& c = GetParam();
  openPage(20);
  // What the cases take for granted of the voices' lengths.
  ASSERT_GT(narration, 1100);
  ASSERT_GT(500 + narration, introEnds) << "a narration pressed at 500 ms ends after the intro";
  ASSERT_LT(500 + narration, introEnds + 5000) << "... and before the loop comes round";
  for (const auto& [t, what] : c.presses) {
    at(ms(t));
    if (what == "_prev") click("_prev");
    else press(what);
    advance(0);
  }
  at(ms(c.until));
  std::vector<int64_t> expected;
  for (When w : c.background) expected.push_back(ms(w));
  EXPECT_EQ(startTimes("sond"), expected);
  EXPECT_EQ(channels("sond").size(), static_cast<size_t>(c.playingAtEnd));
}

constexpr When kIntroEnd{0, 1};

INSTANTIATE_TEST_SUITE_P(
    Cases, Run20Background,
    ::testing::Values(
        Run20Case{"after the intro, again at each end", {}, {5600, 1}, {kIntroEnd, {5000, 1}}, 1},
        Run20Case{"narration during the intro: first at its end", {{{1500}, "yindao"}}, {2000, 0, 1}, {{1500, 0, 1}}, 1},
        Run20Case{"off restarts it from its beginning", {{{600, 1}, "yindao"}, {{1600, 1}, "yindao"}}, {2100, 1},
                  {kIntroEnd, {1600, 1}}, 1},
        // The intro keeps quiet under the narration, so only the narration's end starts the loop.
        Run20Case{"narration within the delay: at its end", {{{500}, "yindao"}}, {600, 0, 1}, {{500, 0, 1}}, 1},
        Run20Case{"silent after next and back until the narration", {{{600, 1}, "_next"}, {{1100, 1}, "_prev"}}, {8600, 1},
                  {kIntroEnd}, 0},
        Run20Case{"after next and back, the narration's end starts it",
                  {{{600, 1}, "_next"}, {{1100, 1}, "_prev"}, {{1600, 1}, "yindao"}}, {1700, 1, 1}, {kIntroEnd, {1600, 1, 1}}, 1}));

// --- chains on the end of a sound ------------------------------------------------------------------

TEST_F(ItemPageEdges, Run1WordAndItemSoundTogetherAndItem3StopsTheWord) {
  openPage(1);
  at(1100);
  press("a1");
  EXPECT_EQ(channels("sond").size(), 1u);
  EXPECT_EQ(channels("s_hw1").size(), 1u);
  at(1400);
  mark();
  press("a3");
  EXPECT_TRUE(channels("s_hw1").empty());
  EXPECT_EQ(startedSince(), std::vector<std::string>{"sond"});
  EXPECT_EQ(pic("b3").currentFrame(), 2);
}

TEST_F(ItemPageEdges, Run4ClickThatStopsTheItemSoundCancelsItsWord) {
  openPage(4);
  at(1100);
  press("a1");
  at(1400);
  press("a2");
  at(4000);
  EXPECT_EQ(count("s_hw1"), 0);
  EXPECT_EQ(startTimes("s_hw2"), std::vector<int64_t>{2000});
  EXPECT_TRUE(pic("b1").visible());
  EXPECT_TRUE(pic("b6").visible());
  EXPECT_FALSE(pic("b2").visible());
}

TEST_F(ItemPageEdges, Run4ClickDuringAWordStopsItAndHidesThePictures) {
  openPage(4);
  at(1100);
  press("a3");
  at(1100 + 600 + 300);   // word 3 plays
  press("a1");
  EXPECT_TRUE(channels("s_hw3").empty());
  EXPECT_FALSE(pic("b6").visible());
  at(5000);
  EXPECT_FALSE(pic("b3").visible());
  EXPECT_TRUE(pic("b5").visible()) << "item 1's reveal follows";
}

TEST_F(ItemPageEdges, Run4NarrationDuringAChainStopsIt) {
  openPage(4);
  at(1100);
  press("a2");
  at(1500);
  press("yindao");
  at(6000);
  EXPECT_EQ(count("s_hw2"), 0);
  EXPECT_FALSE(pic("b1").visible());
}

TEST_F(ItemPageEdges, Run4RestartDuringAChainLetsItGoOn) {
  openPage(4);
  at(1100);
  press("a2");
  at(1900);
  press("fanhui");
  at(3000);
  EXPECT_TRUE(pic("b1").visible());
  EXPECT_TRUE(pic("b6").visible());
}

TEST_F(ItemPageEdges, Run16QuickClicksTheSecondWordSilencesTheFirst) {
  openPage(16);
  at(1100);
  press("a1");
  at(1300);
  press("a2");
  EXPECT_TRUE(channels("s_hw1").empty());
  EXPECT_EQ(channels("s_hw2").size(), 1u);
  EXPECT_EQ(channels("sond").size(), 2u) << "item sounds are not voices: both go on";
}

TEST_F(ItemPageEdges, Run24SecondClickBeforeTheFirstSoundEndsRunsOneStepForItem2) {
  openPage(24);
  at(1100);
  press("a1");
  at(1300);
  press("a2");
  at(1700);   // the first item sound ends and cuts off the second
  EXPECT_TRUE(channels("sond").empty());
  EXPECT_EQ(pic("c1").currentFrame(), 1);
  EXPECT_EQ(pic("c2").currentFrame(), 2);
  at(3000);
  EXPECT_EQ(startTimes("s_hw2"), std::vector<int64_t>{1700});
  EXPECT_EQ(count("s_hw1"), 0);
  EXPECT_EQ(pic("b1").currentFrame(), 2);
  EXPECT_EQ(pic("b2").currentFrame(), 2);
  EXPECT_EQ(pic("b3").currentFrame(), 1);
}

TEST_F(ItemPageEdges, Run24ClickDuringWord1SilencesItWhenWord2BeginsAndOnlyWord2sEndActs) {
  recordWord1(24, 900);
  openPage(24);
  const int word1 = page->sound("s_hw1").length();
  const int word2 = page->sound("s_hw2").length();
  ASSERT_GT(word1, 640) << "word 1 outlasts item 2's sound pressed 20 ms into it";
  ASSERT_GT(2320 + word2, 1700 + word1) << "word 2 outlasts word 1";
  at(1100);
  press("a1");
  at(1720);   // word 1 plays since 1700
  press("a2");
  at(2320);   // item 2's sound ends: word 2 begins, word 1 gives way
  EXPECT_TRUE(channels("s_hw1").empty());
  EXPECT_EQ(channels("s_hw2").size(), 1u);
  at(1700 + word1);   // a silenced word never ends: nothing acts
  EXPECT_EQ(pic("b1").currentFrame(), 1);
  EXPECT_EQ(pic("b2").currentFrame(), 1);
  at(2320 + word2);   // word 2 ends, for item 2
  EXPECT_EQ(pic("b1").currentFrame(), 2);
  EXPECT_EQ(pic("b2").currentFrame(), 2);
  EXPECT_EQ(pic("b3").currentFrame(), 1);
}

TEST_F(ItemPageEdges, Run24NarrationAfterAClickIsStoppedWhenTheItemSoundEnds) {
  openPage(24);
  at(1100);
  press("a3");
  at(1200);
  press("yindao");
  EXPECT_EQ(channels("s_r1").size(), 1u);
  at(1700);
  EXPECT_TRUE(channels("s_r1").empty());
  EXPECT_EQ(narrationFrame(), 2);
  EXPECT_EQ(count("s_hw1") + count("s_hw2"), 0) << "item 3 has no word";
}

// --- run 23's pictures --------------------------------------------------------------------------------

TEST_F(ItemPageEdges, Run23PicturesAreTheirSymbolsInTheirOrder) {
  openPage(23);
  const char* symbols[] = {"md6", "md3", "md1", "md2", "md5", "md7", "md4"};
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(pic("b" + std::to_string(i)).className(), symbols[i - 1]);
}

}  // namespace

}  // namespace pelmora::test
