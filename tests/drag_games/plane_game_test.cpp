// The plane game played on its screen: number pieces boarded by kind,
// full planes taking off, restart and next parking them all again.
#include "drag_games/plane_game.h"

#include "drag_games/drag_game_app.h"
#include "judge/kind_num.h"
#include "tables/lesson_runs.h"

namespace pelmora::test {

namespace {

// Each seat exists twice under one name: on the screen, where pieces are dropped, and inside its
// plane, where the passenger appears. item() reads the first and passenger() the second; b1 and c1
// belong to plane1.
class PlaneApp : public DragGameApp {
 protected:
  // A failed assertion here keeps the test body from running, so the tests use s without a check
  // of their own. homes is read before a piece moves.
  void SetUp() override {
    DragGameApp::SetUp();
    s = open(row.run, std::string(row.screen));
    ASSERT_NE(s, nullptr);
    ASSERT_NE(dynamic_cast<PlaneGame*>(s->logic()), nullptr);
    homes = positions(s, "a", row.pieces);
  }
  Clip& plane(int i) { return item(s, "plane" + std::to_string(i)); }
  // Takes the plane's number from what follows the first letter: "c3" gives 3, and c3 is then
  // looked up inside plane3.
  Clip& passenger(const std::string& seat) { return *plane(std::stoi(seat.substr(1))).findAs<Clip>(seat); }
  void board(const std::string& piece, const std::string& seat) { drop(s, piece, item(s, seat).position()); }
  // An empty seat is visible but has alpha 0, while a filled one is not visible at all, so both
  // are checked.
  void expectParkedAndEmpty() {
    for (int i = 1; i <= row.planes; ++i) {
      EXPECT_EQ(plane(i).currentFrame(), 1);
      EXPECT_FALSE(plane(i).isPlaying());
      for (const char* seats : {"b", "c"}) {
        const std::string seat = seats + std::to_string(i);
        EXPECT_FALSE(passenger(seat).visible()) << seat;
        EXPECT_TRUE(item(s, seat).visible()) << seat;
        EXPECT_EQ(item(s, seat).alpha(), 0) << seat;
      }
    }
    EXPECT_EQ(positions(s, "a", row.pieces), homes);
    for (int k = 1; k <= row.pieces; ++k) EXPECT_TRUE(item(s, "a" + std::to_string(k)).visible());
  }

  const PlaneMember& row = planeMembers()[0];
  Screen* s = nullptr;
  std::vector<Point> homes;
};

TEST_F(PlaneApp, PlayedAsAChildWould) {
  expectParkedAndEmpty();
  // This screen gives no verdict: the press logs neither dui nor cuo and shows no feedback.
  press(s, "jiangli");
  EXPECT_EQ(count("dui") + count("cuo"), 0u);
  EXPECT_EQ(feedbackSlotOn(s), nullptr);

  // One longer than the number of pieces, so that piece k has index k; index 0 is never set.
  std::vector<bool> used(static_cast<size_t>(row.pieces) + 1, false);
  for (int i = 1; i <= row.planes; ++i) {
    for (const char* seats : {"b", "c"}) {
      const std::string seat = seats + std::to_string(i);
      int piece = 0;
      for (int k = 1; k <= row.pieces && !piece; ++k)
        if (!used[static_cast<size_t>(k)] && kindNum(item(s, "a" + std::to_string(k))) == kindNum(item(s, seat))) piece = k;
      ASSERT_GT(piece, 0) << "no piece for " << seat;
      used[static_cast<size_t>(piece)] = true;
      // Reached before the b seat and again before the c seat, so a plane with one passenger must
      // still stand.
      EXPECT_FALSE(plane(i).isPlaying()) << "plane" << i << " left before it was full";
      board("a" + std::to_string(piece), seat);
      EXPECT_FALSE(item(s, "a" + std::to_string(piece)).visible());
      EXPECT_TRUE(passenger(seat).visible()) << seat;
      EXPECT_FALSE(item(s, seat).visible()) << seat;
    }
    EXPECT_TRUE(plane(i).isPlaying()) << "plane" << i << " did not take off";
  }
  advance(10 * rt->frameMs());
  for (int i = 1; i <= row.planes; ++i) EXPECT_GT(plane(i).currentFrame(), 1);
  // The 1 is index 0, which belongs to no piece.
  EXPECT_EQ(std::count(used.begin(), used.end(), false), 1 + 4) << "four pieces are left over";

  const int clicks = clicksPlaying();
  press(s, "fanhui");
  EXPECT_EQ(clicksPlaying(), clicks + 1);
  expectParkedAndEmpty();
  expectBackLeavesNothing(s);
}

TEST_F(PlaneApp, APlaneWaitsForItsSecondPassenger) {
  board("a1", "b3");   // kind 3
  EXPECT_FALSE(item(s, "a1").visible());
  EXPECT_TRUE(passenger("b3").visible());
  advance(5 * rt->frameMs());
  EXPECT_EQ(plane(3).currentFrame(), 1);
  board("a3", "c3");   // kind 5
  advance(rt->frameMs());
  EXPECT_GT(plane(3).currentFrame(), 1);
}

TEST_F(PlaneApp, AnotherKindSitsOnTheSeatAndCanBeTakenOff) {
  const Point seat = item(s, "b3").position();
  // Let go 25 px right of the seat's point and 20 above it, the piece still snaps onto it, though
  // its kind does not match.
  drop(s, "a2", {seat.x + 25, seat.y - 20});   // kind 4 on a seat of kind 3
  EXPECT_EQ(item(s, "a2").position(), seat);
  EXPECT_TRUE(item(s, "a2").visible());
  EXPECT_FALSE(passenger("b3").visible());
  drop(s, "a2", {960, 520});
  EXPECT_EQ(item(s, "a2").position(), (Point{960, 520}));
}

TEST_F(PlaneApp, ASecondPieceOfTheKindOverAFilledSeatIsHiddenToo) {
  board("a1", "b3");
  // a8 fills no second place: b3 is taken and c3 stays empty, so plane3 does not leave.
  board("a8", "b3");
  EXPECT_FALSE(item(s, "a8").visible());
  EXPECT_EQ(item(s, "a8").position(), item(s, "b3").position());
  EXPECT_EQ(plane(3).currentFrame(), 1);
  EXPECT_FALSE(plane(3).isPlaying());
  EXPECT_FALSE(passenger("c3").visible());
}

TEST_F(PlaneApp, APieceAwayFromEverySeatStaysWhereItIsLetGo) {
  drop(s, "a5", {700, 520});
  EXPECT_EQ(item(s, "a5").position(), (Point{700, 520}));
  EXPECT_TRUE(item(s, "a5").visible());
}

TEST_F(PlaneApp, RestartWhilePlanesFlyParksThemAll) {
  board("a4", "b1");
  board("a6", "c1");
  // plane1 is full and flying while plane3 holds one passenger; restart has to clear both states.
  board("a1", "b3");
  advance(8 * rt->frameMs());
  ASSERT_GT(plane(1).currentFrame(), 1);
  press(s, "fanhui");
  expectParkedAndEmpty();
}

TEST_F(PlaneApp, NextParksTheBoardBeforeTheSecondGameOpens) {
  board("a4", "b1");
  board("a6", "c1");
  advance(4 * rt->frameMs());
  press(s, "_next");
  // s is read while the second game is open and again after _prev, so the first board must be
  // parked both times.
  expectParkedAndEmpty();
  Screen* second = screen(screenPath(row.run, "game2"));
  ASSERT_NE(second, nullptr);
  press(second, "_prev");
  EXPECT_EQ(screen(screenPath(row.run, "game2")), nullptr);
  expectParkedAndEmpty();
}

}  // namespace

}  // namespace pelmora::test
