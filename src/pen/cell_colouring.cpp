/*
 * Binds a list of named clips to the held pen and reads them back for a judge. No colouring state
 * is kept here: colourCell moves the clip itself, and the tests ask the clips for their label or
 * frame.
 */
#include "pen/cell_colouring.h"

namespace pelmora {

CellColouring::CellColouring(ScreenLogic& owner, const PenTool& pen, std::vector<std::string> cells, ColourFrame frames)
    : owner_(owner), pen_(pen), cells_(std::move(cells)), frames_(frames) {}

void CellColouring::arm() {
  for (const auto& name : cells_) owner_.need(name).on(PointerKind::Click, bind(this, &CellColouring::colourCell));
}

void CellColouring::disarm() {
  for (const auto& name : cells_) owner_.need(name).off(PointerKind::Click, this, &CellColouring::colourCell);
}

// Pen 2 gives frame 2, or frame 3 with the offset. With the offset pen 0 gives frame 1, which
// anyUncoloured counts as not coloured.
int CellColouring::colourFrame() const { return frames_ == ColourFrame::PenNumber ? pen_.number() : pen_.number() + 1; }

void CellColouring::colourCell(const PointerEvent& e) {
  if (!pen_.acts()) return;
  if (auto* cell = dynamic_cast<Clip*>(e.currentTarget)) cell->gotoAndStop(colourFrame());
}

// An empty cell list passes.
bool CellColouring::labelsRight(const std::string& missTrace) const {
  for (const auto& name : cells_) {
    if (owner_.need(name).currentLabel() == "dui") continue;
    if (!missTrace.empty()) owner_.log(missTrace);
    return false;
  }
  return true;
}

bool CellColouring::anyUncoloured() const {
  for (const auto& name : cells_)
    if (owner_.need(name).currentFrame() == 1) return true;
  return false;
}

void CellColouring::reset() {
  for (const auto& name : cells_) owner_.need(name).gotoAndStop(1);
}

}  // namespace pelmora
