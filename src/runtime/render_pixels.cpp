/*
 * Turns transformed areas into whole-pixel rectangles and compares the matrices that place
 * drawings, keeping no state. Right and bottom edges are exclusive, so width is their plain
 * difference. The matrix tests use exact equality, which suits offsets that `placed` has rounded,
 * since quarters are exact in binary.
 */
#include "runtime/render_pixels.h"

#include <algorithm>
#include <cmath>

namespace pelmora {

namespace {
// Far beyond any image: held to a range where the arithmetic stays exact.
double held(double v) { return std::clamp(v, -1e7, 1e7); }
}  // namespace

PixelRect PixelRect::intersect(const PixelRect& o) const {
  int x0 = std::max(x, o.x), y0 = std::max(y, o.y), x1 = std::min(right(), o.right()), y1 = std::min(bottom(), o.bottom());
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect PixelRect::unite(const PixelRect& o) const {
  // Empty operands are returned past, as a default rectangle's 0,0 would otherwise stretch the
  // union to the origin.
  if (empty()) return o;
  if (o.empty()) return *this;
  int x0 = std::min(x, o.x), y0 = std::min(y, o.y), x1 = std::max(right(), o.right()), y1 = std::max(bottom(), o.bottom());
  return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect PixelRect::around(const Rect& r, int margin) {
  if (r.empty) return {};
  // Clamping comes before the cast, since converting an out-of-range double to int is undefined.
  int x0 = static_cast<int>(std::floor(held(r.x))) - margin, y0 = static_cast<int>(std::floor(held(r.y))) - margin;
  int x1 = static_cast<int>(std::ceil(held(r.right()))) + margin, y1 = static_cast<int>(std::ceil(held(r.bottom()))) + margin;
  return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect PixelRect::inside(const Rect& r) {
  // Rounds inward: 0.2 to 3.7 gives pixels 1 and 2.
  int x0 = static_cast<int>(std::ceil(std::max(r.x, -1e7))), y0 = static_cast<int>(std::ceil(std::max(r.y, -1e7)));
  int x1 = static_cast<int>(std::floor(std::min(r.right(), 1e7))), y1 = static_cast<int>(std::floor(std::min(r.bottom(), 1e7)));
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect pixelClip(const Rect& area, const Matrix& m) {
  Rect r = m.apply(area);
  if (r.empty) return {};
  // Pixel k has its centre at k + 0.5, so an area from 0.5 to 2.5 takes pixels 0 and 1; areas
  // sharing an edge never share a pixel.
  auto edge = [](double v) { return static_cast<int>(std::ceil(held(v) - 0.5)); };
  const int x0 = edge(r.x), y0 = edge(r.y), x1 = edge(r.right()), y1 = edge(r.bottom());
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

Matrix placed(const Matrix& m) {
  Matrix p = m;
  // For example, 10.3 becomes 41.2, then 41, then 10.25.
  auto snap = [](double v) { return std::abs(v) < 1e12 ? std::round(v * 4) / 4 : v; };
  p.tx = snap(m.tx);
  p.ty = snap(m.ty);
  return p;
}

bool sameMatrix(const Matrix& a, const Matrix& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

bool sameWithinPixel(const Matrix& a, const Matrix& b) {
  // Floor, unlike truncation, keeps the fraction positive left of zero: -0.75 and 0.25 both give
  // 0.25.
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx - std::floor(a.tx) == b.tx - std::floor(b.tx) &&
         a.ty - std::floor(a.ty) == b.ty - std::floor(b.ty);
}

bool wholePixelShift(const Matrix& m) {
  return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == std::floor(m.tx) && m.ty == std::floor(m.ty);
}

}  // namespace pelmora
