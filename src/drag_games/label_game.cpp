#include "drag_games/label_game.h"

#include "scene/names.h"

#include <string>

#include "judge/hit_test.h"

namespace pelmora {

LabelGame::LabelGame(Screen& screen, int run, ScreenKind kind, const LabelMember& row)
    // The clips read are never made transparent: slots show the pieces they take.
    : JudgedFrame(screen, run, kind, row.policy),
      drag(*this, pieceDrag({row.pieces, row.read}, true)),
      row_(row) {
  if (row.switchSlots) drag.dropAction = [this](Clip& piece) { slotSwitch(piece); };
  else drag.dropAction = nullptr;
  judge.rule = [this] { return verdict(); };
}

void LabelGame::slotSwitch(Clip& piece) {
  const int n = numberAfter(piece.name(), 1).value_or(0);
  // Every slot whose point the piece covers switches, all tested from where it was let go.
  for (int i = 1; i <= row_.read; ++i) {
    Clip& slot = drag.slot(i);
    if (!pointTest(piece, slot)) continue;
    slot.gotoAndStop(n + 1);
    drag.piece(n).setVisible(false);
  }
}

bool LabelGame::verdict() {
  // Every clip read so far says "dui".
  bool right = false;
  for (int i = 1; i <= row_.read; ++i) {
    right = drag.slot(i).currentLabel() == "dui";
    if (!right) break;
  }
  return right;
}

void LabelGame::resetJudgedBoard() {
  if (row_.switchSlots) {
    for (int i = 1; i <= row_.read; ++i) drag.slot(i).gotoAndStop(1);
    for (int k = 1; k <= row_.pieces; ++k) drag.piece(k).setVisible(true);
  }
  drag.goHome();
}

}  // namespace pelmora
