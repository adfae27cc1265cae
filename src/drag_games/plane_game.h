// The plane game: planes with two seats each stand on the screen, number
// pieces lie beside them. A piece let go over a seat jumps onto it; if its
// kind is the seat's, it boards: it is hidden and the passenger of that seat
// shows in the plane. A plane with both passengers aboard takes off. Nothing
// is judged; restart and next park every plane again.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "drag_games/piece_drag.h"
#include "shell/activity_frame.h"

namespace pelmora {

struct PlaneMember {
  int run;
  std::string_view screen;
  int pieces;   // a1..a<pieces>
  int planes;   // plane<i> with seats b<i> and c<i>
};

std::span<const PlaneMember> planeMembers();

class PlaneGame : public ActivityFrame {
 public:
  PlaneGame(Screen& screen, int run, ScreenKind kind, const PlaneMember& row);

  // The boarding test of the released piece against one row of seats ("b" or "c").
  void touch(Clip& piece, const std::string& row);
  // Planes standing parked with both passengers aboard take off.
  void fly();

  const PlaneMember& row() const { return row_; }
  Clip& plane(int i) const { return need("plane" + std::to_string(i)); }

  DragAndSnap drag;

 protected:
  void startBoard() override;
  void resetBoard() override;
  // The board is parked again before the next game opens.
  void beforeNext() override { resetBoard(); }

 private:
  PlaneMember row_;
};

}  // namespace pelmora
