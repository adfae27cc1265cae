/*
 * Tests how a symbol's kind is read from its class name, and how a board of pieces and slots is
 * judged by those kinds. The boards are laid out directly at given positions, without any
 * dragging, and the rule is asked for its verdict as they lie. Further tests cover the trace
 * lines, the collected pairs, and what must be cleared before the same board is judged again.
 */
#include "judge/kind_rule.h"

#include "judge/board_fixture.h"
#include "judge/kind_num.h"

namespace pelmora::test {

namespace {

struct KindNumCase {
  const char* className;
  int kind;
};

// Any two leading characters will do and a leading zero is dropped, so "xy07" is 7. A sign, a
// trailing letter or a number too large for an int gives 0, not a partly read or wrapped value.
const KindNumCase kKindNums[] = {
    {"mc7", 7}, {"mc12", 12}, {"mc25", 25}, {"mb3", 3}, {"md3", 3}, {"xy07", 7},
    // Not two characters and a number: kind 0.
    {"pic_flower", 0}, {"mc", 0}, {"m", 0}, {"", 0}, {"mc7a", 0}, {"mc-3", 0}, {"mc99999999999999", 0},
};

class KindNumTest : public ::testing::TestWithParam<KindNumCase> {};

TEST_P(KindNumTest, DigitsAfterTheFirstTwoCharacters) {
  EXPECT_EQ(kindNum(GetParam().className), GetParam().kind) << GetParam().className;
}

INSTANTIATE_TEST_SUITE_P(Names, KindNumTest, ::testing::ValuesIn(kKindNums));

TEST(KindNumOfItem, APictureThatIsNoSymbolInstanceHasKindZero) {
  Container plain;
  // The instance name looks like a kind on purpose: only a symbol's class name counts.
  plain.setName("mc7");
  EXPECT_EQ(kindNum(plain), 0);
}

// Boards judged as they lie; 100 px pieces and slots registered at their centres.
struct RuleCase {
  const char* name;
  std::vector<Item> pieces;
  std::vector<Item> slots;
  // Empty means lenient: one right piece is enough if none is wrong. With a value, the number of
  // matched pairs must equal it exactly.
  std::optional<int> count;
  HitTest test;
  bool right;
  size_t pairs;   // matched pairs counted, where there is a count
};

// The boxes span 250 to 350 and 650 to 750 across, so a piece centred on one slot can't touch the
// other.
const std::vector<Item> kTwoSlots = {{"mc1", 300, 600}, {"mc2", 700, 600}};

// The positions make boxes overlap by little. A piece at 395 spans 345 to 445 and touches the
// first slot by 5 px, which is enough to spoil the answer. The kind-6 piece at 1145 spans 1095 to
// 1195 and meets the slots at 1100 and 1190, giving six pairs where five are wanted. Pairs are
// counted, not filled slots, so two pieces of one kind on a single slot satisfy a count of 2. A
// piece at 370 overlaps the slot at 300 but does not cover its point, so the two hit tests
// disagree.
const RuleCase kRules[] = {
    {"nothing_placed_lenient", {{"mc1", 300, 200}, {"mc2", 700, 200}}, kTwoSlots, std::nullopt, HitTest::Box, false, 0},
    {"nothing_placed_strict", {{"mc1", 300, 200}, {"mc2", 700, 200}}, kTwoSlots, 2, HitTest::Box, false, 0},
    {"one_right_lenient", {{"mc1", 300, 600}, {"mc2", 700, 200}}, kTwoSlots, std::nullopt, HitTest::Box, true, 0},
    {"one_right_strict", {{"mc1", 300, 600}, {"mc2", 700, 200}}, kTwoSlots, 2, HitTest::Box, false, 1},
    {"all_right_strict", {{"mc1", 300, 600}, {"mc2", 700, 600}}, kTwoSlots, 2, HitTest::Box, true, 2},
    {"wrong_kind_on_a_slot", {{"mc2", 300, 600}, {"mc1", 700, 200}}, kTwoSlots, std::nullopt, HitTest::Box, false, 0},
    {"distractor_on_a_slot", {{"mc1", 300, 600}, {"mc2", 700, 600}, {"mc3", 300, 600}}, kTwoSlots, std::nullopt,
     HitTest::Box, false, 0},
    {"distractor_only_touching_a_box", {{"mc1", 300, 600}, {"mc2", 700, 600}, {"mc3", 395, 640}}, kTwoSlots, std::nullopt,
     HitTest::Box, false, 0},
    {"distractor_away_is_ignored", {{"mc1", 300, 600}, {"mc2", 700, 600}, {"mc3", 1500, 200}}, kTwoSlots, 2, HitTest::Box,
     true, 2},
    // On its own slot, but its box also reaches the neighbouring slot of another kind.
    {"right_piece_touching_a_neighbour", {{"mc2", 390, 600}}, {{"mc1", 300, 600}, {"mc2", 390, 600}}, std::nullopt,
     HitTest::Box, false, 0},
    // Run 12 game4's shape: five right pieces needed; the kind-6 piece over both kind-6 slots makes six pairs.
    {"piece_over_two_slots_of_its_kind",
     {{"mc1", 500, 600}, {"mc2", 300, 200}, {"mc3", 300, 600}, {"mc4", 700, 600}, {"mc5", 900, 600}, {"mc6", 1145, 600}},
     {{"mc3", 300, 600}, {"mc1", 500, 600}, {"mc4", 700, 600}, {"mc5", 900, 600}, {"mc6", 1100, 600}, {"mc6", 1190, 600}}, 5,
     HitTest::Box, false, 6},
    {"piece_on_one_slot_of_its_kind",
     {{"mc1", 500, 600}, {"mc2", 300, 200}, {"mc3", 300, 600}, {"mc4", 700, 600}, {"mc5", 900, 600}, {"mc6", 1100, 600}},
     {{"mc3", 300, 600}, {"mc1", 500, 600}, {"mc4", 700, 600}, {"mc5", 900, 600}, {"mc6", 1100, 600}, {"mc6", 1400, 600}}, 5,
     HitTest::Box, true, 5},
    {"two_pieces_of_a_kind_on_one_slot", {{"mc2", 700, 600}, {"mc2", 710, 610}}, kTwoSlots, 2, HitTest::Box, true, 2},
    {"families_of_one_number_are_one_kind", {{"mc3", 300, 600}, {"mc2", 700, 600}}, {{"md3", 300, 600}, {"mb2", 700, 600}},
     2, HitTest::Box, true, 2},
    // The point test counts only a slot whose registration point the piece covers.
    {"point_test_ignores_a_box_that_misses_the_point", {{"mc2", 370, 600}, {"mc2", 700, 600}}, kTwoSlots, std::nullopt,
     HitTest::Point, true, 0},
    {"box_test_counts_the_same_board", {{"mc2", 370, 600}, {"mc2", 700, 600}}, kTwoSlots, std::nullopt, HitTest::Box, false,
     0},
};

class KindRuleTest : public BoardTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(KindRuleTest, VerdictOfTheBoardAsItLies) {
  const RuleCase& c = GetParam();
  KindRuleSettings settings;
  settings.count = c.count;
  settings.judgeTest = c.test;
  open(c.pieces, c.slots, {}, settings);
  EXPECT_EQ(logic().rule.verdict(), c.right);
  // The stored verdict has to agree with the one just returned.
  EXPECT_EQ(logic().rule.lastVerdict(), c.right);
  // The expected pairs say nothing for a lenient board, so they are compared only where a count is
  // set.
  if (c.count) {
    EXPECT_EQ(logic().rule.matchedPairs().size(), c.pairs);
  }
}

INSTANTIATE_TEST_SUITE_P(Boards, KindRuleTest, ::testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardTest, PairTracesComeInScanOrderAndStopAtTheFirstMismatch) {
  KindRuleSettings settings;
  settings.pairTraces = true;
  settings.count = 3;
  // a1 and a2 each alone on a slot of its own kind, a3 on a slot of another kind, a4 on its own after that.
  open({{"mc1", 300, 600}, {"mc2", 700, 600}, {"mc3", 300, 610}, {"mc4", 1100, 600}},
       {{"mc1", 300, 600}, {"mc2", 700, 600}, {"mc4", 1100, 600}}, {}, settings);
  EXPECT_FALSE(logic().rule.verdict());
  // `a1` and `a2` give "bb" each, then `a3` on the kind-1 slot gives "cc" and ends the scan. `a4`
  // would match as well, but no third "bb" may appear.
  EXPECT_EQ(rt->log().lines(), (std::vector<std::string>{"bb", "bb", "cc"}));
}

TEST_F(BoardTest, RongqiCollectsThePieceOrTheSlotOfEachPair) {
  KindRuleSettings settings;
  settings.count = 2;
  // The pieces are listed in the opposite order to the slots: `a1` is kind 2 and belongs on `b2`.
  // The slot entries therefore come out as b2, b1, which shows that the scan follows the pieces.
  std::vector<Item> pieces = {{"mc2", 700, 600}, {"mc1", 300, 600}};
  open(pieces, kTwoSlots, {}, settings);
  logic().rule.verdict();
  EXPECT_EQ(logic().rule.matchedPairs(), (std::vector<std::string>{"a1", "a2"}));
  settings.entry = PairEntry::Slot;
  // The settings are handed over on opening, so the board is opened again for the changed entry.
  open(pieces, kTwoSlots, {}, settings);
  logic().rule.verdict();
  EXPECT_EQ(logic().rule.matchedPairs(), (std::vector<std::string>{"b2", "b1"}));
}

TEST_F(BoardTest, ACountScreenJudgedAgainCountsOnlyItsOwnPairs) {
  KindRuleSettings settings;
  settings.count = 2;
  open({{"mc1", 300, 600}, {"mc2", 700, 600}}, kTwoSlots, {}, settings);
  EXPECT_TRUE(logic().rule.verdict());
  // What the feedback's end does where it arms the judge again.
  logic().rule.resetJudgement();
  // Pairs left over from the first judgement would make four, which is not the 2 asked for, and
  // the same right board would fail.
  EXPECT_TRUE(logic().rule.verdict());
  EXPECT_EQ(logic().rule.matchedPairs().size(), 2u);
  // Nothing placed after a right verdict: wrong.
  logic().rule.resetJudgement();
  // Moved straight off the slots, without a restart, so a "right" left over from the judgement
  // before would show.
  item("a1").setPosition({300, 200});
  item("a2").setPosition({700, 200});
  EXPECT_FALSE(logic().rule.verdict());
}

TEST_F(BoardTest, RestartClearsTheFlagsAndTheMatchedPairs) {
  KindRuleSettings settings;
  settings.count = 2;
  open({{"mc1", 300, 600}, {"mc2", 700, 600}}, kTwoSlots, {}, settings);
  // The board is right, so the flags and the pairs are really set before reset has to clear them.
  logic().rule.verdict();
  logic().rule.reset();
  EXPECT_FALSE(logic().rule.matched());
  EXPECT_FALSE(logic().rule.lastVerdict());
  EXPECT_TRUE(logic().rule.matchedPairs().empty());
}

}  // namespace

}  // namespace pelmora::test
