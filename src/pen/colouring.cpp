/*
 * Connects the pen's arming hooks to the cells and gives the judge its rule, while the clicks are
 * handled in CellColouring.
 */
#include "pen/colouring.h"

#include "scene/names.h"

namespace pelmora {

Colouring::Colouring(Screen& screen, int run, ScreenKind kind, const ColouringMember& row, const PenVariant& variant)
    : PenFrame(screen, run, kind, row.policy.value_or(RearmPolicy::RestartOnly), variant),
      cells(*this, pen, numberedNames(screen.root(), row.cellPrefix), row.frames),
      row_(row) {
  pen.armItems = [this] { cells.arm(); };
  pen.disarmItems = [this] { cells.disarm(); };
  // A row without a policy gets no rule here, and the base is given RestartOnly.
  if (row.policy) judge.rule = [this] { return verdict(); };
}

void Colouring::startBoard() { pen.start(); }

bool Colouring::verdict() {
  // Under ColouredThenLabels a cell on frame 1 fails the board before any label is read, so
  // nothing is traced.
  return !(row_.test == CellTest::ColouredThenLabels && cells.anyUncoloured()) && cells.labelsRight(row_.missTrace ? "bb" : "");
}

void Colouring::resetPenBoard() { cells.reset(); }

}  // namespace pelmora
