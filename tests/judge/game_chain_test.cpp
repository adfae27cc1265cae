// The judged game chain played in the real application: what the other
// controls do while a feedback is on, restart and its scales, the re-arm
// policies on their screens, pair traces, and the game-frame screen.
#include <algorithm>

#include "app/app.h"
#include "app/screens.h"
#include "judge/judge_app.h"
#include "judge/kind_match.h"
#include "judge/kind_num.h"
#include "scenes/scene_screens.h"
#include "tables/lesson_runs.h"

namespace pelmora::test {

namespace {

// Run 19: eight pieces, kinds 7 7 7 7 8 8 8 8, on four slots of kind 8; restart only.
constexpr int kRun = 19;

class GameChainTest : public JudgeApp {
 protected:
  // Looks the screen up among the runtime's screens on each call and gives null once it has been
  // left, so a test can ask about a game whose old pointer is no longer good.
  Screen* game(int n) { return screen(screenPath(kRun, "game" + std::to_string(n))); }
  // a5 is the first piece of kind 8, the kind of the slots. This one right piece, with the others
  // at home, is enough for a "dui".
  void placeRight(Screen* s) { dragTo(s, "a5", item(s, "b1").position()); }
  // Goes through the live screens rather than one game's feedback slot, so a feedback that
  // outlived its game is found too. rfind with position 0 is a plain prefix test.
  bool feedbackScreensLive() {
    for (Screen* s : rt->liveScreens())
      if (s->path().rfind("Fenlo/dui", 0) == 0 || s->path().rfind("Fenlo/cuo", 0) == 0) return true;
    return false;
  }
  // Tells whether the pointer at p would reach something inside s. A null screen or an empty spot
  // counts as not covered, so the result of a lookup can be passed in directly.
  bool covers(Screen* s, Point p) {
    DisplayObject* hit = rt->hitTarget(p);
    return s && hit && s->root().isAncestorOf(*hit);
  }
};

TEST_F(GameChainTest, NextDuringAFeedbackLeavesItAboveTheNextGameUntilItsEnd) {
  Screen* g1 = openScreen(kRun, "game1");
  placeRight(g1);
  press(g1, "jiangli");
  Screen* shown = feedbackOn(g1);
  ASSERT_NE(shown, nullptr);
  press(g1, "_next");
  ASSERT_NE(game(2), nullptr);
  auto* k = static_cast<KindMatch*>(g1->logic());
  // Both slots are children of the first game's root, where a higher index is drawn later. The
  // next game is therefore loaded beneath the running feedback and is uncovered when that ends.
  EXPECT_GT(g1->root().childIndex(*feedbackSlotOn(g1)), g1->root().childIndex(*k->nextSlot()));
  EXPECT_TRUE(covers(shown, {960, 500}));
  waitForFeedbackEnd(g1);
  EXPECT_TRUE(covers(game(2), {960, 500}));
  EXPECT_FALSE(feedbackScreensLive());
}

TEST_F(GameChainTest, BackDuringAFeedbackReturnsToTheMenuWithNothingLeft) {
  Screen* g1 = openScreen(kRun, "game1");
  press(g1, "jiangli");
  ASSERT_NE(feedbackOn(g1), nullptr);
  press(g1, "back");
  EXPECT_EQ(game(1), nullptr);
  EXPECT_FALSE(feedbackScreensLive());
  EXPECT_NE(screen(screenPath(kRun, "caidan")), nullptr);
  advance(500);
  // The same counters as before the game was opened mean that the round trip left nothing counted
  // behind, the cut-off feedback included.
  EXPECT_EQ(rt->counters(), menuBaseline) << describe(rt->counters());
}

TEST_F(GameChainTest, PrevDuringAFeedbackDiscardsTheGameWithItsFeedback) {
  Screen* g1 = openScreen(kRun, "game1");
  placeRight(g1);
  press(g1, "_next");
  Screen* g2 = game(2);
  ASSERT_NE(g2, nullptr);
  press(g2, "jiangli");
  ASSERT_NE(feedbackOn(g2), nullptr);
  // This discards the second game, so g2 must not be used after it.
  press(g2, "_prev");
  EXPECT_EQ(game(2), nullptr);
  EXPECT_FALSE(feedbackScreensLive());
  // The first game shows again as it was left.
  EXPECT_EQ(item(g1, "a5").position(), item(g1, "b1").position());
  // Being in place is not enough: the piece must also be within the pointer's reach, with nothing
  // of the second game left above it.
  EXPECT_TRUE(covers(g1, item(g1, "a5").position()));
}

TEST_F(GameChainTest, NarrationDuringAFeedbackPlaysAndTheFeedbackGoesOn) {
  Screen* g1 = openScreen(kRun, "game1");
  advance(3500);   // the intro voice is over
  press(g1, "jiangli");
  press(g1, "yindao");
  EXPECT_EQ(item(g1, "yindao").currentFrame(), 2);
  // The whole list is compared, so a second voice sounding next to the narration would fail here
  // as well.
  EXPECT_EQ(voicesPlaying(), std::vector<std::string>{"s_g1"});
  EXPECT_NE(feedbackOn(g1), nullptr);
  waitForFeedbackEnd(g1);
  EXPECT_EQ(voicesPlaying(), std::vector<std::string>{"s_g1"});
}

TEST_F(GameChainTest, RestartDuringAFeedbackPutsTheBoardBackAndTheFeedbackPlaysOn) {
  Screen* g1 = openScreen(kRun, "game1");
  Point home = item(g1, "a5").position();
  placeRight(g1);
  press(g1, "jiangli");
  advance(200);
  press(g1, "fanhui");
  EXPECT_EQ(item(g1, "a5").position(), home);
  EXPECT_EQ(playingCount("s_dj"), 1);
  EXPECT_NE(feedbackOn(g1), nullptr);
  waitForFeedbackEnd(g1);
  // Armed by the restart: one judgement of the board as restart left it.
  press(g1, "jiangli");
  // The first of these two presses uses up the judge, so the second adds nothing. The totals are
  // one "dui" from before the restart and one "cuo" for the board with a5 back home.
  press(g1, "jiangli");
  EXPECT_EQ(count("dui"), 1u);
  EXPECT_EQ(count("cuo"), 1u);
}

TEST_F(GameChainTest, PiecesStayDraggableDuringAFeedbackAndADropOverItEndsTheDrag) {
  Screen* g1 = openScreen(kRun, "game1");
  press(g1, "jiangli");
  ASSERT_NE(feedbackOn(g1), nullptr);
  // This point lies under the feedback, so the release happens over the feedback's picture and not
  // over the board, and must end the drag all the same.
  dragTo(g1, "a1", {960, 500});
  EXPECT_EQ(rt->dragging(), nullptr);
  EXPECT_EQ(item(g1, "a1").position(), (Point{960, 500}));
  rt->move({300, 300});
  EXPECT_EQ(item(g1, "a1").position(), (Point{960, 500}));
}

TEST_F(GameChainTest, AJudgedGameLeftAndReturnedToWaitsForRestart) {
  Screen* g1 = openScreen(kRun, "game1");
  press(g1, "jiangli");
  waitForFeedbackEnd(g1);
  press(g1, "_next");
  press(game(2), "_prev");
  // Neither the end of the feedback nor leaving and coming back arms the judge on this screen, so
  // the count stays at 1 until the restart.
  press(g1, "jiangli");
  EXPECT_EQ(count("cuo"), 1u);
  press(g1, "fanhui");
  press(g1, "jiangli");
  EXPECT_EQ(count("cuo"), 2u);
}

TEST_F(GameChainTest, TheGameFrameScreenOnlyHasItsChainFrame) {
  Screen* g4 = openScreen(14, "game4");
  ASSERT_NE(g4, nullptr);
  advance(5000);
  press(g4, "jiangli");
  // Neither five seconds of waiting nor the judge button leaves an entry in the log, and there is
  // no feedback slot to load into. Restart still sounds its click, and previous still leads back
  // to game3.
  EXPECT_TRUE(log().empty());
  EXPECT_EQ(feedbackSlotOn(g4), nullptr);
  press(g4, "fanhui");
  EXPECT_EQ(playing(), std::vector<std::string>{"s_dj"});
  press(g4, "_prev");
  EXPECT_EQ(screen(screenPath(14, "game4")), nullptr);
  EXPECT_NE(screen(screenPath(14, "game3")), nullptr);
}

// The re-arm policies on screens that have them.
TEST_F(GameChainTest, AfterFeedbackAndRestartCarriesNoMatchIntoTheNextJudgement) {
  Screen* s = openScreen(1, "game2");
  for (int n = 1; n <= 4; ++n) dragTo(s, "a" + std::to_string(n), item(s, "b" + std::to_string(n)).position());
  press(s, "jiangli");
  EXPECT_EQ(count("dui"), 1u);
  // The pieces leave their slots, for x 450, 700, 950 and 1200, while the feedback is still on.
  // Its end arms the judge without a restart, and the second press must scan the board afresh:
  // matches kept from the first would give another "dui".
  for (int n = 1; n <= 4; ++n) dragTo(s, "a" + std::to_string(n), {200.0 + 250 * n, 450});
  waitForFeedbackEnd(s);
  press(s, "jiangli");
  EXPECT_EQ(count("cuo"), 1u);
}

TEST_F(GameChainTest, AfterFeedbackRestartNeverArmsTheJudgeTheFeedbacksEndDoes) {
  Screen* s = openScreen(12, "game4");
  press(s, "jiangli");
  press(s, "fanhui");
  // The restart came while the feedback was on and did not arm the judge, so this press is
  // ignored. The count reaches 2 after the feedback has ended.
  press(s, "jiangli");
  EXPECT_EQ(count("cuo"), 1u);
  waitForFeedbackEnd(s);
  press(s, "jiangli");
  EXPECT_EQ(count("cuo"), 2u);
}

TEST_F(GameChainTest, RestartOnlyOnePieceGame) {
  Screen* s = openScreen(15, "game3");
  press(s, "jiangli");
  EXPECT_EQ(count("cuo"), 1u);
  waitForFeedbackEnd(s);
  // Dropped so that its box only just overlaps the slot's: it lands on the slot.
  Clip& slot = item(s, "b1");
  // For two boxes 200 wide and centred on their points, the piece is released 190 to the right of
  // the slot, which leaves an overlap of 10 px.
  dragTo(s, "a1", {slot.x() + item(s, "a1").bounds().w - 10, slot.y() - 20});
  EXPECT_EQ(item(s, "a1").position(), slot.position());
  press(s, "jiangli");
  // The piece now lies right and the feedback is over, but without a restart the press is not
  // judged and the log still holds the one "cuo".
  EXPECT_EQ(log().size(), 1u);
  press(s, "fanhui");
  dragTo(s, "a1", slot.position());
  press(s, "jiangli");
  EXPECT_EQ(count("dui"), 1u);
  waitForFeedbackEnd(s);
  press(s, "jiangli");
  EXPECT_EQ(log().size(), 2u);
}

// snap is the scale a piece takes on landing and keeps when dragged off again; restart is the
// scale that the restart button gives to all pieces, moved or not.
struct ScaleCase {
  int run;
  const char* screen;
  double snap;
  double restart;
};

class SnapScaleTest : public JudgeApp, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(SnapScaleTest, SnappedPiecesShrinkAndRestartSetsEveryPiecesScale) {
  const ScaleCase& c = GetParam();
  Screen* s = openScreen(c.run, c.screen);
  auto* k = static_cast<KindMatch*>(s->logic());
  const int pieces = k->drag.settings().names.pieces;
  int right = 0;
  // Finds the first piece of b1's own kind, which a slot accepts whether the screen snaps on
  // overlap or by kind. Numbers start at 1, so 0 means that none was found and fails the assertion
  // below.
  for (int i = 1; i <= pieces && !right; ++i)
    if (kindNum(item(s, "a" + std::to_string(i))) == kindNum(item(s, "b1"))) right = i;
  ASSERT_GT(right, 0);
  std::string piece = "a" + std::to_string(right);
  dragTo(s, piece, item(s, "b1").position());
  EXPECT_DOUBLE_EQ(item(s, piece).scaleX(), c.snap);
  EXPECT_DOUBLE_EQ(item(s, piece).scaleY(), c.snap);
  dragTo(s, piece, {960, 560});
  EXPECT_DOUBLE_EQ(item(s, piece).scaleX(), c.snap);
  press(s, "fanhui");
  for (int i = 1; i <= pieces; ++i) {
    Clip& p = item(s, "a" + std::to_string(i));
    EXPECT_DOUBLE_EQ(p.scaleX(), c.restart) << p.name();
    EXPECT_DOUBLE_EQ(p.scaleY(), c.restart) << p.name();
    // home takes the same number, counted from 1, as the piece's name.
    EXPECT_EQ(p.position(), k->drag.home(i)) << p.name();
  }
}

// The test names are built from the run number alone, and gtest requires unique names, so a second
// case for the same run would need the screen in its name too.
INSTANTIATE_TEST_SUITE_P(Runs, SnapScaleTest,
                         ::testing::Values(ScaleCase{1, "game2", 0.35, 1}, ScaleCase{9, "game3", 0.45, 0.72}),
                         [](const auto& info) { return "run" + std::to_string(info.param.run); });

class PairTraceTest : public JudgeApp, public ::testing::WithParamInterface<const char*> {
 protected:
  // Gives the last n log entries, or the whole log when it is shorter; without the min the
  // iterator would step back past the beginning.
  std::vector<std::string> tail(size_t n) {
    auto l = log();
    return {l.end() - static_cast<std::ptrdiff_t>(std::min(n, l.size())), l.end()};
  }
};

// Two pieces each alone on a slot of its own kind, then one on a slot of
// another kind, then one more right piece that the scan never reaches.
TEST_P(PairTraceTest, RunTwelveTracesPairsInScanOrderBeforeTheVerdict) {
  Screen* s = openScreen(12, GetParam());
  auto* k = static_cast<KindMatch*>(s->logic());
  const int pieces = k->drag.settings().names.pieces, slots = k->drag.settings().names.slots;
  // Gives the lowest numbered slot of that kind, or 0 when there is none. Passing 0 as except
  // leaves no slot out, since slots count from 1.
  auto slotOfKind = [&](int kind, int except) {
    for (int n = 1; n <= slots; ++n)
      if (n != except && kindNum(item(s, "b" + std::to_string(n))) == kind) return n;
    return 0;
  };
  std::vector<int> rightSlots;
  int wrongDone = 0;
  // Pieces are placed in ascending order, the order in which the scan meets them. If a1 to a4 each
  // had a slot of their own kind, a1 and a2 would go there, a3 onto a1's slot, and a4 onto its
  // own. The trace is then "bb", "bb", "cc" and the verdict "cuo", with nothing for a4.
  for (int i = 1; i <= pieces; ++i) {
    std::string piece = "a" + std::to_string(i);
    int own = slotOfKind(kindNum(item(s, piece)), 0);
    // A piece with no slot of its kind stays at home and leaves no trace.
    if (!own) continue;
    if (rightSlots.size() < 2) {
      // A piece whose slot is already taken is passed over, so that the first two right pieces lie
      // on different slots.
      if (std::find(rightSlots.begin(), rightSlots.end(), own) != rightSlots.end()) continue;
      rightSlots.push_back(own);
      dragTo(s, piece, item(s, "b" + std::to_string(own)).position());
    } else if (!wrongDone) {
      dragTo(s, piece, item(s, "b" + std::to_string(rightSlots[0])).position());
      wrongDone = i;
    } else if (std::find(rightSlots.begin(), rightSlots.end(), own) == rightSlots.end()) {
      dragTo(s, piece, item(s, "b" + std::to_string(own)).position());
      break;
    }
  }
  ASSERT_GT(wrongDone, 0);
  press(s, "jiangli");
  EXPECT_EQ(tail(4), (std::vector<std::string>{"bb", "bb", "cc", "cuo"}));
  // Counted over the whole log, because the last four entries alone would not show a further "bb"
  // written earlier.
  EXPECT_EQ(count("bb"), 2u);
}

INSTANTIATE_TEST_SUITE_P(Screens, PairTraceTest, ::testing::Values("baobao", "game2", "game4"));

// A logic whose next button resets the board as its restart does.
class ResetOnNext : public KindMatch {
 public:
  // Set in the constructor body, when the KindMatch part is complete, so it has the last word over
  // what the row brought.
  ResetOnNext(Screen& s, const KindMember& row) : KindMatch(s, kRun, ScreenKind::Game1, row) { nextReset = NextReset::AsRestart; }
};

class NextResetTest : public JudgeApp {
 protected:
  void SetUp() override {
    JudgeApp::SetUp();
    RuntimeOptions o;
    // Read from the runtime that the base class made, before that runtime is replaced below; both
    // work on the same application folder.
    o.appDir = rt->appDir();
    o.logicFor = [](Screen& s) -> std::unique_ptr<ScreenLogic> {
      // The first game of the run gets the changed logic; other screens are made as in the
      // application.
      if (s.path() == screenPath(kRun, "game1")) return std::make_unique<ResetOnNext>(s, *kindRowOf(kRun, "game1"));
      return screens().make(s);
    };
    rt = std::make_unique<Runtime>(std::move(o));
    // Frame steps and the random source belong to one runtime, so the new one has to be given its
    // own. A constant 0.0 makes random choices come out the same on each run.
    registerSceneFrameSteps(*rt);
    rt->setRandom([] { return 0.0; });
  }
};

TEST_F(NextResetTest, NextFirstResetsTheBoardAndArmsTheJudgeWithoutTheRestartsClick) {
  Screen* g1 = openScreen(kRun, "game1");
  Point home = item(g1, "a5").position();
  dragTo(g1, "a5", item(g1, "b1").position());
  press(g1, "jiangli");
  waitForFeedbackEnd(g1);
  advance(500);
  press(g1, "_next");
  EXPECT_EQ(item(g1, "a5").position(), home);
  // The one click is that of the press on next; a restart's click on top of it would make two.
  EXPECT_EQ(playingCount("s_dj"), 1);
  Screen* g2 = screen(screenPath(kRun, "game2"));
  ASSERT_NE(g2, nullptr);
  press(g2, "_prev");
  // A judged game that was left and returned to would ignore this press, so a verdict shows that
  // next armed the judge. It is "cuo" because a5 went home, where the first judgement found it on
  // its slot.
  press(g1, "jiangli");
  EXPECT_EQ(count("cuo"), 1u);
}

}  // namespace

}  // namespace pelmora::test
