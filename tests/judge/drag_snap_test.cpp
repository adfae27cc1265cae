/*
 * Plays pointer drags on a bare board and checks where a released piece comes to rest, at what
 * scale, and that the release ends the drag. Each test opens its own board, on which pieces a1, a2
 * and slots b1, b2 are numbered in the order of the lists passed in. Settings have to be complete
 * before the board is opened, because the logic is built from them then; a drop action is put on
 * the finished logic afterwards. Landing rules and awkward release points are tables, each run
 * through one test body.
 */
#include "judge/drag_snap.h"

#include "judge/board_fixture.h"

namespace pelmora::test {

namespace {

class DragSnapTest : public BoardTest {};

TEST_F(DragSnapTest, ADragKeepsTheGrabOffsetAndDoesNotRaiseThePiece) {
  open({{"mc1", 300, 200}, {"mc2", 600, 200}}, {{"mc1", 300, 800}});
  int before = rt->rootSlot().content()->childIndex(item("a1"));
  // The piece stands at (300, 200), so the grab is 20 right of and 10 above its registration
  // point. That offset is kept, and a release at (1000, 500) leaves the piece at (980, 510).
  drag(Point{320, 190}, Point{1000, 500});
  EXPECT_EQ(item("a1").position(), (Point{980, 510}));
  EXPECT_EQ(rt->rootSlot().content()->childIndex(item("a1")), before);
}

// The piece is grabbed at its own position, so release is also where it would lie if no slot took
// it; expected differs from it when a slot did.
struct DropCase {
  const char* name;
  std::vector<Item> slots;
  Point release;
  HitTest dropTest;
  std::optional<double> snapScale;
  Point expected;
  double expectedScale;
};

// Boxes are 100 wide and reach 50 from their centres, so two on one line overlap when their
// centres are less than 100 apart. Slots are tried in ascending order from wherever the piece now
// lies: from 790 it goes to 800, is then 90 from the slot at 890, and so ends at 980. From 570 it
// goes to 500, which is 140 from the slot at 640, and stays. Under the point test a piece at 745
// reaches 795 and misses 800, while one at 755 reaches 805.
const DropCase kDrops[] = {
    {"away_from_every_slot", {{"mc1", 800, 600}}, {400, 500}, HitTest::Box, std::nullopt, {400, 500}, 1},
    {"partly_outside_the_screen", {{"mc1", 800, 600}}, {-30, 1070}, HitTest::Box, std::nullopt, {-30, 1070}, 1},
    {"onto_a_slot", {{"mc1", 800, 600}}, {850, 560}, HitTest::Box, std::nullopt, {800, 600}, 1},
    {"onto_a_slot_with_a_snap_scale", {{"mc1", 800, 600}}, {850, 560}, HitTest::Box, 0.35, {800, 600}, 0.35},
    // A piece lying on slot n that overlaps slot n+1 moves on, and on.
    {"on_along_slots_that_overlap", {{"mc1", 800, 600}, {"mc1", 890, 600}, {"mc1", 980, 600}}, {790, 600}, HitTest::Box,
     std::nullopt, {980, 600}, 1},
    // Released over slots 2 and 5; lying on 2 it no longer reaches 5.
    {"over_two_slots_stays_on_the_lower",
     {{"mc1", 200, 600}, {"mc1", 500, 600}, {"mc1", 1200, 600}, {"mc1", 1500, 600}, {"mc1", 640, 600}},
     {570, 600}, HitTest::Box, std::nullopt, {500, 600}, 1},
    // Covering most of a slot but not its registration point.
    {"point_test_misses_the_registration_point", {{"mc1", 800, 600}}, {745, 600}, HitTest::Point, std::nullopt, {745, 600}, 1},
    {"box_test_takes_the_same_release", {{"mc1", 800, 600}}, {745, 600}, HitTest::Box, std::nullopt, {800, 600}, 1},
    {"point_test_covers_the_registration_point", {{"mc1", 800, 600}}, {755, 600}, HitTest::Point, std::nullopt, {800, 600}, 1},
};

class SnapOnOverlapTest : public DragSnapTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(SnapOnOverlapTest, TheReleasedPieceLandsAsItsSlotsSay) {
  const DropCase& c = GetParam();
  DragSettings settings;
  settings.dropTest = c.dropTest;
  settings.snapScale = c.snapScale;
  // The piece is of kind 2 and the slots of kind 1, so these landings also show that snapping on
  // overlap pays no heed to kind.
  open({{"mc2", 300, 200}}, c.slots, settings);
  drag("a1", c.release);
  EXPECT_EQ(item("a1").position(), c.expected);
  EXPECT_DOUBLE_EQ(item("a1").scaleX(), c.expectedScale);
  EXPECT_DOUBLE_EQ(item("a1").scaleY(), c.expectedScale);
  EXPECT_EQ(rt->dragging(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Drops, SnapOnOverlapTest, ::testing::ValuesIn(kDrops),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragSnapTest, SlotsAreTransparentUnlessVisibleAndAreTestedAllTheSame) {
  open({{"mc1", 300, 200}}, {{"mc1", 800, 600}});
  EXPECT_EQ(item("b1").alpha(), 0);
  drag("a1", {830, 620});
  EXPECT_EQ(item("a1").position(), (Point{800, 600}));

  DragSettings visible;
  visible.visibleSlots = true;
  // Opening again replaces the runtime, so clips of the first board are gone and b1 has to be
  // looked up anew.
  open({{"mc1", 300, 200}}, {{"mc1", 800, 600}}, visible);
  EXPECT_EQ(item("b1").alpha(), 1);
}

TEST_F(DragSnapTest, SnapByKindMovesOnlyOntoACoveredSlotOfTheSameKind) {
  open({{"mc2", 300, 200}}, {{"mc3", 800, 600}, {"mb2", 1200, 600}});
  // Set after open, which builds the logic that holds it.
  logic().drag.dropAction = [this](Clip& p) { logic().drag.snapByKind(p); };
  drag("a1", {800, 600});
  EXPECT_EQ(item("a1").position(), (Point{800, 600}));   // exactly where released: the slot is of kind 3
  // The piece now spans 1110 to 1210 by 530 to 630 and covers the slot's point (1200, 600). Their
  // symbols differ, but both are of kind 2.
  drag("a1", {1160, 580});
  EXPECT_EQ(item("a1").position(), (Point{1200, 600}));
  drag("a1", {1300, 600});                                // covers part of the slot, not its point
  EXPECT_EQ(item("a1").position(), (Point{1300, 600}));
}

TEST_F(DragSnapTest, PiecesStayDraggableAfterTheySnapped) {
  open({{"mc1", 300, 200}}, {{"mc1", 800, 600}});
  drag("a1", {800, 600});
  drag("a1", {500, 400});
  EXPECT_EQ(item("a1").position(), (Point{500, 400}));
}

TEST_F(DragSnapTest, GoHomeSetsTheRestartScaleOnEveryPieceDraggedOrNot) {
  DragSettings settings;
  settings.snapScale = 0.45;
  settings.restartScale = 0.72;
  open({{"mc1", 300, 200}, {"mc2", 600, 200}}, {{"mc1", 800, 600}}, settings);
  drag("a1", {800, 600});
  drag("a1", {1000, 300});
  EXPECT_DOUBLE_EQ(item("a1").scaleX(), 0.45);   // kept when dragged off again
  // a2 was never dragged and still has its first scale, so 0.72 on it shows that going home does
  // not depend on a piece having moved.
  logic().drag.goHome();
  for (const char* p : {"a1", "a2"}) {
    EXPECT_DOUBLE_EQ(item(p).scaleX(), 0.72) << p;
    EXPECT_DOUBLE_EQ(item(p).scaleY(), 0.72) << p;
  }
  EXPECT_EQ(item("a1").position(), (Point{300, 200}));
  EXPECT_EQ(item("a2").position(), (Point{600, 200}));
  EXPECT_EQ(item("b1").position(), (Point{800, 600}));
}

struct ReleaseCase {
  const char* name;
  Point release;
};

// Pieces are placed in order and a drag does not raise them, so a2 lies above a1 and is what the
// pointer meets at the first release point.
const ReleaseCase kReleases[] = {
    {"over_a_piece_that_lies_above", {600, 200}},
    {"over_a_slot", {1400, 600}},
    {"outside_the_stage", {2500, -300}},
};

class DragNeverStuckTest : public DragSnapTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(DragNeverStuckTest, TheReleaseEndsTheDragWhereverItHappens) {
  open({{"mc1", 300, 200}, {"mc2", 600, 200}}, {{"mc3", 1400, 600}});
  drag("a1", GetParam().release);
  EXPECT_EQ(rt->dragging(), nullptr);
  Point left = item("a1").position();
  // A drag that was still live would pull the piece along with this move.
  rt->move({100, 900});
  EXPECT_EQ(item("a1").position(), left);
  // The piece it was released over is left alone.
  EXPECT_EQ(item("a2").position(), (Point{600, 200}));
}

INSTANTIATE_TEST_SUITE_P(Releases, DragNeverStuckTest, ::testing::ValuesIn(kReleases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace pelmora::test
