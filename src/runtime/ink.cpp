/*
 * Records pen strokes as segments and counts them by content version, so that a later drawing can
 * ask for just the ones added since. Versions from before the last clear() cannot be answered that
 * way, and the caller is told so.
 */
#include "runtime/ink.h"

#include "runtime/painter.h"

namespace pelmora {

void Ink::lineTo(Point p) {
  // Without a style the pen only moves.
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
  clearedAt_ = contentVersion();
  style_.reset();
  pen_ = {};
}

namespace {
Rect segmentBounds(const InkSegment& s) {
  // Round caps reach half a width past the ends: from 0,0 to 10,0 at width 4, the box runs from
  // -2,-2 to 12,2.
  double h = s.style.width / 2;
  Rect r;
  r.include(Point{std::min(s.from.x, s.to.x) - h, std::min(s.from.y, s.to.y) - h});
  r.include(Point{std::max(s.from.x, s.to.x) + h, std::max(s.from.y, s.to.y) + h});
  return r;
}
}  // namespace

Rect Ink::ownBounds() const {
  Rect r;
  for (const auto& s : segments_) r.include(segmentBounds(s));
  return r;
}

// Since the last clear, every change added one segment.
std::optional<Rect> Ink::contentDamage(uint64_t since) const {
  if (since < clearedAt_) return std::nullopt;
  Rect r;
  // With clearedAt_ at 10 and since at 12, two segments were already there, so the scan starts at
  // index 2.
  for (size_t i = static_cast<size_t>(since - clearedAt_); i < segments_.size(); ++i) r.include(segmentBounds(segments_[i]));
  return r;
}

void Ink::draw(Painter& painter) const { painter.strokes(segments_); }

bool Ink::drawAdded(Painter& painter, uint64_t since) const {
  if (since < clearedAt_) return false;
  const size_t from = static_cast<size_t>(since - clearedAt_);
  // An index equal to the size is fine: nothing is new, and drawing nothing succeeds.
  if (from > segments_.size()) return false;
  painter.strokes({segments_.begin() + static_cast<std::ptrdiff_t>(from), segments_.end()});
  return true;
}

}  // namespace pelmora
