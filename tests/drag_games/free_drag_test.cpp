// The free-dragging screens played on their screens: pieces moved about,
// snapped on overlap on the two snap pages, and brought home by restart;
// the snowy page's flakes through it all. The chain of snaps over slots
// close together on a small board.
#include "drag_games/free_drag.h"

#include "drag_games/drag_game_app.h"
#include "drag_games/small_board.h"
#include "shell/activity_frame.h"

namespace pelmora {
// gtest finds PrintTo by the argument's namespace, so it stands in pelmora beside the type;
// elsewhere it would be passed over when a failing row is printed.
void PrintTo(const FreeDragMember& m, std::ostream* os) { *os << "run " << m.run << " " << m.screen; }
}  // namespace pelmora

namespace pelmora::test {

namespace {

std::vector<FreeDragMember> rows() {
  std::vector<FreeDragMember> all(freeDragMembers().begin(), freeDragMembers().end());
  all.insert(all.end(), freeDragReuses().begin(), freeDragReuses().end());
  return all;
}
// gtest needs these names unique and made of letters, digits and underscores; run and screen
// together tell rows apart.
std::string rowName(const ::testing::TestParamInfo<FreeDragMember>& info) {
  return "run" + std::to_string(info.param.run) + "_" + std::string(info.param.screen);
}

class FreeDragApp : public DragGameApp {
 protected:
  std::string restartButton(const FreeDragMember& m) { return m.screen == "renzhi2" ? "restart" : "fanhui"; }
  // Child indexes of the pieces a1, a2 and so on in the screen's root, to compare before and after
  // a drag.
  std::vector<int> stacking(Screen* s, int pieces) {
    std::vector<int> out;
    for (int k = 1; k <= pieces; ++k) out.push_back(s->root().childIndex(item(s, "a" + std::to_string(k))));
    return out;
  }
};

class FreeDragPlayTest : public FreeDragApp, public ::testing::WithParamInterface<FreeDragMember> {};

TEST_P(FreeDragPlayTest, PlayedAsAChildWould) {
  const FreeDragMember& m = GetParam();
  Screen* s = open(m.run, std::string(m.screen));
  ASSERT_NE(s, nullptr);
  ASSERT_NE(dynamic_cast<FreeDrag*>(s->logic()), nullptr);
  const auto homes = positions(s, "a", m.pieces);
  const auto order = stacking(s, m.pieces);
  // Holds in both directions: slots are fully transparent on the rows that say so and not on the
  // others.
  for (int n = 1; n <= m.slots; ++n) EXPECT_EQ(item(s, "b" + std::to_string(n)).alpha() == 0, m.transparentSlots);
  if (hasJudgeButton(*kindOfScreen(m.screen))) {
    press(s, "jiangli");
    EXPECT_EQ(count("dui") + count("cuo"), 0u);
    EXPECT_EQ(feedbackSlotOn(s), nullptr);
  }

  for (int k = 1; k <= m.pieces; ++k) {
    const std::string piece = "a" + std::to_string(k);
    // With slots the pieces take them in turn: with four, piece 5 goes to b1. Without slots they
    // are spread out, piece 1 at (260, 520) and piece 7 at (620, 530).
    const Point slot = m.slots ? item(s, "b" + std::to_string((k - 1) % m.slots + 1)).position()
                               : Point{260.0 + 60 * ((k - 1) % 25), 520.0 + 10 * ((k - 1) % 5)};
    // Let go off centre, so that a snapped piece and one left where it fell end at different
    // points.
    const Point at{slot.x + 20, slot.y + 15};
    drop(s, piece, at);
    EXPECT_EQ(item(s, piece).position(), m.drop == FreeDrop::SnapOnOverlap ? slot : at) << piece;
  }
  EXPECT_EQ(stacking(s, m.pieces), order) << "a dragged piece keeps its place in the stack";

  const int clicks = clicksPlaying();
  press(s, restartButton(m));
  EXPECT_EQ(positions(s, "a", m.pieces), homes);
  // On run 14's renzhi2 restart makes no click sound, so the count stays.
  const bool clicked = !(m.run == 14 && m.screen == "renzhi2");
  EXPECT_EQ(clicksPlaying(), clicks + (clicked ? 1 : 0));
  expectBackLeavesNothing(s);
}

INSTANTIATE_TEST_SUITE_P(Rows, FreeDragPlayTest, ::testing::ValuesIn(rows()), rowName);

TEST_F(FreeDragApp, AllThreeFriendsFitOnOneLilyPad) {
  Screen* s = open(14, "renzhi2");
  ASSERT_NE(s, nullptr);
  const Point pad = item(s, "b4").position();
  for (const char* piece : {"a1", "a2", "a3"}) {
    // Pieces already on the pad must not keep the next one from snapping to it.
    drop(s, piece, {pad.x - 15, pad.y + 10});
    EXPECT_EQ(item(s, piece).position(), pad) << piece;
  }
}

TEST_F(FreeDragApp, RestartAfterTheNextPageHasBeenOpenedAndClosed) {
  Screen* s = open(3, "renzhi1");
  ASSERT_NE(s, nullptr);
  const Point home = item(s, "a2").position();
  const Point house = item(s, "b3").position();
  drop(s, "a2", house);
  press(s, "_next");
  // The first page stays live meanwhile, so s remains usable here and after the second is closed.
  Screen* second = screen(s->folder() + "/renzhi2");
  ASSERT_NE(second, nullptr);
  press(second, "_prev");
  EXPECT_EQ(screen(s->folder() + "/renzhi2"), nullptr);
  EXPECT_EQ(item(s, "a2").position(), house) << "the page shows again as it was left";
  press(s, "fanhui");
  EXPECT_EQ(item(s, "a2").position(), home);
}

TEST_F(FreeDragApp, SnowKeepsFallingWhilePiecesAreDraggedAndAfterRestart) {
  Screen* s = open(5, "renzhi1");
  ASSERT_NE(s, nullptr);
  auto& page = dynamic_cast<FreeDrag&>(*s->logic());
  advance(500);
  const size_t made = page.snow().flakes().size();
  // The last flake in the list is held across the drag and restart, to see that the same one goes
  // on falling.
  ClipRef flake = page.snow().flakes().back();
  const double y = flake->y();
  const Point home = item(s, "a1").position();
  drop(s, "a1", {960, 500});
  EXPECT_EQ(item(s, "a1").position(), (Point{960, 500}));
  press(s, "fanhui");
  EXPECT_EQ(item(s, "a1").position(), home);
  advance(500);
  EXPECT_GT(page.snow().flakes().size(), made);
  EXPECT_GT(flake->y(), y);
  // The snow layer sits at index 10 with the pieces above it, also after a drag and a restart.
  EXPECT_EQ(s->root().childIndex(*page.snow().layer()), 10);
  for (int k = 1; k <= 5; ++k) EXPECT_GT(s->root().childIndex(item(s, "a" + std::to_string(k))), 10);
}

TEST_F(FreeDragApp, TheFishPondHoldsItsFirstFrame) {
  Screen* s = open(18, "game3");
  ASSERT_NE(s, nullptr);
  // A single-frame timeline would hold its first frame whatever the code did.
  ASSERT_GT(s->root().totalFrames(), 1);
  advance(10 * rt->frameMs());
  EXPECT_EQ(s->root().currentFrame(), 1);
  EXPECT_FALSE(s->root().isPlaying());
}

// Its pieces cannot be turned; restart would still turn back one placed turned.
class FarmTest : public FreeDragApp, public ::testing::WithParamInterface<int> {};

TEST_P(FarmTest, RestartsPiecesUnturnedAndItsSparePicturesStayTransparent) {
  Screen* s = open(GetParam(), "baobao");
  ASSERT_NE(s, nullptr);
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(item(s, "b" + std::to_string(n)).alpha(), 0);
  doubleClick(s, "a1");
  EXPECT_EQ(item(s, "a1").rotation(), 0) << "no piece turns on a double click";
  // Turned directly, since a double click does not do it, to prove that restart resets rotation.
  item(s, "a3").setRotation(30);
  press(s, "fanhui");
  EXPECT_EQ(item(s, "a3").rotation(), 0);
}

// Run 13 plays as run 23.
INSTANTIATE_TEST_SUITE_P(Runs, FarmTest, ::testing::Values(23, 13));

// Slots b1 and b3 side by side; a piece let go over both.
struct ChainCase {
  const char* name;
  double b3x;      // where b3 stands; b1 is at x 400
  double dropX;
  double endX;     // where the piece comes to rest
};

class OverlapChainTest : public SmallBoard, public ::testing::WithParamInterface<ChainCase> {};

// Boxes are 100 wide, so two overlap when their centres are less than 100 apart. Dropped at 440,
// the piece snaps to b1 at 400, still reaches b3 at 480 and moves on. Dropped at 470 with b3 at
// 520, it snaps to 400 and is then 120 away, so it stays, though it touched b3 when let go.
TEST_P(OverlapChainTest, SlotsInNumberOrderEachFromWhereThePieceNowLies) {
  const ChainCase c = GetParam();
  open({{"b1", 100, 100, 400, 400}, {"b2", 100, 100, 900, 800}, {"b3", 100, 100, c.b3x, 400}, {"a1", 100, 100, 200, 200}},
       [](Screen& s) {
         // Static, so the row outlives the call that builds the logic from it.
         static const FreeDragMember row{3, "renzhi1", 1, 3, FreeDrop::SnapOnOverlap, false, false, false, std::nullopt};
         return std::make_unique<FreeDrag>(s, row.run, ScreenKind::FirstTeaching, row);
       });
  drop("a1", {c.dropX, 400});
  EXPECT_EQ(item("a1").position(), (Point{c.endX, 400}));
}

INSTANTIATE_TEST_SUITE_P(Cases, OverlapChainTest,
                         ::testing::Values(ChainCase{"b3_still_overlaps_from_b1", 480, 440, 480},
                                           ChainCase{"b3_left_behind_from_b1", 520, 470, 400}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace pelmora::test
