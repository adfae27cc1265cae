// Label games: the verdict is read from the frame labels of the clips
// b1..b<n>: right when every one reads "dui". On the slot-frame game a piece
// let go over slots makes each of them show that piece and is hidden; on the
// free-piece game the pieces move freely and touch nothing the rule reads.
#pragma once

#include <span>
#include <string_view>

#include "drag_games/piece_drag.h"
#include "judge/judged_frame.h"

namespace pelmora {

struct LabelMember {
  int run;
  std::string_view screen;
  int pieces;
  int read;            // clips b1..b<read>
  bool switchSlots;    // a release switches the slots under the piece and hides it
  RearmPolicy policy;
};

std::span<const LabelMember> labelMembers();

class LabelGame : public JudgedFrame {
 public:
  LabelGame(Screen& screen, int run, ScreenKind kind, const LabelMember& row);

  bool verdict();
  const LabelMember& row() const { return row_; }

  DragAndSnap drag;
 protected:
  void startBoard() override { drag.start(); }
  void resetJudgedBoard() override;

 private:
  void slotSwitch(Clip& piece);

  LabelMember row_;
};

}  // namespace pelmora
