#include "judge/hit_test.h"

#include "scene/display_object.h"

namespace pelmora {

bool boxTest(const DisplayObject& piece, const DisplayObject& slot) { return piece.hitTestObject(slot); }

bool pointTest(const DisplayObject& piece, const DisplayObject& slot) {
  // Every loader slot lies at the stage origin unscaled, so this is the
  // slot's own x and y; converting keeps it right wherever the screen sits.
  return piece.hitTestPoint(slot.localToGlobal({0, 0}));
}

bool passes(HitTest test, const DisplayObject& piece, const DisplayObject& slot) {
  return test == HitTest::Box ? boxTest(piece, slot) : pointTest(piece, slot);
}

}  // namespace pelmora
