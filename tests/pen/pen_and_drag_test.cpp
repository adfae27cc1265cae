/*
 * Drives the screens that pair a pen task with a drag task and checks how the "jiangli" button
 * judges the two together. The fixture opens one table row, keeps pointers to the row, the screen
 * and its logic along with the pieces' starting points, and works the board through clicks and
 * drags. openRow has to come first, because the other helpers read what it stored. Verdicts are
 * read from the log as "dui" (right) or "cuo" (wrong), and "fanhui" restarts the board. One
 * parameterised test plays each row through, then the tests for runs 8, 22 and 24 pin down what is
 * particular to ink, colouring and marked rows.
 */
#include "pen/pen_and_drag.h"

#include "judge/kind_num.h"
#include "pen/pen_app.h"
#include "tables/lesson_runs.h"

namespace pelmora {
// Stands in the type's own namespace so that GoogleTest finds it by argument-dependent lookup;
// otherwise a failing case would print the row's raw bytes.
void PrintTo(const PenDragMember& m, std::ostream* os) { *os << "run " << m.run << " " << m.screen; }
}  // namespace pelmora

namespace pelmora::test {

namespace {

// A drop point away from the slots: a piece let go here fills none of them.
constexpr Point kFree{1700, 160};

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique, so
// run and screen together must identify a row, as in "run24_baobao".
std::string rowName(const ::testing::TestParamInfo<PenDragMember>& info) {
  return "run" + std::to_string(info.param.run) + "_" + std::string(info.param.screen);
}

// Returns a reference into the table itself, which the fixture goes on pointing to, so the rows
// must outlive the test.
const PenDragMember& rowOf(int run) {
  for (const auto& m : penDragMembers())
    if (m.run == run) return m;
  throw std::runtime_error("no pen-and-drag row");
}

class PenDragApp : public PenApp {
 protected:
  void openRow(const PenDragMember& row) {
    m = &row;
    s = open(row.run, std::string(row.screen));
    ASSERT_NE(s, nullptr);
    logic = dynamic_cast<PenAndDrag*>(s->logic());
    ASSERT_NE(logic, nullptr);
    // Read before anything moves, so these are the true resting places. Piece k is stored at index
    // k - 1, and the list is only ever appended to, so a test opens one row.
    for (int k = 1; k <= row.names.pieces; ++k) homes.push_back(piece(k).position());
  }
  Clip& piece(int k) { return item(s, m->names.piecePrefix + std::to_string(k)); }
  Clip& slot(int n) { return item(s, m->names.slotPrefix + std::to_string(n)); }
  // Grabs piece k and lets it go on slot n; it must snap there.
  void place(int k, int n) {
    dragTo(s, piece(k).name(), slot(n).position());
    EXPECT_EQ(piece(k).position(), slot(n).position()) << piece(k).name() << " did not snap";
  }
  // The first piece of slot n's kind.
  int pieceFor(int n) {
    for (int k = 1; k <= m->names.pieces; ++k)
      if (kindNum(piece(k)) == kindNum(slot(n))) return k;
    // The failure is recorded without stopping the test, so a usable piece number still has to be
    // returned.
    ADD_FAILURE() << "no piece fits " << slot(n).name();
    return 1;
  }
  // The first piece of another kind than slot n's.
  int misfitFor(int n) {
    for (int k = 1; k <= m->names.pieces; ++k)
      if (kindNum(piece(k)) != kindNum(slot(n))) return k;
    ADD_FAILURE() << "every piece fits " << slot(n).name();
    return 1;
  }
  void expectPiecesHome() {
    for (int k = 1; k <= m->names.pieces; ++k) EXPECT_EQ(piece(k).position(), homes[static_cast<size_t>(k - 1)]) << k;
  }
  void takePen(int k) {
    // Each pen-and-drag row needs a pen row for the same run and screen, since the lookup is
    // dereferenced directly.
    const PenVariant& v = *penVariantOf(m->run, m->screen);
    // A pen already in hand is not clicked again, which lets callers ask for the same pen cell
    // after cell. After a restart that put it down, the same call fetches it from the tray.
    if (!(tool(s).following() && tool(s).number() == k)) pickUp(s, penName(v, k));
  }

  // Colouring: every cell on its "dui" frame, with the pen that gives it.
  void colourCellsRight() {
    for (const auto& name : logic->cells.cells()) {
      int right = item(s, name).frameOfLabel("dui");
      // Pen k paints frame k + 1, so the pen is found by counting back: a cell labelled "dui" on
      // frame 4 needs pen 3.
      takePen(right - 1);
      tap(s, name);
      EXPECT_EQ(item(s, name).currentFrame(), right) << name;
    }
  }
  // Rows: the first `counts[i]` items of row i marked, each with a pen that arms its row.
  void markRows(const std::array<int, 7>& counts) {
    for (size_t i = 0; i < m->rows.size(); ++i) {
      char r = m->rows[i];
      // rowsOf is indexed by pen number and holds the row letters that pen arms. The search starts
      // at 1 because pen 0 is the eraser and marks nothing.
      for (int pen = 1; pen < static_cast<int>(m->rowsOf.size()); ++pen)
        if (m->rowsOf[static_cast<size_t>(pen)].find(r) != std::string_view::npos) {
          takePen(pen);
          break;
        }
      for (int k = 1; k <= counts[i]; ++k) {
        std::string name = std::string(1, r) + std::to_string(k);
        // Items start on frame 1 and a marking click brings them to frame 2. A count above perRow
        // would ask for an item outside the row.
        tap(s, name);
        EXPECT_EQ(item(s, name).currentFrame(), 2) << name;
      }
    }
  }
  void expectRowsClear() {
    for (char r : m->rows)
      for (int k = 1; k <= m->perRow; ++k) EXPECT_EQ(item(s, std::string(1, r) + std::to_string(k)).currentFrame(), 1);
  }
  // The pen task done right: ink drawn (never judged), the cells right, or the rows' counts marked.
  void doPenTaskRight() {
    switch (m->task) {
      case PenTask::Ink:
        takePen(0);
        stroke({{700, 600}, {800, 650}, {900, 600}});
        EXPECT_FALSE(logic->ink->overlay()->segments().empty());
        break;
      case PenTask::Colouring: colourCellsRight(); break;
      case PenTask::Rows: markRows(m->rowCounts); break;
    }
  }
  void expectPenTaskUndone() {
    // The three checks run whatever the task is: ink is null on screens without it, and the loops
    // have nothing to visit where there are no cells or rows.
    if (logic->ink) {
      EXPECT_TRUE(logic->ink->overlay()->segments().empty());
    }
    for (const auto& name : logic->cells.cells()) EXPECT_EQ(item(s, name).currentFrame(), 1) << name;
    expectRowsClear();
  }

  const PenDragMember* m = nullptr;
  Screen* s = nullptr;
  PenAndDrag* logic = nullptr;
  std::vector<Point> homes;
};

class PenDragPlayTest : public PenDragApp, public ::testing::WithParamInterface<PenDragMember> {};

// Both tasks right "dui"; restart; the pen task right beside a misplaced piece
// "cuo"; restart brings the board back; back leaves nothing behind.
TEST_P(PenDragPlayTest, PlayedAsAChildWould) {
  openRow(GetParam());
  for (int n = 1; n <= m->names.slots; ++n) EXPECT_EQ(slot(n).alpha() == 0, !m->visibleSlots);
  doPenTaskRight();
  place(pieceFor(1), 1);
  press(s, "jiangli");
  EXPECT_EQ(count("dui"), 1u);
  waitForFeedbackEnd(s);
  tap(s, "fanhui");
  expectPiecesHome();
  expectPenTaskUndone();

  // The pen task is right again here, so the "cuo" below can only come from the misplaced piece.
  doPenTaskRight();
  place(misfitFor(1), 1);
  press(s, "jiangli");
  EXPECT_EQ(count("cuo"), 1u);
  waitForFeedbackEnd(s);
  tap(s, "fanhui");
  expectPiecesHome();
  expectPenTaskUndone();
  EXPECT_FALSE(tool(s).following());

  press(s, "back");
  advance(500);
  // Leaving the screen must bring the runtime's counters back to what they were at the menu, so
  // anything the screen or its pen still holds shows up here.
  EXPECT_EQ(rt->counters(), menuBaseline) << describe(rt->counters());
}

INSTANTIATE_TEST_SUITE_P(Rows, PenDragPlayTest, ::testing::ValuesIn(penDragMembers().begin(), penDragMembers().end()),
                         rowName);

// --- run 8, game3: red ink beside the drag part ----------------------------------------

struct DropCase {
  const char* name;
  std::vector<std::pair<int, int>> drops;   // piece, slot
  const char* verdict;
};
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }


class InkDragCaseTest : public PenDragApp, public ::testing::WithParamInterface<DropCase> {};

TEST_P(InkDragCaseTest, OnlyTheDragPartIsJudged) {
  openRow(rowOf(8));
  // Ink all over the board changes nothing.
  takePen(0);
  // The stroke runs right across the board, yet the verdicts below depend on the pieces alone,
  // even with no piece placed.
  stroke({{200, 300}, {960, 500}, {1700, 800}});
  for (auto [k, n] : GetParam().drops) place(k, n);
  press(s, "jiangli");
  EXPECT_EQ(log().back(), GetParam().verdict);
}

// One fitting piece is enough, with the other slots left empty, but one misfit spoils the result:
// a6 on b2 does not make up for a1 on b3.
INSTANTIATE_TEST_SUITE_P(Cases, InkDragCaseTest,
                         ::testing::Values(DropCase{"no_piece_on_a_slot", {}, "cuo"}, DropCase{"a1_alone_on_b1", {{1, 1}}, "dui"},
                                           DropCase{"a5_on_b3", {{5, 3}}, "dui"},
                                           DropCase{"a1_on_b3_beside_right_ones", {{6, 2}, {1, 3}}, "cuo"},
                                           DropCase{"a2_on_a_slot", {{1, 1}, {2, 2}}, "cuo"},
                                           DropCase{"a4_on_a_slot", {{4, 3}}, "cuo"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PenDragApp, DraggingWithThePenInHandLeavesATrail) {
  openRow(rowOf(8));
  takePen(0);
  place(1, 1);
  const auto& segs = logic->ink->overlay()->segments();
  ASSERT_FALSE(segs.empty());
  // The pen is in hand during the drag, so one pointer movement both carries the piece and draws:
  // the ink starts at piece 1's home and ends where it snapped.
  EXPECT_EQ(segs.front().from, homes[0]);
  EXPECT_EQ(segs.back().to, slot(1).position());
  EXPECT_EQ(segs.front().style, (InkStyle{3, 0xFF0000, 1}));
}

TEST_F(PenDragApp, NextOnRunEightLeavesAFreshBoardBehind) {
  openRow(rowOf(8));
  takePen(0);
  place(1, 1);
  press(s, "jiangli");
  waitForFeedbackEnd(s);
  press(s, "_next");
  Screen* next = screen(screenPath(8, "game4"));
  ASSERT_NE(next, nullptr);
  // The old screen's logic is still read after "_next", because that screen stays alive beneath
  // the new one and is played again after "_prev".
  EXPECT_TRUE(logic->ink->overlay()->segments().empty()) << "the ink lies above the next screen";
  EXPECT_FALSE(tool(s).following());
  expectPiecesHome();
  press(next, "_prev");
  ASSERT_EQ(screen(screenPath(8, "game4")), nullptr);
  EXPECT_EQ(item(s, "pen").position(), tool(s).home());
  place(1, 1);
  press(s, "jiangli");
  // The log is never emptied, so the count takes in the first verdict; a judge still at rest would
  // leave it at 1.
  EXPECT_EQ(count("dui"), 2u) << "next arms the judge again";
}

// --- run 22, game3: colouring beside the drag part -------------------------------------

TEST_F(PenDragApp, ColouredCellsAndAPieceOfTheSlotsKindAreBothNeeded) {
  openRow(rowOf(22));
  colourCellsRight();
  press(s, "jiangli");
  EXPECT_EQ(log().back(), "cuo") << "no piece on a slot";
  waitForFeedbackEnd(s);
  place(2, 1);
  press(s, "jiangli");
  EXPECT_EQ(log().back(), "dui");
  waitForFeedbackEnd(s);
  tap(s, "fanhui");
  colourCellsRight();
  // No eraser here: only restart brings a cell back to frame 1.
  tap(s, "fanhui");
  const auto& cells = logic->cells.cells();
  // Stops one short of the end, leaving the last cell on frame 1 as the single flaw. Writing the
  // bound as i + 1 also keeps an empty list from wrapping the unsigned size.
  for (size_t i = 0; i + 1 < cells.size(); ++i) {
    int right = item(s, cells[i]).frameOfLabel("dui");
    takePen(right - 1);
    tap(s, cells[i]);
  }
  place(2, 1);
  press(s, "jiangli");
  EXPECT_EQ(log().back(), "cuo") << "one cell on frame 1";
}

// The match flag of one judgement does not carry into the next: pieces
// taken off the slots after a right verdict leave the drag part undone.
TEST_F(PenDragApp, APieceTakenOffAfterARightVerdictCountsNoMore) {
  openRow(rowOf(22));
  colourCellsRight();
  place(2, 1);
  press(s, "jiangli");
  EXPECT_EQ(log().back(), "dui");
  waitForFeedbackEnd(s);
  // Only the piece is moved away while the cells keep their right colours, so the change of
  // verdict comes from the drag part alone.
  dragTo(s, "c2", kFree);
  press(s, "jiangli");
  EXPECT_EQ(log().back(), "cuo");
}

TEST_F(PenDragApp, CellsTakeTheLastPensColourWithOrWithoutAPenInHand) {
  openRow(rowOf(22));
  const auto& cells = logic->cells.cells();
  tap(s, cells[0]);
  EXPECT_EQ(item(s, cells[0]).currentFrame(), 1) << "before any pick-up";
  takePen(3);
  // Putting the pen down does not clear the chosen colour: pen 3 still gives frame 4. Restart
  // resets the cells but not the colour either, so the next cell takes frame 4 with no new
  // pick-up.
  putDown(s);
  tap(s, cells[0]);
  EXPECT_EQ(item(s, cells[0]).currentFrame(), 4);
  tap(s, "fanhui");
  EXPECT_EQ(item(s, cells[0]).currentFrame(), 1);
  tap(s, cells[1]);
  EXPECT_EQ(item(s, cells[1]).currentFrame(), 4);
}

TEST_F(PenDragApp, RestartDoesNotArmTheJudgeOfRunTwentyTwo) {
  openRow(rowOf(22));
  press(s, "jiangli");
  // Restart is clicked while the feedback is still running. The second press therefore adds no
  // verdict, and the count stays at 1 until the feedback has ended.
  tap(s, "fanhui");
  press(s, "jiangli");
  EXPECT_EQ(count("cuo"), 1u);
  waitForFeedbackEnd(s);
  press(s, "jiangli");
  EXPECT_EQ(count("cuo"), 2u) << "the feedback's end arms it";
}

// --- run 24, baobao: rows marked by pens beside the drag part ----------------------------

TEST_F(PenDragApp, EachPenMarksOnlyItsRows) {
  openRow(rowOf(24));
  takePen(2);
  // One item is tried from rows of three different pens; pen 2 may mark only e1.
  for (const char* name : {"c1", "e1", "f1", "j1"}) tap(s, name);
  EXPECT_EQ(item(s, "e1").currentFrame(), 2);
  for (const char* name : {"c1", "f1", "j1"}) EXPECT_EQ(item(s, name).currentFrame(), 1) << name;

  Point pen3Home = item(s, "pen3").position();
  // Pen 3 is taken and swapped at once for pen 1, which must both send pen 3 home and replace the
  // rows it had armed.
  takePen(3);
  takePen(1);
  EXPECT_EQ(item(s, "pen3").position(), pen3Home);
  tap(s, "f1");
  EXPECT_EQ(item(s, "f1").currentFrame(), 1) << "pen 1 disarmed the rows of pen 3";
  tap(s, "c1");
  EXPECT_EQ(item(s, "c1").currentFrame(), 2);
}

TEST_F(PenDragApp, TheEraserPenUnmarks) {
  openRow(rowOf(24));
  takePen(1);
  tap(s, "c1");
  takePen(0);
  tap(s, "c1");
  // d1 was never marked, so this shows that erasing an untouched item leaves it on frame 1 instead
  // of toggling it.
  tap(s, "d1");
  EXPECT_EQ(item(s, "c1").currentFrame(), 1);
  EXPECT_EQ(item(s, "d1").currentFrame(), 1);
  place(1, 1);
  press(s, "jiangli");
  EXPECT_TRUE(logic->markedIn('c').empty()) << "an erased item is not counted";
}

TEST_F(PenDragApp, RowsMarkOnAfterPutDownAndRestUntilAPickUpAfterRestart) {
  openRow(rowOf(24));
  takePen(3);
  putDown(s);
  tap(s, "g2");
  EXPECT_EQ(item(s, "g2").currentFrame(), 2);
  // Unlike putting the pen down, restart disarms the rows, so the clicks below mark nothing, not
  // even in row g, which worked a moment ago.
  tap(s, "fanhui");
  for (const char* name : {"c1", "e1", "g2", "h1"}) {
    tap(s, name);
    EXPECT_EQ(item(s, name).currentFrame(), 1) << name;
  }
}

struct RowCase {
  const char* name;
  int row;     // the row whose count is changed, or -1
  // Added to the row's right count, so -1 leaves one item too few marked.
  int change;
  bool piece;
  const char* verdict;
};
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }


class RowCountCaseTest : public PenDragApp, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowCountCaseTest, EveryRowMustHoldItsCount) {
  const RowCase& c = GetParam();
  openRow(rowOf(24));
  std::array<int, 7> counts = m->rowCounts;
  // Works on a copy of the table's counts. With "one_less_in_f", index 3 drops by one and the
  // other six stay right, so that row alone decides the verdict.
  if (c.row >= 0) counts[static_cast<size_t>(c.row)] += c.change;
  markRows(counts);
  if (c.piece) place(pieceFor(4), 4);
  press(s, "jiangli");
  EXPECT_EQ(log().back(), c.verdict);
}

INSTANTIATE_TEST_SUITE_P(Cases, RowCountCaseTest,
                         ::testing::Values(RowCase{"exact_counts", -1, 0, true, "dui"},
                                           RowCase{"one_more_in_c", 0, 1, true, "cuo"},
                                           RowCase{"one_less_in_f", 3, -1, true, "cuo"},
                                           RowCase{"one_more_in_j", 6, 1, true, "cuo"},
                                           RowCase{"exact_counts_without_a_piece", -1, 0, false, "cuo"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace pelmora::test
