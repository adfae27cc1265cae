// A vector layer: straight strokes drawn with a line style, kept until cleared.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "scene/display_object.h"

namespace pelmora {

struct InkStyle {
  double width = 1;
  uint32_t rgb = 0;
  double alpha = 1;
  friend bool operator==(const InkStyle&, const InkStyle&) = default;
};

struct InkSegment {
  Point from, to;
  InkStyle style;
};

// What strokes cover, their width included.
Rect strokesBounds(std::span<const InkSegment> segments);

class Ink : public DisplayObject {
 public:
  void lineStyle(double width, uint32_t rgb, double alpha = 1) { style_ = InkStyle{width, rgb, alpha}; }
  void moveTo(Point p) { pen_ = p; }
  // Draws from the pen to p with the current style (nothing without one); the pen moves to p.
  void lineTo(Point p);
  // Erases every stroke and the line style; the pen returns to the origin.
  void clear();

  const std::vector<InkSegment>& segments() const { return segments_; }
  Point pen() const { return pen_; }
  const std::optional<InkStyle>& style() const { return style_; }

  Rect ownBounds() const override;
  // Strokes never catch the pointer: what lies beneath stays usable.
  bool ownHit(Point) const override { return false; }
  Drawing drawing() const override;

 private:
  uint64_t clearedAt_ = 0;   // the content version the last clear left
  std::optional<InkStyle> style_;
  Point pen_;
  std::vector<InkSegment> segments_;
};

}  // namespace pelmora
