/*
 * Boards pieces onto planes and starts the full ones. Each release runs touch for both seat rows
 * and then fly, so a plane can leave on the very drop that fills it. No separate count is kept:
 * the visibility of the passenger clips is the boarding state, and frame 1 means parked.
 */
#include "drag_games/plane_game.h"

#include <array>

#include "judge/hit_test.h"
#include "judge/kind_num.h"

namespace pelmora {

namespace {

constexpr std::array<const char*, 2> kSeatRows = {"b", "c"};

}  // namespace

PlaneGame::PlaneGame(Screen& screen, int run, ScreenKind kind, const PlaneMember& row)
    : ActivityFrame(screen, run, kind), drag(*this, pieceDrag({row.pieces, 0})), row_(row) {
  drag.dropAction = [this](Clip& piece) {
    for (const char* seats : kSeatRows) touch(piece, seats);
    fly();
  };
}

void PlaneGame::startBoard() {
  for (int i = 1; i <= row_.planes; ++i) {
    for (const char* seats : kSeatRows) {
      const std::string name = seats + std::to_string(i);
      // The same name is used twice: b2 inside plane2 is the passenger, while b2 on the screen is
      // the seat.
      need(plane(i), name).setVisible(false);
      // Seats are never seen; a transparent one still takes part in the test.
      need(name).setAlpha(0);
    }
  }
  drag.start();
}

void PlaneGame::touch(Clip& piece, const std::string& seats) {
  for (int i = 1; i <= row_.planes; ++i) {
    Clip& seat = need(seats + std::to_string(i));
    if (!pointTest(piece, seat)) continue;
    // The jump comes before the kind test, so a piece of the wrong kind stays on the seat
    // unboarded. Later seats are tested from this new position.
    piece.setPosition(seat.position());
    if (kindNum(piece) != kindNum(seat)) continue;
    seat.setVisible(false);
    need(plane(i), seat.name()).setVisible(true);
    piece.setVisible(false);
  }
}

void PlaneGame::fly() {
  for (int i = 1; i <= row_.planes; ++i) {
    Clip& p = plane(i);
    // A plane that has left frame 1 is already flying and must not be started again.
    if (p.currentFrame() != 1) continue;
    bool full = true;
    for (const char* seats : kSeatRows) full = full && need(p, seats + std::to_string(i)).visible();
    // The flight begins with frame 2.
    if (full) p.play();
  }
}

void PlaneGame::resetBoard() {
  // Boarded pieces were hidden, so they are shown again as well as sent home.
  for (int k = 1; k <= row_.pieces; ++k) drag.piece(k).setVisible(true);
  drag.goHome();
  for (int i = 1; i <= row_.planes; ++i) {
    Clip& p = plane(i);
    p.gotoAndStop(1);
    for (const char* seats : kSeatRows) {
      const std::string name = seats + std::to_string(i);
      need(p, name).setVisible(false);
      need(name).setVisible(true);
    }
  }
}

}  // namespace pelmora
