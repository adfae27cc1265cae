// Every screen of this folder's tables and its screen file agree: the file
// holds the instances the row names and no more, anything a child drags is
// large enough to grab (and turns about its centre), what a piece is
// dropped on lies beneath the pieces, resting clips hold frame 1, and the
// labels the rules read are where the rules look.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/app.h"
#include "drag_games/dice_game.h"
#include "drag_games/free_drag.h"
#include "drag_games/label_game.h"
#include "drag_games/plane_game.h"
#include "drag_games/rotation_game.h"
#include "drag_games/tool_game.h"
#include "drag_games/zone_game.h"
#include "judge/kind_num.h"
#include "package/screen_file.h"
#include "scene/pictures.h"
#include "support/app_fixture.h"
#include "tables/lesson_runs.h"

namespace pelmora::test {

namespace {

// What a screen file must hold for its row.
struct Expect;
// Declared ahead so that GoogleTest finds it for Expect and names the row in a failed test, where
// it would otherwise print raw bytes.
void PrintTo(const Expect& e, std::ostream* os);

// One row's demands, in the same shape for every game; an empty list asks for nothing. The order
// of the fields matters, as the rows below are filled in by position.
struct Expect {
  int run;
  std::string screen;
  std::vector<std::string> dragged;   // each at least 110 px both ways
  std::vector<std::string> beneath;   // placed below every dragged instance
  std::vector<std::string> resting;   // clips of several frames that hold frame 1
  std::vector<std::string> labelled;  // clips with one "dui" frame and its next frame labelled otherwise
  std::vector<std::string> absent;    // one past the row's last piece or slot
  bool centred = false;               // dragged things turn about their registration point
};

void PrintTo(const Expect& e, std::ostream* os) { *os << "run " << e.run << " " << e.screen; }

// Both ends count: "b", 1, 3 gives b1, b2, b3. With to below from the list is empty, so a row with
// no slots asks for none.
std::vector<std::string> named(const std::string& prefix, int from, int to) {
  std::vector<std::string> out;
  for (int k = from; k <= to; ++k) out.push_back(prefix + std::to_string(k));
  return out;
}

std::vector<Expect> expectations() {
  std::vector<Expect> all;
  for (const auto& m : zoneMembers()) {
    Expect e{m.run, std::string(m.screen), named(std::string(m.piecePrefix), 1, m.pieces), m.zones, {}, {}, {}};
    e.absent.push_back(std::string(m.piecePrefix) + std::to_string(m.pieces + 1));
    if (m.hiddenZones) e.resting = {"mc1", "mc2"};
    all.push_back(e);
  }
  for (const auto& m : toolMembers()) {
    auto targets = named(std::string(m.targetPrefix), 1, m.targets);
    // The one tool is what is dragged; its targets lie beneath it and must also rest on frame 1.
    Expect e{m.run, std::string(m.screen), {std::string(m.tool)}, targets, targets, {}, {}};
    if (m.kind == ToolKind::Counter) e.labelled = targets;
    e.absent.push_back(std::string(m.targetPrefix) + std::to_string(m.targets + 1));
    all.push_back(e);
  }
  for (const auto& m : labelMembers()) {
    Expect e{m.run, std::string(m.screen), named("a", 1, m.pieces), named("b", 1, m.read), {}, {}, {}};
    // Only slots that drops switch need a first frame to rest on and a "dui" frame further on.
    // Others may be right as they stand, which the labelled check would reject.
    if (m.switchSlots) e.resting = e.labelled = named("b", 1, m.read);
    e.absent = {"a" + std::to_string(m.pieces + 1), "b" + std::to_string(m.read + 1)};
    all.push_back(e);
  }
  for (const auto& m : planeMembers()) {
    Expect e{m.run, std::string(m.screen), named("a", 1, m.pieces), named("b", 1, m.planes), named("plane", 1, m.planes), {}, {}};
    for (const auto& c : named("c", 1, m.planes)) e.beneath.push_back(c);
    e.absent = {"a" + std::to_string(m.pieces + 1), "plane" + std::to_string(m.planes + 1)};
    all.push_back(e);
  }
  for (const auto& m : rotationMembers())
    all.push_back({m.run, std::string(m.screen), named("a", 1, m.pieces), named("b", 1, m.slots), {}, {},
                   {"a" + std::to_string(m.pieces + 1), "b" + std::to_string(m.slots + 1)}, true});
  for (auto rows : {freeDragMembers(), freeDragReuses()})
    for (const auto& m : rows)
      all.push_back({m.run, std::string(m.screen), named("a", 1, m.pieces), named("b", 1, m.slots), {}, {},
                     {"a" + std::to_string(m.pieces + 1), "b" + std::to_string(m.slots + 1)}});
  for (const auto& m : diceMembers())
    all.push_back({m.run, std::string(m.screen), named("a", 1, m.tokens), {}, {"shaizi"}, {}, {"a" + std::to_string(m.tokens + 1)}});
  return all;
}

// GoogleTest wants each name once and made of letters, digits and underscores, so a run and screen
// may stand in one row only across all the tables.
std::string rowName(const ::testing::TestParamInfo<Expect>& info) {
  return "run" + std::to_string(info.param.run) + "_" + info.param.screen;
}

class DragGameFileTest : public ::testing::TestWithParam<Expect> {
 protected:
  void SetUp() override { sf = readScreenFile(screenPath(GetParam().run, GetParam().screen)); }
  // The index is also the stacking order, a higher one lying above, so the same number serves for
  // presence and for depth. Gives -1 for a name the root does not hold.
  int indexOf(const std::string& name) {
    for (size_t i = 0; i < sf.root.placements.size(); ++i)
      if (sf.root.placements[i].name == name) return static_cast<int>(i);
    return -1;
  }
  // Needs a name that is there: -1 would become a huge index. Callers test indexOf first.
  const package::Placement& placement(const std::string& name) { return sf.root.placements[static_cast<size_t>(indexOf(name))]; }
  const package::Symbol& symbolOf(const std::string& name) { return *sf.symbol(placement(name).symbol); }
  package::ScreenFile sf;
};

TEST_P(DragGameFileTest, HoldsTheRowsInstancesAndAChildCanPlayIt) {
  const Expect& e = GetParam();
  int lowestDragged = 1 << 30;
  for (const auto& name : e.dragged) {
    ASSERT_GE(indexOf(name), 0) << name;
    const auto& p = placement(name);
    // Posed at 0, 0, so the box is measured from the registration point with scale and rotation
    // applied: a picture 100 px wide at scale 1.2 counts as 120 and passes.
    Rect box = Matrix::pose(0, 0, p.scaleX, p.scaleY, p.rotation).apply(picturesBounds(symbolOf(name).frames[0].pictures));
    EXPECT_GE(box.w, 110) << name << " is too small to drag";
    EXPECT_GE(box.h, 110) << name << " is too small to drag";
    // Pieces are grabbed at their registration point, and turn about it.
    EXPECT_TRUE(picturesHit(symbolOf(name).frames[0].pictures, {0, 0})) << name << " is not under its registration point";
    if (e.centred) {
      // A box from -60 to 70 has its centre at 5 and passes; one from 0 to 120, centred at 60,
      // would swing about its edge.
      EXPECT_NEAR(box.centre().x, 0, 12) << name << " does not turn about its centre";
      EXPECT_NEAR(box.centre().y, 0, 12) << name << " does not turn about its centre";
    }
    lowestDragged = std::min(lowestDragged, indexOf(name));
  }
  for (const auto& name : e.beneath) {
    ASSERT_GE(indexOf(name), 0) << name;
    EXPECT_LT(indexOf(name), lowestDragged) << name << " lies above a piece";
  }
  for (const auto& name : e.resting) {
    ASSERT_GE(indexOf(name), 0) << name;
    const auto& frames = symbolOf(name).frames;
    EXPECT_GT(frames.size(), 1u) << name;
    // A clip of several frames plays on unless its first frame stops it.
    EXPECT_EQ(frames.front().action.kind, package::ActionKind::Stop) << name << " does not rest on frame 1";
  }
  for (const auto& name : e.labelled) {
    const auto& frames = symbolOf(name).frames;
    int dui = 0;
    for (size_t f = 0; f < frames.size(); ++f) {
      if (frames[f].label != "dui") continue;
      EXPECT_EQ(dui, 0) << name << " has two frames labelled dui";
      dui = static_cast<int>(f) + 1;
      // A frame without a label reads as the last one before it, so the picture after the right
      // one would be judged right as well. With "dui" on the last frame there is nothing to check.
      if (f + 1 < frames.size()) {
        EXPECT_FALSE(frames[f + 1].label.empty()) << name << ": the frame after dui reads as dui";
      }
    }
    // Rejects two cases at once: 0 when no frame is labelled "dui", and 1 when the resting frame
    // is, which would make an untouched clip right.
    EXPECT_GT(dui, 1) << name << " is right untouched, or never";
  }
  for (const auto& name : e.absent) EXPECT_LT(indexOf(name), 0) << name << " is more than the row says";
}

// Pieces waiting at home each stand clear of the others, so that the one a
// child grabs is the one it sees whole.
TEST_P(DragGameFileTest, NoTwoPiecesOverlapAtHome) {
  const Expect& e = GetParam();
  std::vector<std::pair<std::string, Rect>> boxes;
  for (const auto& name : e.dragged) {
    // The other test reports an absent name; here it would only break the lookup.
    if (indexOf(name) < 0) continue;
    const auto& p = placement(name);
    boxes.push_back({name, Matrix::pose(p.x, p.y, p.scaleX, p.scaleY, p.rotation).apply(picturesBounds(symbolOf(name).frames[0].pictures))});
  }
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const Rect &a = boxes[i].second, &b = boxes[j].second;
      // One separating side is enough, and touching edges count as apart: a right edge at 200 and
      // a left edge at 200 pass.
      const bool apart = a.right() <= b.left() || b.right() <= a.left() || a.bottom() <= b.top() || b.bottom() <= a.top();
      EXPECT_TRUE(apart) << boxes[i].first << " and " << boxes[j].first << " overlap";
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, DragGameFileTest, ::testing::ValuesIn(expectations()), rowName);

TEST(DragGameFiles, ThePlanesCarryTheirPassengersAndTheSeatsAreOfTheirKinds) {
  const PlaneMember& m = planeMembers()[0];
  package::ScreenFile sf = readScreenFile(screenPath(m.run, m.screen));
  // Row i - 1 holds the kinds for the b and c seats of plane i, so plane3 takes 3 and 5. With five
  // rows here, the table may have no more than five planes.
  const int seatKinds[][2] = {{6, 8}, {7, 9}, {3, 5}, {4, 6}, {5, 7}};
  for (int i = 1; i <= m.planes; ++i) {
    const std::string n = std::to_string(i);
    const package::Symbol* plane = nullptr;
    for (const auto& p : sf.root.placements) {
      if (p.name == "plane" + n) plane = sf.symbol(p.symbol);
      // 0 for the b seat, 1 for the c seat and -1 for anything else, which is skipped once a
      // plane's symbol has been noted.
      const int seat = p.name == "b" + n ? 0 : p.name == "c" + n ? 1 : -1;
      if (seat < 0) continue;
      EXPECT_EQ(kindNum(p.symbol), seatKinds[i - 1][seat]) << p.name;
    }
    ASSERT_NE(plane, nullptr) << "plane" << n;
    std::vector<std::string> inside;
    // The passengers are placements of the plane's own symbol, under the same names as the seats
    // on the root.
    for (const auto& p : plane->placements) inside.push_back(p.name);
    EXPECT_NE(std::find(inside.begin(), inside.end(), "b" + n), inside.end());
    EXPECT_NE(std::find(inside.begin(), inside.end(), "c" + n), inside.end());
  }
}

TEST(DragGameFiles, TheDieHasItsSixFacesAndTheDrawerPicturesStand) {
  const DiceMember& m = diceMembers()[0];
  package::ScreenFile sf = readScreenFile(screenPath(m.run, m.screen));
  const package::Symbol* die = nullptr;
  for (const auto& p : sf.root.placements)
    if (p.name == "shaizi") die = sf.symbol(p.symbol);
  ASSERT_NE(die, nullptr);
  for (int face = 1; face <= 6; ++face) {
    // Frames are found by label, so their order is free; each has to stop for the die to stay on
    // its face.
    auto it = std::find_if(die->frames.begin(), die->frames.end(), [&](const auto& f) { return f.label == "f" + std::to_string(face); });
    ASSERT_NE(it, die->frames.end()) << "f" << face;
    EXPECT_EQ(it->action.kind, package::ActionKind::Stop);
  }
  package::ScreenFile drawer = readScreenFile(screenPath(14, "renzhi2"));
  for (const char* name : {"chouti", "bashou", "zhuanpan"})
    EXPECT_TRUE(std::any_of(drawer.root.placements.begin(), drawer.root.placements.end(), [&](const auto& p) { return p.name == name; }))
        << name;
}

}  // namespace

}  // namespace pelmora::test
