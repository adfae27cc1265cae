// The members' own edge cases, on their real screens: boards placed by
// dragging, then judged.
#include "judge/judge_app.h"

namespace pelmora::test {

namespace {

// Numbers stand for instance names: {3, 1} drops `a3` on `b1`.
struct Drop {
  int piece;
  int slot;
  double dx = 0;   // released this far right of the slot's point
};

struct MemberCase {
  const char* name;
  int run;
  const char* screen;
  // Dropped in this order, and several pieces may go onto the same slot.
  std::vector<Drop> drops;
  const char* verdict;
};

// Piece and slot numbers need not agree: in run 10's game4 `a1` belongs on `b3`, and on `b1` it is
// wrong. Some screens accept a partial answer, as game2 of run 8 does with one right piece, while
// the counting ones want the full number: nine of ten is "cuo". A distractor on a slot spoils the
// answer even beside a right piece.
const MemberCase kCases[] = {
    {"single_slot_right_piece_alone", 8, "game1", {{3, 1}}, "dui"},
    {"single_slot_distractor_beside_it", 8, "game1", {{3, 1}, {1, 1}}, "cuo"},
    {"lenient_partial_answer", 8, "game2", {{3, 3}}, "dui"},
    {"lenient_distractor_spoils_it", 8, "game2", {{3, 3}, {1, 2}}, "cuo"},
    {"count_ten_with_nine", 3, "game1", {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}}, "cuo"},
    {"count_ten_with_ten", 3, "game1", {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}}, "dui"},
    {"count_six_with_six", 3, "game3", {{9, 1}, {8, 2}, {7, 3}, {5, 4}, {4, 5}, {2, 6}}, "dui"},
    {"count_six_with_five", 3, "game3", {{9, 1}, {8, 2}, {7, 3}, {5, 4}, {4, 5}}, "cuo"},
    {"slots_in_another_order", 10, "game4", {{1, 3}, {2, 1}, {3, 4}, {4, 2}}, "dui"},
    {"slots_in_another_order_first_on_first", 10, "game4", {{1, 1}}, "cuo"},
    {"piece_on_a_target_of_its_number", 10, "baobao", {{2, 2}}, "dui"},
    {"one_kind_slots_any_right_piece", 18, "baobao", {{9, 2}}, "dui"},
    {"one_kind_slots_two_on_one", 18, "baobao", {{12, 1}, {10, 1}}, "dui"},
    {"one_kind_slots_distractor", 18, "baobao", {{11, 3}, {1, 1}}, "cuo"},
    {"all_four_games_alike_first", 19, "game1", {{5, 3}, {8, 1}}, "dui"},
    {"all_four_games_alike_last", 19, "game4", {{5, 3}, {8, 1}}, "dui"},
    {"all_four_games_distractor", 19, "game4", {{2, 2}}, "cuo"},
    {"two_symbols_of_kind_three", 24, "game2", {{5, 3}, {3, 5}}, "dui"},
    {"either_piece_of_kind_two", 16, "game1", {{3, 4}, {4, 3}}, "dui"},
    {"either_piece_of_kind_three", 22, "game4", {{1, 3}, {3, 1}}, "dui"},
    {"one_kind_six_slot_left_empty", 12, "game4", {{1, 2}, {3, 1}, {4, 3}, {5, 4}, {6, 6}}, "dui"},
    // Dropped covering part of another kind's slot but not its point: no snap, yet the boxes meet at the judgement.
    {"drop_by_point_judge_by_boxes", 5, "baobao", {{1, 2, 75}}, "cuo"},
    // Judged by points too: the same drop onto its own slot makes no pair.
    {"point_test_piece_beside_its_slot", 5, "game3", {{1, 1, 75}}, "cuo"},
    {"point_test_piece_on_its_slot", 5, "game3", {{1, 1}}, "dui"},
};

class KindMemberCaseTest : public JudgeApp, public ::testing::WithParamInterface<MemberCase> {};

TEST_P(KindMemberCaseTest, JudgedAsTheBoardLies) {
  const MemberCase& c = GetParam();
  // Goes through the real menu and game chain, so a game4 case also passes games 1 to 3.
  Screen* s = openScreen(c.run, c.screen);
  ASSERT_NE(s, nullptr);
  for (const Drop& d : c.drops) {
    std::string piece = "a" + std::to_string(d.piece);
    Point slot = item(s, "b" + std::to_string(d.slot)).position();
    Point to{slot.x + d.dx, slot.y};
    dragTo(s, piece, to);
    // With dx 75 the piece must stay 75 px right of the slot's point, neither snapped onto it nor
    // sent back to its start. Checking each drop keeps a failed drag from passing as a wrong
    // verdict.
    EXPECT_EQ(item(s, piece).position(), d.dx == 0 ? slot : to) << piece;
  }
  press(s, "jiangli");
  // back() on an empty log would be undefined, so the test has to stop here first.
  ASSERT_FALSE(log().empty());
  EXPECT_EQ(log().back(), c.verdict);
  // The log may hold other lines too, so the verdicts are counted by name: one press must give
  // exactly one of them.
  EXPECT_EQ(count("dui") + count("cuo"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Members, KindMemberCaseTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace pelmora::test
