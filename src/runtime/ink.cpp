#include "runtime/ink.h"

namespace pelmora {

void Ink::lineTo(Point p) {
  if (style_) {
    segments_.push_back({pen_, p, *style_});
    markChanged();
  }
  pen_ = p;
}

void Ink::clear() {
  if (!segments_.empty()) markChanged();
  segments_.clear();
  style_.reset();
  pen_ = {};
}

Rect Ink::ownBounds() const {
  Rect r;
  for (const auto& s : segments_) {
    double h = s.style.width / 2;
    r.include(Point{std::min(s.from.x, s.to.x) - h, std::min(s.from.y, s.to.y) - h});
    r.include(Point{std::max(s.from.x, s.to.x) + h, std::max(s.from.y, s.to.y) + h});
  }
  return r;
}

}  // namespace pelmora
