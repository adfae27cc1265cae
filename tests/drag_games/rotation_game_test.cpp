// The rotation games played on their screens: pieces turned by double
// clicks, dragged and, on the snap screens, snapped by kind; restart
// brings them home unturned. The geometry the screens never come to
// (long pieces, slots close together) on small boards.
#include "drag_games/rotation_game.h"

#include <cmath>

#include "drag_games/drag_game_app.h"
#include "drag_games/small_board.h"
#include "judge/kind_num.h"

namespace pelmora {
void PrintTo(const RotationMember& m, std::ostream* os) { *os << "run " << m.run << " " << m.screen; }
}  // namespace pelmora

namespace pelmora::test {

namespace {

std::vector<RotationMember> rows() { return {rotationMembers().begin(), rotationMembers().end()}; }
std::string rowName(const ::testing::TestParamInfo<RotationMember>& info) {
  return "run" + std::to_string(info.param.run) + "_" + std::string(info.param.screen);
}

// An angle as the display keeps it, in (-180, 180].
double normal(double degrees) {
  double r = std::fmod(degrees, 360.0);
  if (r > 180) r -= 360;
  if (r <= -180) r += 360;
  return r;
}

class RotationPlayTest : public DragGameApp, public ::testing::WithParamInterface<RotationMember> {};

TEST_P(RotationPlayTest, PlayedAsAChildWould) {
  const RotationMember& m = GetParam();
  Screen* s = open(m.run, std::string(m.screen));
  ASSERT_NE(s, nullptr);
  ASSERT_NE(dynamic_cast<RotationGame*>(s->logic()), nullptr);
  const auto homes = positions(s, "a", m.pieces);
  for (int n = 1; n <= m.slots; ++n) EXPECT_EQ(item(s, "b" + std::to_string(n)).alpha(), 0);

  press(s, "jiangli");
  EXPECT_EQ(count("dui") + count("cuo"), 0u);
  EXPECT_EQ(feedbackSlotOn(s), nullptr);

  std::vector<bool> taken(static_cast<size_t>(m.slots) + 1, false);
  for (int k = 1; k <= m.pieces; ++k) {
    const std::string piece = "a" + std::to_string(k);
    doubleClick(s, piece);
    EXPECT_NEAR(item(s, piece).rotation(), normal(m.rotationStep), 1e-9) << piece;
    // Onto a free slot of its kind, let go a little beside its point.
    int slot = 0;
    for (int n = 1; n <= m.slots && !slot; ++n)
      if (!taken[static_cast<size_t>(n)] && kindNum(item(s, "b" + std::to_string(n))) == kindNum(item(s, piece))) slot = n;
    if (slot) taken[static_cast<size_t>(slot)] = true;
    const Point target = slot ? item(s, "b" + std::to_string(slot)).position() : Point{960, 500};
    const Point at{target.x + 20, target.y + 15};
    drop(s, piece, at);
    const bool snaps = m.drop == RotationDrop::SnapByKind && slot;
    EXPECT_EQ(item(s, piece).position(), snaps ? target : at) << piece;
    EXPECT_NEAR(item(s, piece).rotation(), normal(m.rotationStep), 1e-9) << piece << " turned by its drop";
  }

  const int clicks = clicksPlaying();
  press(s, "fanhui");
  EXPECT_EQ(clicksPlaying(), clicks + 1);
  EXPECT_EQ(positions(s, "a", m.pieces), homes);
  for (int k = 1; k <= m.pieces; ++k) EXPECT_EQ(item(s, "a" + std::to_string(k)).rotation(), 0);
  for (int n = 1; n <= m.slots; ++n) EXPECT_EQ(item(s, "b" + std::to_string(n)).alpha(), 0);
  expectBackLeavesNothing(s);
}

INSTANTIATE_TEST_SUITE_P(Rows, RotationPlayTest, ::testing::ValuesIn(rows()), rowName);

struct TurnCase {
  int run;
  const char* screen;
  int doubleClicks;
  double angle;
};

class RotationTurnTest : public DragGameApp, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(RotationTurnTest, DoubleClicksAddUp) {
  const TurnCase c = GetParam();
  Screen* s = open(c.run, c.screen);
  ASSERT_NE(s, nullptr);
  const Point home = item(s, "a2").position();
  for (int i = 0; i < c.doubleClicks; ++i) {
    doubleClick(s, "a2");
    advance(600);
  }
  EXPECT_NEAR(item(s, "a2").rotation(), c.angle, 1e-9);
  EXPECT_EQ(item(s, "a2").position(), home);
}

INSTANTIATE_TEST_SUITE_P(Turns, RotationTurnTest,
                         ::testing::Values(TurnCase{17, "game1", 4, 0}, TurnCase{17, "game3", 1, 90},
                                           TurnCase{23, "game3", 1, -60}, TurnCase{23, "game3", 6, 0},
                                           TurnCase{19, "baobao", 12, 0}, TurnCase{22, "baobao", 5, 150},
                                           TurnCase{23, "game2", 3, 45}, TurnCase{23, "game2", 24, 0}));

TEST_F(DragGameApp, TheFourthExerciseRaisesThePressedPieceAndItsLastSlotsAreCrossed) {
  Screen* s = open(17, "baobao");
  ASSERT_NE(s, nullptr);
  Clip& root = s->root();
  EXPECT_EQ(kindNum(item(s, "b3")), 2);
  EXPECT_EQ(kindNum(item(s, "b4")), 1);
  doubleClick(s, "a1");
  EXPECT_EQ(root.childAt(root.numChildren() - 1), &item(s, "a1"));
  EXPECT_NEAR(item(s, "a1").rotation(), 90, 1e-9);
  drop(s, "a2", {600, 700});
  EXPECT_EQ(root.childAt(root.numChildren() - 1), &item(s, "a2"));
  press(s, "fanhui");
  EXPECT_EQ(root.childAt(root.numChildren() - 1), &item(s, "a2")) << "restart leaves the stacking order";
}

TEST_F(DragGameApp, TwoPiecesOfOneKindShareASlot) {
  Screen* s = open(17, "game1");
  ASSERT_NE(s, nullptr);
  const Point slot = item(s, "b1").position();
  drop(s, "a1", {slot.x + 10, slot.y});
  drop(s, "a3", {slot.x - 10, slot.y});
  EXPECT_EQ(item(s, "a1").position(), slot);
  EXPECT_EQ(item(s, "a3").position(), slot);
}

// One long piece of kind 1 (of another family, md1) and slots of kinds 2 and 1 close together.
class RotationBoard : public SmallBoard {
 protected:
  void SetUp() override {
    open({{"b1", 60, 60, 480, 520, "mc2"}, {"b2", 60, 60, 520, 480, "mc1"}, {"a1", 200, 40, 300, 300, "md1"}},
         [](Screen& s) {
           static const RotationMember row{17, "game1", 1, 2, 90, RotationDrop::SnapByKind, false};
           return std::make_unique<RotationGame>(s, row.run, ScreenKind::Game1, row);
         });
  }
};

// A double click is two presses and two releases; the turn comes after the
// second release's snap test, and the turned piece is tested at its next release.
TEST_F(RotationBoard, ATurnComesAfterTheReleasesAndCountsAtTheNextOne) {
  drop("a1", {520, 400});
  ASSERT_EQ(item("a1").position(), (Point{520, 400})) << "the slot's point lies outside the piece as it stands";
  rt->advance(600);   // the drop was a click of its own
  for (int k = 0; k < 2; ++k) {
    rt->press({520, 400});
    rt->release({520, 400});
  }
  EXPECT_NEAR(item("a1").rotation(), 90, 1e-9);
  EXPECT_EQ(item("a1").position(), (Point{520, 400}));
  rt->advance(600);
  rt->press({520, 400});
  rt->release({520, 400});
  EXPECT_EQ(item("a1").position(), (Point{520, 480})) << "turned, its box holds the point of b2";
  EXPECT_NEAR(item("a1").rotation(), 90, 1e-9);
}

TEST_F(RotationBoard, APieceOverSlotsOfTwoKindsTakesOnlyItsOwn) {
  item("a1").setRotation(90);
  drop("a1", {500, 500});
  // Both points lie in the turned box; only b2 is of kind 1.
  EXPECT_EQ(item("a1").position(), (Point{520, 480}));
}

}  // namespace

}  // namespace pelmora::test
