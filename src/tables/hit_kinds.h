// Which test decides that a piece lies on a slot: a column of the member
// tables, read by the drag and judge code.
#pragma once

namespace pelmora {

enum class HitTest {
  Box,     // the bounding boxes of piece and slot overlap
  Point,   // the slot's registration point lies inside the piece's bounding box
};

}  // namespace pelmora
