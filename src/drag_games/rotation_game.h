// The rotation games: pieces dragged freely and turned by a double click,
// each screen by its own step. On the snap screens a released piece moves
// onto a hidden slot of its own kind whose point it covers, at whatever
// angle it stands. Nothing is judged; restart brings every piece home unturned.
#pragma once

#include <span>
#include <string_view>

#include "drag_games/rotation.h"
#include "drag_games/piece_drag.h"
#include "shell/activity_frame.h"

namespace pelmora {

enum class RotationDrop { None, SnapByKind };

struct RotationMember {
  int run;
  std::string_view screen;
  int pieces;
  int slots;            // made transparent at start
  double rotationStep;
  RotationDrop drop;
  bool raiseOnPress;    // the pressed piece goes to the top of the screen first
};

std::span<const RotationMember> rotationMembers();

class RotationGame : public ActivityFrame {
 public:
  RotationGame(Screen& screen, int run, ScreenKind kind, const RotationMember& row);

  void raise(const PointerEvent& e);
  const RotationMember& row() const { return row_; }

  DragAndSnap drag;
  Rotation rotation;

 protected:
  void startBoard() override;
  void resetBoard() override;

 private:
  RotationMember row_;
};

}  // namespace pelmora
