// What the pen screens' files must hold for their logic and for a child:
// pens registered at their tips, resting clips stopped on frame 1, cells
// whose labels say which colour is right, and every target in reach.
#include <algorithm>

#include "pen/colouring.h"
#include "pen/dot_stepping.h"
#include "pen/marking.h"
#include "pen/pen_and_drag.h"
#include "pen/pen_app.h"
#include "scene/names.h"
#include "tables/screen_rows.h"

namespace pelmora {
void PrintTo(const PenVariant& v, std::ostream* os);
}  // namespace pelmora

namespace pelmora::test {

namespace {

std::vector<PenVariant> allRows() {
  std::vector<PenVariant> rows;
  for (auto table : {penVariants(), penReuses()})
    for (const auto& v : table) rows.push_back(v);
  return rows;
}

template <class Row>
const Row* rowFor(std::initializer_list<std::span<const Row>> tables, const PenVariant& v) {
  return rowOf(tables, v.run, v.screen);
}

class PenScreenFileTest : public PenApp, public ::testing::WithParamInterface<PenVariant> {
 protected:
  // What the pen clicks on this screen, and the frames the pens can give where it colours.
  void collect(const PenVariant& v, Screen* s) {
    const ColouringMember* c = rowFor({colouringMembers(), colouringReuses()}, v);
    if (c) {
      cells = dynamic_cast<Colouring*>(s->logic())->cells.cells();   // as many as the file placed
      EXPECT_FALSE(cells.empty());
      for (int k = v.pens.first; k <= v.pens.last; ++k) reachable.push_back(c->frames == ColourFrame::PenNumber ? k : k + 1);
      for (int k = 1; k <= v.swatches; ++k) reachable.push_back(k);
    }
    if (const MarkingMember* m = rowFor({markingMembers()}, v)) targets = expandNames(m->items);
    if (const DotMember* d = rowFor({dotMembers()}, v)) targets = expandNames("a1..a" + std::to_string(d->dots));
    if (const PenDragMember* p = rowFor({penDragMembers()}, v)) {
      cells = expandNames(p->cells);
      for (int k = v.pens.first; k <= v.pens.last; ++k) reachable.push_back(k + 1);
      for (char r : p->rows)
        for (const auto& n : expandNames(std::string(1, r) + "1.." + std::string(1, r) + std::to_string(p->perRow)))
          targets.push_back(n);
      for (int k = 1; k <= p->names.pieces; ++k) pieces.push_back(p->names.piecePrefix + std::to_string(k));
    }
    for (const auto& n : cells) targets.push_back(n);
    for (int k = 1; k <= v.swatches; ++k) targets.push_back("a" + std::to_string(k));
  }
  std::vector<std::string> cells, targets, pieces;
  std::vector<int> reachable;
};

TEST_P(PenScreenFileTest, PensCellsAndTargetsAsTheLogicAndTheChildNeedThem) {
  const PenVariant& v = GetParam();
  Screen* s = open(v.run, std::string(v.screen));
  ASSERT_NE(s, nullptr);
  collect(v, s);
  for (const auto& name : penNames(v)) {
    Clip& pen = item(s, name);
    // The tip: the lowest point of the picture, where the follow puts the pointer.
    Rect own = pen.ownBounds();
    EXPECT_NEAR(own.bottom(), 0, 8) << name;
    EXPECT_LT(own.left(), 0) << name;
    EXPECT_GT(own.right(), 0) << name;
    EXPECT_LT(own.top(), -60) << name << " is too small to see in hand";
    EXPECT_FALSE(pen.isPlaying()) << name;
    EXPECT_EQ(pen.currentFrame(), 1) << name;
    spot(s, name);
  }
  spot(s, "kuang");
  for (const auto& name : targets) {
    Clip& target = item(s, name);
    EXPECT_FALSE(target.isPlaying()) << name << " does not rest";
    EXPECT_EQ(target.currentFrame(), 1) << name;
    spot(s, name);
  }
  for (const auto& name : pieces) spot(s, name);
  int highest = reachable.empty() ? 1 : *std::max_element(reachable.begin(), reachable.end());
  for (const auto& name : cells) {
    Clip& cell = item(s, name);
    int right = cell.frameOfLabel("dui");
    EXPECT_GT(right, 0) << name << " has no right colour";
    EXPECT_GE(cell.totalFrames(), highest) << name << " lacks a colour";
    // A frame after the right one that a pen reaches must say it is not right.
    for (int f : reachable) {
      if (f <= right) continue;
      cell.gotoAndStop(f);
      EXPECT_NE(cell.currentLabel(), "dui") << name << " frame " << f;
    }
    cell.gotoAndStop(1);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, PenScreenFileTest, ::testing::ValuesIn(allRows()),
                         [](const auto& info) { return "run" + std::to_string(info.param.run) + "_" + std::string(info.param.screen); });

}  // namespace

}  // namespace pelmora::test
