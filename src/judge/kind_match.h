// The drag-and-match game judged by the kind rule: the frame of its chain
// position, pieces dragged and snapped on overlap, and the judge cycle
// under the row's re-arm policy. Every member is this class and its row.
#pragma once

#include "judge/drag_snap.h"
#include "judge/judged_frame.h"
#include "judge/kind_rule.h"
#include "tables/kind_members.h"

namespace pelmora {

class KindMatch : public JudgedFrame {
 public:
  KindMatch(Screen& screen, int run, ScreenKind kind, const KindMember& row);

  // The judged first teaching page wires itself in an order of its own.
  void start() override;

  DragAndSnap drag;
  KindRule rule;

 protected:
  void startBoard() override;
  void resetJudgedBoard() override;
};

}  // namespace pelmora
