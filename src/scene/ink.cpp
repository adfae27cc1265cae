/*
 * Records straight strokes and reports their extent and drawing data. Each stroke signals one
 * content change, and clear() notes the version from which strokes count again.
 */
#include "scene/ink.h"

namespace pelmora {

void Ink::lineTo(Point p) {
  if (style_) {
    segments_.push_back({pen_, p, *style_});
    contentChanged();
  }
  pen_ = p;
}

void Ink::clear() {
  if (!segments_.empty()) {
    segments_.clear();
    contentChanged();
  }
  // Read after contentChanged(), so that the erasing itself is not counted among the strokes that
  // follow.
  clearedAt_ = contentVersion();
  style_.reset();
  pen_ = {};
}

Rect strokesBounds(std::span<const InkSegment> segments) {
  Rect r;
  for (const auto& s : segments) {
    const double h = s.style.width / 2;
    // Half the width is added on both axes, whatever the stroke's direction.
    r.include(Point{std::min(s.from.x, s.to.x) - h, std::min(s.from.y, s.to.y) - h});
    r.include(Point{std::max(s.from.x, s.to.x) + h, std::max(s.from.y, s.to.y) + h});
  }
  return r;
}

Rect Ink::ownBounds() const { return strokesBounds(segments_); }

// Since the last clear, every change added one segment.
Drawing Ink::drawing() const {
  Drawing d = DisplayObject::drawing();
  d.kind = Drawing::Kind::Strokes;
  d.strokes = &segments_;
  d.strokesFrom = clearedAt_;
  return d;
}

}  // namespace pelmora
