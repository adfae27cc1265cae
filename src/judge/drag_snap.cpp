/*
 * Runs a piece's drag from press to drop and keeps the home positions that restart needs. start
 * records the homes and arms each piece; a release then hands the dragged piece to dropAction,
 * which is the overlap snap until a screen sets another. goHome depends on the homes that start
 * recorded.
 */
#include "judge/drag_snap.h"

#include "judge/kind_num.h"
#include "scene/runtime.h"

namespace pelmora {

DragAndSnap::DragAndSnap(ScreenLogic& owner, DragSettings settings)
    : dropAction([this](Clip& p) { snapOnOverlap(p); }), owner_(owner), settings_(std::move(settings)) {}

Clip& DragAndSnap::piece(int k) const { return owner_.need(settings_.names.piecePrefix + std::to_string(k)); }
Clip& DragAndSnap::slot(int n) const { return owner_.need(settings_.names.slotPrefix + std::to_string(n)); }

void DragAndSnap::start() {
  if (!settings_.visibleSlots)
    for (int n = 1; n <= settings_.names.slots; ++n) slot(n).setAlpha(0);
  const int count = settings_.names.pieces;
  // One element more than there are pieces, so that piece k sits at index k: 6 pieces give 7
  // elements.
  homes_.assign(static_cast<size_t>(count) + 1, Point{});
  for (int k = 1; k <= count; ++k) {
    Clip& p = piece(k);
    homes_[static_cast<size_t>(k)] = p.position();
    p.on(PointerKind::Press, bind(this, &DragAndSnap::pressPiece));
    p.on(PointerKind::Release, bind(this, &DragAndSnap::releasePiece));
  }
}

void DragAndSnap::pressPiece(const PointerEvent& e) { owner_.rt().startDrag(*e.currentTarget); }

void DragAndSnap::releasePiece(const PointerEvent& e) {
  // A release that lands on another piece reaches that one too; only the
  // dragged piece ends its drag and drops.
  if (owner_.rt().dragging() != e.currentTarget) return;
  owner_.rt().stopDrag();
  if (auto* p = dynamic_cast<Clip*>(e.currentTarget); p && dropAction) dropAction(*p);
}

void DragAndSnap::snapOnOverlap(Clip& p) {
  // There is no early exit: a piece that passes slot 1 and then slot 2 ends on slot 2.
  for (int n = 1; n <= settings_.names.slots; ++n) {
    Clip& s = slot(n);
    if (!passes(settings_.dropTest, p, s)) continue;
    p.setPosition(s.position());
    if (settings_.snapScale) p.setScale(*settings_.snapScale);
  }
}

void DragAndSnap::snapByKind(Clip& p) {
  for (int n = 1; n <= settings_.names.slots; ++n) {
    Clip& s = slot(n);
    if (pointTest(p, s) && kindNum(p) == kindNum(s)) p.setPosition(s.position());
  }
}

void DragAndSnap::goHome() {
  // Before start homes_ is empty, so the size check ends the loop at k = 1 and no piece moves.
  for (int k = 1; k <= settings_.names.pieces && static_cast<size_t>(k) < homes_.size(); ++k) {
    Clip& p = piece(k);
    p.setPosition(homes_[static_cast<size_t>(k)]);
    if (settings_.restartScale) p.setScale(*settings_.restartScale);
  }
}

}  // namespace pelmora
