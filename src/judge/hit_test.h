// The two tests between a piece and a slot, both in stage space and on the
// items as they stand (scaled, turned, hidden or transparent alike).
#pragma once

namespace pelmora {

class DisplayObject;

enum class HitTest {
  Box,     // the bounding boxes of piece and slot overlap
  Point,   // the slot's registration point lies inside the piece's bounding box
};

bool boxTest(const DisplayObject& piece, const DisplayObject& slot);
bool pointTest(const DisplayObject& piece, const DisplayObject& slot);
bool passes(HitTest test, const DisplayObject& piece, const DisplayObject& slot);

}  // namespace pelmora
