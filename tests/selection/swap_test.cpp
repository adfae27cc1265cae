// The swap screen: six cards put in order by exchanging two at a time.
#include "selection/swap.h"

#include <algorithm>

#include "selection/selection_app.h"
#include "tables/lesson_runs.h"

namespace pelmora {
// Stands in the namespace of SwapMember, outside `test`, because GoogleTest finds it by
// argument-dependent lookup on that type.
void PrintTo(const SwapMember& m, std::ostream* os) { *os << "run " << m.run << " " << m.screen; }
}  // namespace pelmora

namespace pelmora::test {

namespace {

// Reads the game in two ways: board() from where the cards stand, order() from the list the logic
// keeps. The two agree at rest and differ while a card is selected.
class SwapBoard : public SelectionApp {
 protected:
  // Must come before any exchange, since board() measures against the positions recorded here. It
  // appends to `homes` without clearing it, so call it once per test.
  void openRow(const SwapMember& m) {
    s = open(m.run, std::string(m.screen));
    ASSERT_NE(s, nullptr);
    ASSERT_NE(dynamic_cast<Swap*>(s->logic()), nullptr);
    cards = range('a', 0, m.items - 1);
    for (const auto& n : cards) homes.push_back(item(s, n).position());
  }
  // The items in the order of the positions, read from where they stand.
  std::vector<std::string> board() {
    std::vector<std::string> out;
    // A card standing off every home is left out and two cards on one home both appear, so a
    // misplaced card makes the result differ from any full order.
    for (Point p : homes)
      for (const auto& n : cards)
        if (item(s, n).position() == p) out.push_back(n);
    return out;
  }
  std::vector<std::string> order() {
    std::vector<std::string> out;
    for (Clip* c : static_cast<Swap*>(s->logic())->order()) out.push_back(c->name());
    return out;
  }
  void exchange(const std::string& x, const std::string& y) { clickAll(s, {x, y}); }
  // Exchanges cards until the positions hold `target`, as a child putting them in order would.
  void arrange(const std::vector<std::string>& target) {
    // Settles one position per step and never disturbs an earlier one, because target[i] is not
    // yet placed. For a5 a0 a4 a2 a3 a1 from the start order it exchanges a0 with a5, a1 with a0,
    // a2 with a4 and a3 with a2; the last two positions are then right already.
    for (size_t i = 0; i < target.size(); ++i) {
      std::string here = board()[i];
      if (here != target[i]) exchange(here, target[i]);
    }
    ASSERT_EQ(board(), target);
  }
  void expectAtHome() {
    EXPECT_EQ(board(), cards);
    EXPECT_EQ(order(), cards);
    EXPECT_TRUE(glowing(s, cards).empty());
  }
  std::string verdict() {
    press(s, "jiangli");
    // This is the newest entry, whenever it was written. A second press before a restart adds
    // none, so a test that wants a fresh verdict presses `fanhui` first.
    return log().empty() ? "" : log().back();
  }

  Screen* s = nullptr;
  std::vector<std::string> cards;
  std::vector<Point> homes;
};

// SwapBoard already brings in the GoogleTest base class, so only the parameter interface is added
// here.
class SwapPlayTest : public SwapBoard, public ::testing::WithParamInterface<SwapMember> {};

// Exchanged into the answer's order "dui", restart, one wrong exchange
// "cuo", restart; back leaves nothing behind.
TEST_P(SwapPlayTest, PlayedAsAChildWould) {
  openRow(GetParam());
  expectAtHome();
  arrange(words(std::string(GetParam().answer)));
  EXPECT_EQ(verdict(), "dui");
  waitForFeedbackEnd(s);
  press(s, "fanhui");
  expectAtHome();
  exchange(cards.front(), cards.back());
  EXPECT_EQ(verdict(), "cuo");
  waitForFeedbackEnd(s);
  press(s, "fanhui");
  expectAtHome();
  press(s, "back");
  advance(500);
  EXPECT_EQ(rt->counters(), menuBaseline) << describe(rt->counters());
}

INSTANTIATE_TEST_SUITE_P(Rows, SwapPlayTest, ::testing::ValuesIn(swapMembers().begin(), swapMembers().end()),
                         [](const auto& info) { return "run" + std::to_string(info.param.run) + "_" + std::string(info.param.screen); });

// The cases of run 4, game3, whose answer is the start order with a1 and a4 exchanged.
class SwapTest : public SwapBoard {
 protected:
  void SetUp() override {
    SwapBoard::SetUp();
    // The tests below spell out a0..a5 and the answer a0 a4 a2 a3 a1 a5, so they depend on this
    // row staying first in the table.
    openRow(swapMembers()[0]);
  }
};

TEST_F(SwapTest, AJudgementAtTheStartIsWrong) { EXPECT_EQ(verdict(), "cuo"); }

TEST_F(SwapTest, ASelectedCardGlowsAndLeavesTheOrderListUntilTheSelectionEnds) {
  press(s, "a2");
  EXPECT_EQ(glowing(s, cards), words("a2"));
  EXPECT_EQ(item(s, "a2").filters()[0], kSwapGlow);
  EXPECT_EQ(order(), words("a0 a1 a3 a4 a5"));
  EXPECT_EQ(board(), cards) << "a selected card does not move";
  press(s, "a5");
  EXPECT_TRUE(glowing(s, cards).empty());
  // The finished exchange puts a2 back into the list: a5 takes the third place and a2 the last,
  // just as on the board.
  EXPECT_EQ(order(), words("a0 a1 a5 a3 a4 a2"));
  EXPECT_EQ(board(), words("a0 a1 a5 a3 a4 a2"));
}

TEST_F(SwapTest, ExchangesInEitherOrderGiveTheSameBoard) {
  exchange("a4", "a1");
  EXPECT_EQ(board(), words("a0 a4 a2 a3 a1 a5"));
  EXPECT_EQ(verdict(), "dui");
}

TEST_F(SwapTest, AnExchangeUndoneByItsTwinBeforeTheJudgement) {
  exchange("a1", "a4");
  exchange("a0", "a5");
  EXPECT_EQ(verdict(), "cuo");
  press(s, "fanhui");
  exchange("a1", "a4");
  exchange("a0", "a5");
  // Repeating the a0 and a5 exchange cancels it, which leaves only a1 and a4 exchanged, the right
  // answer.
  exchange("a0", "a5");
  EXPECT_EQ(verdict(), "dui");
}

TEST_F(SwapTest, ClickingTheSelectedCardAgainEndsTheSelectionAndMovesNothing) {
  press(s, "a3");
  press(s, "a3");
  EXPECT_TRUE(glowing(s, cards).empty());
  EXPECT_EQ(order(), cards);
  EXPECT_EQ(board(), cards);
  // Shows that no selection is left over: if a3 were still selected, the click on a1 would
  // exchange those two.
  exchange("a1", "a4");
  EXPECT_EQ(board(), words("a0 a4 a2 a3 a1 a5"));
}

TEST_F(SwapTest, RestartEndsASelection) {
  press(s, "a1");
  press(s, "fanhui");
  expectAtHome();
  // If the selection of a1 had outlived the restart, this click would exchange a1 and a4.
  press(s, "a4");
  EXPECT_EQ(board(), cards) << "the next click selects and exchanges nothing";
  EXPECT_EQ(glowing(s, cards), words("a4"));
}

TEST_F(SwapTest, RestartAfterSeveralExchangesPutsEveryCardBackHome) {
  // The board goes to a5 a1 a2 a3 a4 a0, then a5 a1 a3 a2 a4 a0, then a1 a5 a3 a2 a4 a0, and a2 is
  // left selected for the restart to clear as well.
  exchange("a0", "a5");
  exchange("a2", "a3");
  exchange("a5", "a1");
  press(s, "a2");
  // Lets the sounds of the earlier clicks run out, so the one `s_dj` counted below belongs to the
  // restart.
  advance(1000);
  press(s, "fanhui");
  EXPECT_EQ(playingCount("s_dj"), 1);
  expectAtHome();
  for (size_t k = 0; k < cards.size(); ++k) EXPECT_EQ(item(s, cards[k]).position(), homes[k]);
}

// The board is judged as it lies: a glowing card still stands at its position.
TEST_F(SwapTest, TheRightBoardIsRightWhicheverCardIsSelected) {
  exchange("a1", "a4");
  press(s, "a2");
  EXPECT_EQ(verdict(), "dui");
  EXPECT_EQ(glowing(s, cards), words("a2")) << "the selection stays after the judgement";
  press(s, "a2");
  EXPECT_EQ(board(), words("a0 a4 a2 a3 a1 a5"));
}

TEST_F(SwapTest, AWrongBoardIsWrongWhicheverCardIsSelected) {
  // a5 first and the other five in the answer's order.
  arrange(words("a5 a0 a4 a2 a3 a1"));
  // Selecting a5 takes it out of the order list, which leaves a0 a4 a2 a3 a1, the answer's own
  // sequence without a5. A judge reading that list could be misled; the positions still show a5 in
  // front.
  press(s, "a5");
  EXPECT_EQ(verdict(), "cuo");
  // The selection can still be completed.
  press(s, "a0");
  EXPECT_EQ(board(), words("a0 a5 a4 a2 a3 a1"));
}

TEST_F(SwapTest, ASecondPressOnTheJudgeBeforeRestartDoesNothing) {
  exchange("a1", "a4");
  press(s, "jiangli");
  waitForFeedbackEnd(s);
  press(s, "jiangli");
  EXPECT_EQ(log().size(), 1u);
  press(s, "fanhui");
  // The restarted board is back in its start order, so a new "cuo" proves that the judge takes
  // presses again.
  EXPECT_EQ(verdict(), "cuo");
}

TEST_F(SwapTest, NextLeavesTheBoardTheSelectionAndTheJudgeAsTheyWere) {
  exchange("a1", "a4");
  press(s, "jiangli");
  waitForFeedbackEnd(s);
  press(s, "a0");
  press(s, "_next");
  // Coming back must show the same screen object, since `s` is used again without being looked up.
  press(screen(screenPath(4, "game4")), "_prev");
  EXPECT_EQ(glowing(s, cards), words("a0"));
  EXPECT_EQ(board(), words("a0 a4 a2 a3 a1 a5"));
  press(s, "jiangli");
  EXPECT_EQ(log().size(), 1u);
}

}  // namespace

}  // namespace pelmora::test
