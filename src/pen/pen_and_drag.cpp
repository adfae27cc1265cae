/*
 * Combines one pen task with a drag-and-match board, and passes the board only when both are
 * right. The row's task decides in the constructor what the pen arms: ink, cells or rows of items.
 * Dragging and its rule are set up alike for every task, and verdict joins the rule's match with
 * the result of the pen task. Marks on row items live in the clips' frames until verdict collects
 * them into marked_.
 */
#include "pen/pen_and_drag.h"

#include "scene/names.h"

namespace pelmora {

namespace {

constexpr bool visible = true, hidden = false;

// run, screen, pen task, pieces and slots, slots, policy, next, cells, rows, items per row, row counts, rows by pen
const std::array<PenDragMember, 3> kMembers{{
    {8, "game3", PenTask::Ink, {6, 3, "a", "b"}, hidden, RearmPolicy::RestartOnly, NextReset::AsRestart, "", "", 0, {}, {}},
    {22, "game3", PenTask::Colouring, {12, 3, "c", "d"}, visible, RearmPolicy::AfterFeedback, NextReset::None, "b1..b12",
     "", 0, {}, {}},
    {24, "baobao", PenTask::Rows, {12, 12, "a", "b"}, hidden, RearmPolicy::RestartOnly, NextReset::None, "", "cdefghj", 6,
     {3, 5, 3, 1, 3, 5, 5}, {"cdefghj", "cdj", "e", "fgh"}},
}};

}  // namespace

std::span<const PenDragMember> penDragMembers() { return kMembers; }

PenAndDrag::PenAndDrag(Screen& screen, int run, ScreenKind kind, const PenDragMember& row, const PenVariant& variant)
    : PenFrame(screen, run, kind, row.policy, variant),
      drag(*this, DragSettings{row.names, HitTest::Box, std::nullopt, std::nullopt, row.visibleSlots}),
      rule(*this, KindRuleSettings{row.names, HitTest::Box, std::nullopt, PairEntry::Piece, false}),
      cells(*this, pen, expandNames(row.cells), ColourFrame::PenNumberPlusOne),
      row_(row) {
  nextReset = row.next;
  switch (row.task) {
    case PenTask::Ink:
      // Without an ink variant for this run and screen, ink stays null and no arming hook is set,
      // which is why later uses test ink first.
      if (const InkVariant* v = inkVariantOf(run, row.screen)) {
        ink = std::make_unique<VectorInk>(*this, *v);
        ink->held = [this] { return pen.held(); };
        pen.armItems = [this] { ink->attach(); };
      }
      break;
    case PenTask::Colouring: pen.armItems = [this] { cells.arm(); }; break;
    case PenTask::Rows:
      pen.armItems = [this] { armRows(); };
      pen.disarmItems = [this] { disarmRows(); };
      break;
  }
  judge.rule = [this] { return verdict(); };
  // A judgement that follows the end of a feedback starts from a clear match flag.
  judge.resetRule = [this] { rule.resetJudgement(); };
}

void PenAndDrag::startBoard() {
  // The ink lies above every placed picture and above the next slot.
  if (ink) root().addChild(ink->overlay());
  pen.start();
  drag.start();
  rule.reset();
  marked_.clear();
  // Indexing alone creates an empty list for each row letter.
  for (char r : row_.rows) marked_[r];
}

std::vector<std::string> PenAndDrag::rowItems(char r) const {
  std::vector<std::string> out;
  for (int k = 1; k <= row_.perRow; ++k) out.push_back(std::string(1, r) + std::to_string(k));
  return out;
}

void PenAndDrag::disarmRows() {
  for (char r : row_.rows)
    for (const auto& name : rowItems(r)) need(name).off(PointerKind::Click, this, &PenAndDrag::markRowItem);
}

void PenAndDrag::armRows() {
  // The armed rows depend on the pen, so the rows of the pen held before are released first;
  // otherwise its items would still answer to the new pen.
  disarmRows();
  // A pen number outside the table, such as a negative one, leaves every row disarmed.
  if (pen.number() < 0 || pen.number() >= static_cast<int>(row_.rowsOf.size())) return;
  // For the Rows member, pen 1 arms rows c, d and j, pen 2 only e, and pen 0 all seven.
  for (char r : row_.rowsOf[static_cast<size_t>(pen.number())])
    for (const auto& name : rowItems(r)) need(name).on(PointerKind::Click, bind(this, &PenAndDrag::markRowItem));
}

void PenAndDrag::markRowItem(const PointerEvent& e) {
  // The eraser pen unmarks; every other pen marks alike.
  if (auto* item = dynamic_cast<Clip*>(e.currentTarget)) item->gotoAndStop(pen.number() == 0 ? 1 : 2);
}

std::vector<std::string> PenAndDrag::markedIn(char row) const {
  // Looks the letter up with find, since indexing would insert a list and is not possible on a
  // const map. An unknown letter gives an empty list.
  auto it = marked_.find(row);
  return it == marked_.end() ? std::vector<std::string>{} : it->second;
}

void PenAndDrag::collectMarked() {
  // Goes by item number first, then by row: c1, d1 and so on before c2. Names are appended; the
  // lists are emptied in startBoard and resetPenBoard, not here.
  for (int k = 1; k <= row_.perRow; ++k)
    for (char r : row_.rows) {
      std::string name = std::string(1, r) + std::to_string(k);
      if (need(name).currentFrame() == 2) marked_[r].push_back(name);
    }
}

bool PenAndDrag::verdict() {
  // Has to come before the switch, because the Rows case counts what this puts into marked_.
  if (row_.task == PenTask::Rows) collectMarked();
  // Its return value is not used; the cases below read matched() instead.
  rule.verdict();
  switch (row_.task) {
    case PenTask::Ink: return rule.matched();
    case PenTask::Colouring: {
      const bool labelsRight = cells.labelsRight();
      return rule.matched() && labelsRight;
    }
    case PenTask::Rows: {
      bool counts = true;
      // Letters and counts pair up by position: c wants 3 marks, d wants 5. Which items in a row
      // are marked does not matter, only how many.
      for (size_t i = 0; i < row_.rows.size(); ++i)
        counts = counts && static_cast<int>(marked_[row_.rows[i]].size()) == row_.rowCounts[i];
      return rule.matched() && counts;
    }
  }
  return false;
}

// Undoes every kind of pen work without asking for the task, along with the match state and the
// positions of the pieces.
void PenAndDrag::resetPenBoard() {
  rule.reset();
  drag.goHome();
  if (ink) ink->clear();
  cells.reset();
  for (char r : row_.rows) {
    // Frames and lists are cleared together, since a frame left on 2 would be collected again at
    // the next verdict.
    for (const auto& name : rowItems(r)) need(name).gotoAndStop(1);
    marked_[r].clear();
  }
}

}  // namespace pelmora
