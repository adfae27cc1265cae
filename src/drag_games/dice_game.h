// The dice game: a click on the die plays its roll, and a while later the
// die stops on a face drawn at random; two tokens are moved freely beside
// it. Nothing is judged.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "drag_games/piece_drag.h"
#include "shell/activity_frame.h"

namespace pelmora {

struct DiceMember {
  int run;
  std::string_view screen;
  int tokens;       // a1..a<tokens>
  int64_t rollMs;   // from the click to the face
};

std::span<const DiceMember> diceMembers();

// The face for a draw u in [0, 1): 1 + round(5u), halves up.
int diceFace(double u);

class DiceGame : public ActivityFrame {
 public:
  DiceGame(Screen& screen, int run, ScreenKind kind, const DiceMember& row);

  void roll(const PointerEvent& e);   // click on the die
  void showFace();                    // the roll's end: a face drawn and shown

  const DiceMember& row() const { return row_; }

  DragAndSnap drag;
  // The face last drawn, "1" to "6".
  const std::string& face() const { return face_; }

 protected:
  void startBoard() override;
  void resetBoard() override { drag.goHome(); }

 private:
  DiceMember row_;
  TimerId rollTimer_ = 0;   // the pending roll's; 0 when the die rests
  std::string face_;
};

}  // namespace pelmora
