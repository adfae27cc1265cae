// Drag settings of this folder's screens: pieces that never scale, dropped
// by the screen's own action or by the box test.
#pragma once

#include <utility>

#include "judge/drag_snap.h"

namespace pelmora {

// Slots stay in view unless `visibleSlots` is false, when start makes them transparent.
inline DragSettings pieceDrag(BoardNames names, bool visibleSlots = true) {
  DragSettings s;
  s.names = std::move(names);
  s.visibleSlots = visibleSlots;
  return s;
}

}  // namespace pelmora
