// The dice game: the face drawn for a draw u, its odds, and the die and the
// tokens played on the screen.
#include "drag_games/dice_game.h"

#include <array>
#include <cmath>

#include "drag_games/drag_game_app.h"

namespace pelmora::test {

namespace {

struct FaceCase {
  double u;
  int face;
};

class DiceFaceTest : public ::testing::TestWithParam<FaceCase> {};

TEST_P(DiceFaceTest, OnePlusFiveURoundedHalfUp) { EXPECT_EQ(diceFace(GetParam().u), GetParam().face); }

// Borders lie where 1 + 5u ends in .5: 0.1 gives 1.5 and so 2, 0.9 gives 5.5 and so 6. The double
// just below 0.1 is the delicate one: computed in doubles as 1 + 5u it comes to exactly 1.5, yet
// the face must be 1.
INSTANTIATE_TEST_SUITE_P(Draws, DiceFaceTest,
                         ::testing::Values(FaceCase{0, 1}, FaceCase{std::nextafter(0.1, 0.0), 1}, FaceCase{0.1, 2},
                                           FaceCase{0.3, 3}, FaceCase{0.5, 4}, FaceCase{0.7, 5},
                                           FaceCase{0.9 - 1e-12, 5}, FaceCase{0.9, 6},
                                           FaceCase{std::nextafter(1.0, 0.0), 6}));

TEST(DiceOddsTest, TheEndFacesComeHalfAsOftenAsTheOthers) {
  constexpr int kDraws = 10000;
  // Indexed by face, leaving 0 unused.
  std::array<int, 7> seen{};
  // Draws sit at the middle of 10000 equal steps, so none lands on a border: 0 to 999 give face 1,
  // 1000 to 2999 face 2.
  for (int i = 0; i < kDraws; ++i) ++seen[static_cast<size_t>(diceFace((i + 0.5) / kDraws))];
  EXPECT_EQ(seen[1], kDraws / 10);
  for (int f = 2; f <= 5; ++f) EXPECT_EQ(seen[static_cast<size_t>(f)], kDraws / 5) << "face " << f;
  EXPECT_EQ(seen[6], kDraws / 10);
}

class DiceApp : public DragGameApp {
 protected:
  void SetUp() override {
    // The base comes first, since open() relies on what it sets up.
    DragGameApp::SetUp();
    s = open(row.run, std::string(row.screen));
    ASSERT_NE(s, nullptr);
    ASSERT_NE(dynamic_cast<DiceGame*>(s->logic()), nullptr);
    // Recorded before a token moves, as the places restart must bring them back to.
    homes = positions(s, "a", row.tokens);
  }
  Clip& die() { return item(s, "shaizi"); }
  bool onAFace() { return die().currentLabel().size() == 2 && die().currentLabel()[0] == 'f'; }

  const DiceMember& row = diceMembers()[0];
  Screen* s = nullptr;
  std::vector<Point> homes;
};

TEST_F(DiceApp, PlayedAsAChildWould) {
  EXPECT_EQ(die().currentFrame(), 1);
  EXPECT_FALSE(die().isPlaying());
  press(s, "jiangli");
  EXPECT_EQ(count("dui") + count("cuo"), 0u);
  EXPECT_EQ(feedbackSlotOn(s), nullptr);

  // A draw of 0.5 gives 1 + 2.5 = 3.5, rounded up to face 4.
  rt->setRandom([] { return 0.5; });
  press(s, "shaizi");
  EXPECT_EQ(die().currentFrame(), 2);
  EXPECT_TRUE(die().isPlaying());
  advance(row.rollMs - 1);
  EXPECT_FALSE(onAFace()) << "the face came early";
  EXPECT_EQ(positions(s, "a", row.tokens), homes) << "rolling moved a token";
  advance(1);
  EXPECT_EQ(die().currentLabel(), "f4");
  EXPECT_FALSE(die().isPlaying());
  // Ten more frames: the die must stay on its face and not play on.
  advance(10 * rt->frameMs());
  EXPECT_EQ(die().currentLabel(), "f4");

  drop(s, "a1", {900, 500});
  drop(s, "a2", {760, 640});
  EXPECT_EQ(item(s, "a1").position(), (Point{900, 500}));
  EXPECT_EQ(item(s, "a2").position(), (Point{760, 640}));
  EXPECT_EQ(die().currentLabel(), "f4") << "dragging changed the die";
  const int clicks = clicksPlaying();
  press(s, "fanhui");
  EXPECT_EQ(clicksPlaying(), clicks + 1);
  EXPECT_EQ(positions(s, "a", row.tokens), homes);
  EXPECT_EQ(die().currentLabel(), "f4") << "restart leaves the die";
  expectBackLeavesNothing(s);
}

TEST_F(DiceApp, RestartDuringARollBringsTheTokensHomeAndTheRollStillEnds) {
  rt->setRandom([] { return 0.95; });
  drop(s, "a1", {900, 500});
  press(s, "shaizi");
  advance(1000);
  press(s, "fanhui");
  EXPECT_EQ(positions(s, "a", row.tokens), homes);
  EXPECT_TRUE(die().isPlaying());
  // Time counts from the press, so restart neither stops nor prolongs the roll; 0.95 gives 5.75
  // and so face 6.
  advance(row.rollMs - 1000);
  EXPECT_EQ(die().currentLabel(), "f6");
}

// A click during a roll starts the roll again: one face, a roll's length after the latest click.
TEST_F(DiceApp, AClickDuringARollStartsItAgain) {
  rt->setRandom([] { return 0.0; });
  press(s, "shaizi");
  advance(1000);
  press(s, "shaizi");
  EXPECT_EQ(die().currentFrame(), 2);
  // This is when the first roll would have ended; the second has 1000 ms left.
  advance(row.rollMs - 1000);
  EXPECT_FALSE(onAFace());
  EXPECT_TRUE(die().isPlaying());
  advance(1000);
  EXPECT_EQ(die().currentLabel(), "f1");
  EXPECT_EQ(rt->counters().timers, menuBaseline.timers) << "no roll is left waiting";
}

TEST_F(DiceApp, BackDuringARollLeavesNothing) {
  press(s, "shaizi");
  // Leaving mid-roll has to drop the pending roll, or the counters would differ from the menu's.
  advance(500);
  expectBackLeavesNothing(s);
}

}  // namespace

}  // namespace pelmora::test
