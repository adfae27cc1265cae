// Whole pixels of the stage image, and where a drawing falls on them.
#pragma once

#include <cstdint>

#include "runtime/geometry.h"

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
  PixelRect intersect(const PixelRect& o) const;
  PixelRect unite(const PixelRect& o) const;
  // The whole pixels that a rectangle touches, grown by `margin` on every side.
  static PixelRect around(const Rect& r, int margin = 0);
  // The whole pixels that lie wholly inside a rectangle.
  static PixelRect inside(const Rect& r);
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Antialiasing reaches into the pixel beside an edge; hinted text a little further.
constexpr int kEdgeMargin = 3;

// The pixels of the image a clipping rectangle lets through: those whose
// centres lie inside it, under a turn the box around it. Whole pixels, so
// that a clip applied twice cuts as once, whichever path draws.
PixelRect pixelClip(const Rect& area, const Matrix& m);

// Every object is drawn with its origin on a quarter of a pixel. A moving
// picture then takes one of a few places within a pixel, each drawn once
// and kept, and every path draws alike; an eighth of a pixel is not seen.
Matrix placed(const Matrix& m);

bool sameMatrix(const Matrix& a, const Matrix& b);
// Whether `b` is `a` moved by whole pixels, or not moved at all.
bool sameWithinPixel(const Matrix& a, const Matrix& b);
// Whether `m` neither scales nor turns and puts the origin on a whole pixel.
bool wholePixelShift(const Matrix& m);

}  // namespace pelmora
