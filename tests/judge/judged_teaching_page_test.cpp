// Run 17's first teaching page: three pieces, one visible slot, judged
// once per restart, with its feedback in `ld2` above its next slot `ld`.
#include "judge/judge_app.h"
#include "judge/kind_match.h"
#include "tables/lesson_runs.h"

namespace pelmora::test {

namespace {

constexpr int kRun = 17;

// Opens the page anew through the menu for each test, so no board or judge state carries over.
class JudgedPageTest : public JudgeApp {
 protected:
  void SetUp() override {
    // The base sets up the application first; openScreen needs it running.
    JudgeApp::SetUp();
    page = openScreen(kRun, "renzhi1");
    ASSERT_NE(page, nullptr);
  }
  // The offset moves the release point away from the slot's point, to try the snap.
  void onSlot(const std::string& piece, Point offset = {}) {
    Point b1 = item(page, "b1").position();
    dragTo(page, piece, {b1.x + offset.x, b1.y + offset.y});
  }
  Screen* page = nullptr;
};

struct PageCase {
  const char* name;
  std::vector<std::string> onTheSlot;
  const char* verdict;
};

// The pieces are dropped in the order listed. The a3 case puts the distractor down first and the
// a1 case puts it down last, so the verdict can't depend on which piece came first.
const PageCase kPageCases[] = {
    {"a2_alone", {"a2"}, "dui"},
    {"a2_with_a1", {"a2", "a1"}, "cuo"},
    {"a2_with_a3", {"a3", "a2"}, "cuo"},
    {"a distractor alone", {"a3"}, "cuo"},
    {"nothing", {}, "cuo"},
};

class JudgedPageVerdictTest : public JudgedPageTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(JudgedPageVerdictTest, OnlyTheMatchingPieceAloneIsRight) {
  for (const auto& piece : GetParam().onTheSlot) onSlot(piece);
  press(page, "jiangli");
  EXPECT_EQ(log(), std::vector<std::string>{GetParam().verdict});
  EXPECT_NE(feedbackOn(page), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Boards, JudgedPageVerdictTest, ::testing::ValuesIn(kPageCases), [](const auto& info) {
  // Test names may hold only letters, digits and underscores, so "a distractor alone" becomes
  // a_distractor_alone.
  std::string n = info.param.name;
  for (char& c : n)
    if (c == ' ') c = '_';
  return n;
});

TEST_F(JudgedPageTest, ADistractorSnapsOntoTheSlotLikeTheRightPiece) {
  // Released 40 px right of the slot's point and 30 px above it, the piece must end exactly on the
  // point.
  onSlot("a1", {40, -30});
  EXPECT_EQ(item(page, "a1").position(), item(page, "b1").position());
}

TEST_F(JudgedPageTest, TheSlotKeepsItsLook) {
  EXPECT_GT(item(page, "b1").alpha(), 0);
}

TEST_F(JudgedPageTest, AfterAJudgementTheButtonWaitsForRestartAlsoAfterTheFeedback) {
  press(page, "jiangli");
  waitForFeedbackEnd(page);
  // The feedback has gone, yet this press is ignored: the log keeps its single "cuo" from the
  // empty board.
  press(page, "jiangli");
  EXPECT_EQ(log().size(), 1u);
  press(page, "fanhui");
  // Two restarts still allow one judgement, so of the two presses below only the first adds a
  // "dui".
  press(page, "fanhui");
  onSlot("a2");
  press(page, "jiangli");
  press(page, "jiangli");
  EXPECT_EQ(log(), (std::vector<std::string>{"cuo", "dui"}));
}

TEST_F(JudgedPageTest, RestartMovesOnlyThePieces) {
  std::vector<Point> before;
  // The loop at the end lists the names in this same order, since the positions are matched by
  // index.
  for (const char* n : {"a1", "a2", "a3", "b1", "a4", "a5", "a6", "a7"}) before.push_back(item(page, n).position());
  onSlot("a1");
  dragTo(page, "a3", {700, 450});
  // The plain pictures can't be dragged.
  for (const char* n : {"a4", "a5", "a6", "a7"}) dragTo(page, n, {960, 450});
  press(page, "fanhui");
  size_t i = 0;
  for (const char* n : {"a1", "a2", "a3", "b1", "a4", "a5", "a6", "a7"}) EXPECT_EQ(item(page, n).position(), before[i++]) << n;
}

TEST_F(JudgedPageTest, TheFeedbackGoesIntoLd2AboveTheSecondTeachingPage) {
  onSlot("a2");
  press(page, "jiangli");
  press(page, "_next");
  // The unchecked cast relies on this page being run by KindMatch.
  auto* k = static_cast<KindMatch*>(page->logic());
  ASSERT_NE(k->nextSlot()->shown(), nullptr);
  LoaderSlot* feedback = feedbackSlotOn(page);
  ASSERT_NE(feedback, nullptr);
  EXPECT_EQ(feedback->name(), "ld2");
  EXPECT_GT(page->root().childIndex(*feedback), page->root().childIndex(*k->nextSlot()));
  // Both the feedback and the second page draw at this point, so the hit tells which lies on top.
  // Once the feedback has gone, the same point must reach the page below.
  DisplayObject* hit = rt->hitTarget({960, 500});
  EXPECT_TRUE(feedback->isAncestorOf(*hit));
  waitForFeedbackEnd(page);
  hit = rt->hitTarget({960, 500});
  EXPECT_TRUE(k->nextSlot()->isAncestorOf(*hit));
}

TEST_F(JudgedPageTest, TheIntroIsStoppedWhenTheSecondPageIsAlreadyShown) {
  press(page, "_next");
  // A second passes first, so the check is not made only at the moment of the press.
  advance(1000);
  EXPECT_TRUE(voicesPlaying().empty());
}

}  // namespace

}  // namespace pelmora::test
