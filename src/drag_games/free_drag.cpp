/*
 * Sets up dragging without a verdict: a release either snaps the piece by overlap or leaves it
 * alone, as the row says. Starting may also hold the timeline and add snow, and a restart sends
 * the pieces home.
 */
#include "drag_games/free_drag.h"

namespace pelmora {

// Members are built in the order of their declaration, with row_ last, so the initialisers read
// the parameter row.
FreeDrag::FreeDrag(Screen& screen, int run, ScreenKind kind, const FreeDragMember& row)
    : ActivityFrame(screen, run, kind),
      drag(*this, pieceDrag({row.pieces, row.slots}, !row.transparentSlots)),
      snow_(*this),
      row_(row) {
  if (row.drop == FreeDrop::SnapOnOverlap) drag.dropAction = [this](Clip& piece) { drag.snapOnOverlap(piece); };
  else drag.dropAction = nullptr;
}

void FreeDrag::startBoard() {
  if (row_.holdsFirstFrame) root().gotoAndStop(1);
  // After the next slot, which must stay above the flakes.
  if (row_.flakeLayer) snow_.start(root(), *row_.flakeLayer);
  drag.start();
}

void FreeDrag::resetBoard() {
  drag.goHome();
  if (row_.resetsRotation)
    for (int k = 1; k <= row_.pieces; ++k) drag.piece(k).setRotation(0);
}

}  // namespace pelmora
