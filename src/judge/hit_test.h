// The two tests between a piece and a slot, both in stage space and on the
// items as they stand (scaled, turned, hidden or transparent alike).
#pragma once

#include "tables/hit_kinds.h"

namespace pelmora {

class DisplayObject;

bool boxTest(const DisplayObject& piece, const DisplayObject& slot);
bool pointTest(const DisplayObject& piece, const DisplayObject& slot);
bool passes(HitTest test, const DisplayObject& piece, const DisplayObject& slot);

}  // namespace pelmora
