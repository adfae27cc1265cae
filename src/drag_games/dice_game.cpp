#include "drag_games/dice_game.h"

#include "scene/runtime.h"

namespace pelmora {

namespace {

constexpr std::string_view kDie = "shaizi";

}  // namespace

int diceFace(double u) {
  // round(5u) with halves up is the number of the bounds 0.5, 1.5, .. 4.5
  // that 5u reaches; comparing avoids the error of adding one half just below a bound.
  const double v = 5 * u;
  int face = 1;
  for (double bound : {0.5, 1.5, 2.5, 3.5, 4.5}) face += v >= bound;
  return face;
}

DiceGame::DiceGame(Screen& screen, int run, ScreenKind kind, const DiceMember& row)
    : ActivityFrame(screen, run, kind), drag(*this, pieceDrag({row.tokens, 0})), row_(row) {
  drag.dropAction = nullptr;
}

void DiceGame::startBoard() {
  drag.start();
  need(kDie).on(PointerKind::Click, bind(this, &DiceGame::roll));
}

void DiceGame::roll(const PointerEvent&) {
  need(kDie).gotoAndPlay(2);
  // A click during a roll starts the roll again: one face, shown a roll's
  // length after the latest click.
  if (rollTimer_) rt().clearTimer(rollTimer_);
  rollTimer_ = setTimeout(row_.rollMs, [this] { showFace(); });
}

void DiceGame::showFace() {
  rollTimer_ = 0;
  face_ = std::to_string(diceFace(rt().random()));
  need(kDie).gotoAndStop("f" + face_);
}

}  // namespace pelmora
