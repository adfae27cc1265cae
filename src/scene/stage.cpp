/*
 * Measures the area the visible tree covers, multiplying each child's matrix onto its parent's on
 * the way down; a hidden container drops out with its whole subtree.
 */
#include "scene/stage.h"

namespace pelmora {

namespace {
void shownBounds(const DisplayObject& o, const Matrix& m, Rect& out) {
  if (!o.visible()) return;
  out.include(m.apply(o.ownBounds()));
  if (auto* c = dynamic_cast<const Container*>(&o))
    for (const auto& child : c->children()) shownBounds(*child, m * child->localMatrix(), out);
}
}  // namespace

Rect Stage::contentExtent() const {
  Rect r;
  for (const auto& child : children()) shownBounds(*child, child->localMatrix(), r);
  return r;
}

}  // namespace pelmora
