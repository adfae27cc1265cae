/*
 * Combines dragging with double-click turning on the same pieces. The row decides whether a
 * release snaps by kind and whether a press raises the piece; a restart undoes both position and
 * angle.
 */
#include "drag_games/rotation_game.h"

namespace pelmora {

RotationGame::RotationGame(Screen& screen, int run, ScreenKind kind, const RotationMember& row)
    : ActivityFrame(screen, run, kind),
      drag(*this, pieceDrag({row.pieces, row.slots}, false)),
      rotation(*this, row.rotationStep),
      row_(row) {
  if (row.drop == RotationDrop::SnapByKind) drag.dropAction = [this](Clip& piece) { drag.snapByKind(piece); };
  else drag.dropAction = nullptr;
}

void RotationGame::startBoard() {
  // The raise handler is registered before drag.start(), so that raising comes first on a press.
  // Without raiseOnPress the loop ends at once.
  for (int k = 1; k <= row_.pieces && row_.raiseOnPress; ++k)
    drag.piece(k).on(PointerKind::Press, bind(this, &RotationGame::raise));
  drag.start();
  for (int k = 1; k <= row_.pieces; ++k) rotation.arm(drag.piece(k));
}

void RotationGame::raise(const PointerEvent& e) { root().raiseToTop(*e.currentTarget); }

void RotationGame::resetBoard() {
  drag.goHome();
  // The home angle is 0, whatever the piece stood at when the screen started.
  for (int k = 1; k <= row_.pieces; ++k) drag.piece(k).setRotation(0);
}

}  // namespace pelmora
