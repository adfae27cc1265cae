// The narrated scenes of all 24 lessons, and what the narration does to the
// background loops of runs 2, 6, 20 and 23. Times are from the scene's
// opening: the intro starts at 1000 ms and lasts as long as its speech, the
// narration as long as its own, and a pass of the background 6000 ms.
#include "scenes/scene_fixture.h"
#include "scenes/scenes.h"

namespace pelmora::test {

namespace {

// A time from the scene's opening: `ms`, after the intro's end and after as
// many narrations as given, each as long as the scene's own voices.
struct At {
  int ms = 0;
  int introEnd = 0;
  int narrations = 0;
  friend std::ostream& operator<<(std::ostream& o, const At& a) {
    return o << a.ms << " ms after " << a.introEnd << " intro ends and " << a.narrations << " narrations";
  }
};

class Scenes : public SceneFixture {
 protected:
  Screen* openScene(int run) {
    Screen* s = open(run, 1);
    t0 = rt->now();
    if (s) {
      introEnds = 1000 + s->sound("s_qj").length();
      narration = s->sound("s_qj1").length();
    }
    return s;
  }
  int64_t ms(At a) const { return a.ms + a.introEnd * introEnds + a.narrations * narration; }
  void at(At a) { at(ms(a)); }
  // Moves the clock to `ms` after the scene opened.
  void at(int64_t ms) { advance(t0 + ms - rt->now()); }
  int64_t since(int64_t t) const { return t - t0; }

  int64_t t0 = 0;
  int introEnds = 0;   // the intro's end, from the opening
  int narration = 0;   // the narration's length
};

// --- every scene -----------------------------------------------------------------

class EveryScene : public Scenes, public ::testing::WithParamInterface<int> {};

TEST_P(EveryScene, TimelinePlaysWhileTheStartRunsOnceAndBackLeavesNothing) {
  ASSERT_NE(openScene(GetParam()), nullptr);
  Clip& root = page->root();
  ASSERT_GT(root.totalFrames(), 1);
  // The scene's own loop comes round more than once; its start-up steps do not run again.
  bool cameRound = false;
  int last = root.currentFrame();
  for (int ms = 40; ms <= 5000; ms += 40) {
    at(ms);
    cameRound = cameRound || root.currentFrame() < last;
    last = root.currentFrame();
  }
  EXPECT_TRUE(cameRound);
  auto started = startedSince();
  EXPECT_EQ(std::count(started.begin(), started.end(), "s_qj"), 1);
  EXPECT_EQ(pic("yindao").listenerCount(), 1u);

  mark();
  press("yindao");
  EXPECT_EQ(narrationFrame(), 2);
  EXPECT_EQ(startedSince(), std::vector<std::string>{"s_qj1"});
  backLeavesNothing();
}

INSTANTIATE_TEST_SUITE_P(Runs, EveryScene, ::testing::Range(1, 25));

// --- background loops --------------------------------------------------------------

struct BackgroundStart {
  int64_t at;
  int fromMs;
  friend bool operator==(const BackgroundStart&, const BackgroundStart&) = default;
  friend std::ostream& operator<<(std::ostream& o, const BackgroundStart& s) {
    return o << "{" << s.at << " ms, from " << s.fromMs << "}";
  }
};

struct LoopCase {
  const char* name;
  int run;
  std::vector<At> narrationPresses;   // times of the presses on yindao
  At until;
  std::vector<std::pair<At, int>> background;   // when each pass starts, and from where
  int playingAtEnd;                    // background channels playing at `until`
  friend std::ostream& operator<<(std::ostream& o, const LoopCase& c) { return o << "run " << c.run << " " << c.name; }
};

std::string loopSymbol(int run) { return run == 20 ? "sond" : "s_bj"; }

constexpr At kIntroEnd{0, 1};
// Pressed at 500 ms, the narration ends after the intro does (the case
// tables order the starts so), which the test checks.
constexpr At kEarlyNarrationEnds{500, 0, 1};

std::vector<LoopCase> stopAndRestart(int run) {
  return {
      {"the intro starts it, each end again", run, {}, {6600, 1}, {{kIntroEnd, 0}, {{6000, 1}, 0}}, 1},
      {"narration during the intro: first at its end", run, {{1500}}, {2000, 0, 1}, {{{1500, 0, 1}, 0}}, 1},
      {"stopped by the narration, again at its end", run, {{1600, 1}}, {2100, 1, 1}, {{kIntroEnd, 0}, {{1600, 1, 1}, 0}}, 1},
      {"silent under the narration", run, {{1600, 1}}, {1100, 1, 1}, {{kIntroEnd, 0}}, 0},
      {"off while narrating: at once from 0", run, {{1600, 1}, {2600, 1}}, {3100, 1}, {{kIntroEnd, 0}, {{2600, 1}, 0}}, 1},
      {"narration before the delay: at its end", run, {{500}}, {1000, 0, 1}, {{kEarlyNarrationEnds, 0}}, 1},
      {"off after it played on: from 0", run, {{1600, 1}, {2600, 1, 1}}, {3100, 1, 1},
       {{kIntroEnd, 0}, {{1600, 1, 1}, 0}, {{2600, 1, 1}, 0}}, 1},
  };
}

std::vector<LoopCase> loops() {
  std::vector<LoopCase> all = {
      // Run 2: the intro's end starts the loop, which the narration leaves alone.
      {"the intro starts it, each end again", 2, {}, {12600, 1}, {{kIntroEnd, 0}, {{6000, 1}, 0}, {{12000, 1}, 0}}, 1},
      {"narration during the intro: none that visit", 2, {{1500}}, {20000}, {}, 0},
      // The intro keeps quiet under the narration and never ends: no loop that visit either.
      {"narration before the delay: none that visit", 2, {{500}}, {20000}, {}, 0},
      {"narration plays over it", 2, {{1600, 1}}, {4600, 1}, {{kIntroEnd, 0}}, 1},
      // Run 6: the narration pauses the loop and it goes on from where it stood.
      {"paused and resumed, then from its beginning", 6, {{1600, 1}}, {6600, 1, 1},
       {{kIntroEnd, 0}, {{1600, 1, 1}, 1600}, {{6000, 1, 1}, 0}}, 1},
      {"narration during the intro: first at its end", 6, {{1500}}, {2000, 0, 1}, {{{1500, 0, 1}, 0}}, 1},
      {"narration before the delay: at its end", 6, {{500}}, {1000, 0, 1}, {{kEarlyNarrationEnds, 0}}, 1},
      {"off after the loop played on: from the pause", 6, {{1600, 1}, {2600, 1, 1}}, {3100, 1, 1},
       {{kIntroEnd, 0}, {{1600, 1, 1}, 1600}, {{2600, 1, 1}, 1600}}, 1},
      {"off while narrating: resumes at once", 6, {{1600, 1}, {2600, 1}}, {3100, 1}, {{kIntroEnd, 0}, {{2600, 1}, 1600}}, 1},
  };
  // Runs 20 and 23: the narration stops the loop; it starts again from its beginning.
  for (int run : {20, 23})
    for (auto& c : stopAndRestart(run)) all.push_back(c);
  return all;
}

class BackgroundLoops : public Scenes, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(BackgroundLoops, NarrationAndLoop) {
  const LoopCase& c = GetParam();
  ASSERT_NE(openScene(c.run), nullptr);
  // What the tables take for granted of the voices' lengths.
  ASSERT_GT(introEnds, 1500) << "the intro still speaks at 1500 ms";
  ASSERT_GT(ms(kEarlyNarrationEnds), introEnds) << "a narration pressed at 500 ms ends after the intro";
  ASSERT_GT(narration, 1100) << "a narration still speaks 1000 ms after its press";
  for (At t : c.narrationPresses) {
    at(t);
    press("yindao");
  }
  at(c.until);
  std::vector<BackgroundStart> starts, expected;
  for (const auto& s : spy->starts)
    if (s.symbol == loopSymbol(c.run)) starts.push_back({since(s.at), s.fromMs});
  for (const auto& [t, from] : c.background) expected.push_back({ms(t), from});
  EXPECT_EQ(starts, expected);
  EXPECT_EQ(channels(loopSymbol(c.run)).size(), static_cast<size_t>(c.playingAtEnd));
  backLeavesNothing();
}

INSTANTIATE_TEST_SUITE_P(Scenes, BackgroundLoops, ::testing::ValuesIn(loops()));

TEST_F(Scenes, Run6StoresWherePausedInWholeMilliseconds) {
  ASSERT_NE(openScene(6), nullptr);
  at(At{1637, 1});
  press("yindao");
  EXPECT_TRUE(channels("s_bj").empty());
  // The intro that the narration stopped never ends, so nothing else starts the loop.
  EXPECT_EQ(channels("s_qj1").size(), 1u);
  // Turned off, the narration lets the loop go on from where it was paused.
  const size_t before = spy->starts.size();
  press("yindao");
  ASSERT_EQ(spy->starts.size(), before + 1);
  EXPECT_EQ(spy->starts.back().symbol, "s_bj");
  EXPECT_EQ(spy->starts.back().fromMs, 1637);
}

TEST_F(Scenes, Run2NarrationBeforeTheDelayKeepsTheIntroQuietAndInReach) {
  ASSERT_NE(openScene(2), nullptr);
  at(500);
  press("yindao");
  at(1000);
  EXPECT_TRUE(channels("s_qj").empty());
  EXPECT_EQ(channels("s_qj1").size(), 1u);
  // The narration is still the current voice: the button turns it off.
  press("yindao");
  EXPECT_TRUE(channels("s_qj1").empty());
}

// --- the clip button and the riddle ---------------------------------------------------

TEST_F(Scenes, Run12ButtonShowsTheClipAndTheNarrationPutsItBack) {
  ASSERT_NE(openScene(12), nullptr);
  EXPECT_EQ(pic("mc").currentFrame(), 1);
  press("a1");
  EXPECT_EQ(pic("mc").currentFrame(), 2);
  EXPECT_TRUE(startedSince(true).empty()) << "no click sound, no voice";
  press("yindao");
  EXPECT_EQ(pic("mc").currentFrame(), 1);
  EXPECT_EQ(channels("s_qj1").size(), 1u);
  press("a1");
  EXPECT_EQ(channels("s_qj1").size(), 1u) << "the button stops no voice";
  press("yindao");
  EXPECT_EQ(pic("mc").currentFrame(), 2) << "turning the narration off leaves the clip";
  backLeavesNothing();
}

TEST_F(Scenes, Run15RiddlePlaysPausesAndPlaysOnEachPressStoppingTheVoice) {
  ASSERT_NE(openScene(15), nullptr);
  Clip& mc = pic("mc");
  at(500);
  EXPECT_EQ(mc.currentFrame(), 1);
  EXPECT_FALSE(mc.isPlaying());
  press("yindao");
  int64_t t = 500;
  const struct {
    bool plays;
  } presses[] = {{true}, {false}, {true}, {false}};
  for (const auto& p : presses) {
    const int before = mc.currentFrame();
    press("a1");
    EXPECT_TRUE(channels("s_qj1").empty()) << "each press stops the current voice";
    t += 400;
    at(t);
    EXPECT_EQ(mc.isPlaying(), p.plays);
    if (p.plays) EXPECT_EQ(mc.currentFrame(), before + 10);
    else EXPECT_EQ(mc.currentFrame(), before);
  }
  EXPECT_EQ(narrationFrame(), 2) << "the riddle does not touch the narration button";
  backLeavesNothing();
}

// --- snow over the scene ---------------------------------------------------------------------

TEST_F(Scenes, Run5SnowFallsOverEverythingAndLetsThePointerThrough) {
  ASSERT_NE(openScene(5), nullptr);
  auto* scene = dynamic_cast<SnowScene*>(page->logic());
  ASSERT_NE(scene, nullptr);
  at(99);
  EXPECT_TRUE(scene->snow().flakes().empty());
  at(2000);
  ASSERT_FALSE(scene->snow().flakes().empty());
  Clip& root = page->root();
  EXPECT_EQ(root.childIndex(*scene->snow().layer()), static_cast<int>(root.numChildren()) - 1);
  EXPECT_GT(root.childIndex(*scene->snow().layer()), root.childIndex(pic("yindao")));
  EXPECT_GT(root.childIndex(*scene->snow().layer()), root.childIndex(pic("back")));

  // A big flake right over the narration button.
  ClipRef flake = scene->snow().flakes().front();
  flake->setScale(0.3);
  flake->setPosition(pic("yindao").bounds().centre());
  press("yindao");
  EXPECT_EQ(narrationFrame(), 2);
  backLeavesNothing();
}

}  // namespace

}  // namespace pelmora::test
