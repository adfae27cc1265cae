// Whole pixels of the stage image, and where a drawing falls on them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "scene/geometry.h"

namespace pelmora {

// A rectangle of whole pixels.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  int right() const { return x + w; }
  int bottom() const { return y + h; }
  int64_t area() const { return empty() ? 0 : int64_t(w) * h; }
  bool contains(const PixelRect& o) const {
    return !o.empty() && o.x >= x && o.y >= y && o.right() <= right() && o.bottom() <= bottom();
  }
  bool intersects(const PixelRect& o) const {
    return !empty() && !o.empty() && o.x < right() && x < o.right() && o.y < bottom() && y < o.bottom();
  }
  PixelRect intersect(const PixelRect& o) const {
    int x0 = std::max(x, o.x), y0 = std::max(y, o.y), x1 = std::min(right(), o.right()), y1 = std::min(bottom(), o.bottom());
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
  }
  PixelRect unite(const PixelRect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    int x0 = std::min(x, o.x), y0 = std::min(y, o.y), x1 = std::max(right(), o.right()), y1 = std::max(bottom(), o.bottom());
    return {x0, y0, x1 - x0, y1 - y0};
  }
  // The whole pixels that a rectangle touches, grown by `margin` on every side.
  static PixelRect around(const Rect& r, int margin = 0);
  // The whole pixels that lie wholly inside a rectangle.
  static PixelRect inside(const Rect& r);
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Antialiasing reaches into the pixel beside an edge; hinted text a little further.
constexpr int kEdgeMargin = 3;

// Every object is drawn with its origin on a quarter of a pixel. A moving
// picture then takes one of a few places within a pixel, each drawn once
// and kept, and every path draws alike; an eighth of a pixel is not seen.
inline Matrix placed(const Matrix& m) {
  Matrix p = m;
  auto snap = [](double v) { return std::abs(v) < 1e12 ? std::round(v * 4) / 4 : v; };
  p.tx = snap(m.tx);
  p.ty = snap(m.ty);
  return p;
}

inline bool sameMatrix(const Matrix& a, const Matrix& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

// Whether the two turn and scale alike, wherever they place the origin.
inline bool sameLinearPart(const Matrix& a, const Matrix& b) { return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d; }

// Whether `b` is `a` moved by whole pixels, or not moved at all.
inline bool sameWithinPixel(const Matrix& a, const Matrix& b) {
  return sameLinearPart(a, b) && a.tx - std::floor(a.tx) == b.tx - std::floor(b.tx) &&
         a.ty - std::floor(a.ty) == b.ty - std::floor(b.ty);
}

// Whether `m` neither scales nor turns and puts the origin on a whole pixel.
inline bool wholePixelShift(const Matrix& m) {
  return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == std::floor(m.tx) && m.ty == std::floor(m.ty);
}

// Far beyond any image: held to a range where the arithmetic stays exact.
inline double heldToImageRange(double v) { return std::clamp(v, -1e7, 1e7); }

inline PixelRect PixelRect::around(const Rect& r, int margin) {
  if (r.empty) return {};
  const int x0 = static_cast<int>(std::floor(heldToImageRange(r.x))) - margin;
  const int y0 = static_cast<int>(std::floor(heldToImageRange(r.y))) - margin;
  const int x1 = static_cast<int>(std::ceil(heldToImageRange(r.right()))) + margin;
  const int y1 = static_cast<int>(std::ceil(heldToImageRange(r.bottom()))) + margin;
  return {x0, y0, x1 - x0, y1 - y0};
}

inline PixelRect PixelRect::inside(const Rect& r) {
  const int x0 = static_cast<int>(std::ceil(std::max(r.x, -1e7))), y0 = static_cast<int>(std::ceil(std::max(r.y, -1e7)));
  const int x1 = static_cast<int>(std::floor(std::min(r.right(), 1e7)));
  const int y1 = static_cast<int>(std::floor(std::min(r.bottom(), 1e7)));
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

// The pixels of the image a clipping rectangle lets through: those whose
// centres lie inside it, under a turn the box around it. Whole pixels, so
// that a clip applied twice cuts as once, whichever path draws.
inline PixelRect pixelClip(const Rect& area, const Matrix& m) {
  Rect r = m.apply(area);
  if (r.empty) return {};
  auto edge = [](double v) { return static_cast<int>(std::ceil(heldToImageRange(v) - 0.5)); };
  const int x0 = edge(r.x), y0 = edge(r.y), x1 = edge(r.right()), y1 = edge(r.bottom());
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace pelmora
