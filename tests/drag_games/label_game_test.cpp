// The label games played on their screens: pieces let go over slots that
// then show them, boards judged by the labels of the clips they read.
#include "drag_games/label_game.h"

#include "drag_games/drag_game_app.h"
#include "drag_games/small_board.h"

namespace pelmora::test {

namespace {

// Frame 1 of a slot is its empty picture and frame k + 1 shows piece k, which is why the lookup
// takes one off the frame number: "dui" on frame 4 means that a3 belongs there. The lookup reads
// labels alone, so it gives the same answer before and after drops.
class LabelApp : public DragGameApp {
 protected:
  // The piece whose frame a slot labels "dui".
  int rightPiece(Screen* s, int slot) { return item(s, "b" + std::to_string(slot)).frameOfLabel("dui") - 1; }
  // Aims at the slot's registration point, since a slot switches when the piece let go holds that
  // point.
  void dropOnSlot(Screen* s, int piece, int slot) { drop(s, "a" + std::to_string(piece), item(s, "b" + std::to_string(slot)).position()); }
  // Frames of b1 to b6 in order; six ones mean an untouched or restarted board.
  std::vector<int> slotFrames(Screen* s) {
    std::vector<int> out;
    for (int i = 1; i <= 6; ++i) out.push_back(item(s, "b" + std::to_string(i)).currentFrame());
    return out;
  }
};

TEST_F(LabelApp, SlotFramesPlayedAsAChildWould) {
  Screen* s = open(9, "game2");
  ASSERT_NE(s, nullptr);
  ASSERT_NE(dynamic_cast<LabelGame*>(s->logic()), nullptr);
  const auto homes = positions(s, "a", 6);
  for (int slot = 1; slot <= 6; ++slot) {
    const int piece = rightPiece(s, slot);
    dropOnSlot(s, piece, slot);
    // Piece 3 must leave its slot on frame 4, and the piece itself goes out of sight because the
    // slot now draws it.
    EXPECT_EQ(item(s, "b" + std::to_string(slot)).currentFrame(), piece + 1);
    EXPECT_FALSE(item(s, "a" + std::to_string(piece)).visible());
  }
  press(s, "jiangli");
  EXPECT_EQ(log().back(), "dui");
  waitForFeedbackEnd(s);
  const int clicks = clicksPlaying();
  press(s, "fanhui");
  EXPECT_EQ(clicksPlaying(), clicks + 1);
  EXPECT_EQ(slotFrames(s), std::vector<int>(6, 1));
  EXPECT_EQ(positions(s, "a", 6), homes);
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(item(s, "a" + std::to_string(k)).visible());

  // Every slot but one right; the last takes the piece of the first.
  for (int slot = 1; slot <= 5; ++slot) dropOnSlot(s, rightPiece(s, slot), slot);
  // b1 gets a second picture and b6 stays on frame 1, so the board has to be judged wrong.
  dropOnSlot(s, rightPiece(s, 6), 1);
  press(s, "jiangli");
  EXPECT_EQ(log().back(), "cuo");
  // One verdict for each of the two presses of jiangli so far: a dui, then a cuo.
  EXPECT_EQ(count("dui") + count("cuo"), 2u);
  waitForFeedbackEnd(s);
  press(s, "fanhui");
  EXPECT_EQ(slotFrames(s), std::vector<int>(6, 1));
  expectBackLeavesNothing(s);
}

TEST_F(LabelApp, APieceOverAFilledSlotReplacesItsPictureAndTheEarlierOneStaysHidden) {
  Screen* s = open(9, "game2");
  ASSERT_NE(s, nullptr);
  dropOnSlot(s, 1, 2);
  dropOnSlot(s, 4, 2);
  EXPECT_EQ(item(s, "b2").currentFrame(), 5);
  EXPECT_FALSE(item(s, "a1").visible());
  EXPECT_FALSE(item(s, "a4").visible());
}

TEST_F(LabelApp, APieceBetweenSlotsStaysInViewAndCanBeDraggedAgain) {
  Screen* s = open(9, "game2");
  ASSERT_NE(s, nullptr);
  Rect b1 = item(s, "b1").bounds(), b2 = item(s, "b2").bounds();
  // Halfway across the gap: facing edges at 300 and 340 would give x = 320, which lies in neither
  // slot.
  const Point between{(b1.right() + b2.left()) / 2, b1.centre().y};
  drop(s, "a1", between);
  EXPECT_TRUE(item(s, "a1").visible());
  EXPECT_EQ(item(s, "a1").position(), between);
  EXPECT_EQ(slotFrames(s), std::vector<int>(6, 1));
  dropOnSlot(s, 1, 3);
  EXPECT_EQ(item(s, "b3").currentFrame(), 2);
}

TEST_F(LabelApp, ARightBoardIsRightAgainAfterTheFeedbackAndOneEmptySlotIsWrong) {
  Screen* s = open(9, "game2");
  ASSERT_NE(s, nullptr);
  // b6 is left on frame 1, enough to make the verdict wrong with five slots right.
  for (int slot = 1; slot <= 5; ++slot) dropOnSlot(s, rightPiece(s, slot), slot);
  press(s, "jiangli");
  EXPECT_EQ(log().back(), "cuo");
  waitForFeedbackEnd(s);
  dropOnSlot(s, rightPiece(s, 6), 6);
  press(s, "jiangli");
  EXPECT_EQ(log().back(), "dui");
  waitForFeedbackEnd(s);
  press(s, "jiangli");
  EXPECT_EQ(log().back(), "dui");
  EXPECT_EQ(count("dui"), 2u);
}

// The verdict rests on what b1..b6 show; nothing the child does reaches them.
TEST_F(LabelApp, FreePiecesNeverChangeTheVerdict) {
  Screen* s = open(24, "game1");
  ASSERT_NE(s, nullptr);
  ASSERT_NE(dynamic_cast<LabelGame*>(s->logic()), nullptr);
  const auto homes = positions(s, "a", 12);
  // Judged before a piece has moved: the slots already rest on frames labelled "dui".
  press(s, "jiangli");
  EXPECT_EQ(log().back(), "dui");
  waitForFeedbackEnd(s);
  for (int k = 1; k <= 12; ++k) {
    // Twelve pieces wrap round six slots: k = 6 goes to b6, k = 7 to b1 again. Each must stay
    // exactly where it is let go.
    const Point to = item(s, "b" + std::to_string((k - 1) % 6 + 1)).position();
    drop(s, "a" + std::to_string(k), to);
    EXPECT_EQ(item(s, "a" + std::to_string(k)).position(), to);
  }
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(item(s, "b" + std::to_string(i)).currentLabel(), "dui");
  press(s, "jiangli");
  EXPECT_EQ(log().back(), "dui");
  press(s, "fanhui");
  EXPECT_EQ(positions(s, "a", 12), homes);
  // Restart arms the judge even while the feedback plays.
  press(s, "jiangli");
  EXPECT_EQ(count("dui"), 3u);
  expectBackLeavesNothing(s);
}

// Two slots closer together than a piece is wide.
class SlotSwitchBoard : public SmallBoard {};

TEST_F(SlotSwitchBoard, APieceOverTwoSlotPointsSwitchesBoth) {
  // b1 and b2 stand 60 px apart and a2 is 120 wide, so at x = 430 it spans 370 to 490 and holds
  // both 400 and 460, while b3 at 800 is out of reach. a1 at 620 spans 590 to 650 and holds none.
  open({{"b1", 100, 100, 400, 400, "", 3}, {"b2", 100, 100, 460, 400, "", 3}, {"b3", 100, 100, 800, 400, "", 3},
        {"a1", 60, 60, 200, 200}, {"a2", 120, 120, 200, 600}},
       [](Screen& s) {
         // Static, so that the row outlives the lambda that builds the game from it.
         static const LabelMember row{9, "game2", 2, 3, true, RearmPolicy::AfterFeedback};
         return std::make_unique<LabelGame>(s, row.run, ScreenKind::Game2, row);
       });
  drop("a2", {430, 400});
  EXPECT_EQ(item("b1").currentFrame(), 3);
  EXPECT_EQ(item("b2").currentFrame(), 3);
  EXPECT_EQ(item("b3").currentFrame(), 1);
  EXPECT_FALSE(item("a2").visible());
  // A piece that holds no slot's point switches nothing and stays in view.
  drop("a1", {620, 400});
  EXPECT_TRUE(item("a1").visible());
  EXPECT_EQ(item("b3").currentFrame(), 1);
}

}  // namespace

}  // namespace pelmora::test
