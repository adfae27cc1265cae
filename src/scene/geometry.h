// Points, rectangles and 2D affine transforms in stage pixels.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace pelmora {

struct Point {
  double x = 0;
  double y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  bool empty = true;   // an object that draws nothing has no extent

  double left() const { return x; }
  double top() const { return y; }
  double right() const { return x + w; }
  double bottom() const { return y + h; }
  Point centre() const { return {x + w / 2, y + h / 2}; }

  bool contains(Point p) const { return !empty && p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  bool intersects(const Rect& o) const {
    return !empty && !o.empty && x <= o.right() && o.x <= right() && y <= o.bottom() && o.y <= bottom();
  }
  void include(Point p) {
    if (empty) {
      *this = {p.x, p.y, 0, 0, false};
      return;
    }
    // The far edges are taken before x and y move, because right() and bottom() depend on them.
    // With x = 2 and w = 3, including p.x = 0 gives r = 5, then x = 0 and w = 5.
    double r = std::max(right(), p.x), b = std::max(bottom(), p.y);
    x = std::min(x, p.x);
    y = std::min(y, p.y);
    w = r - x;
    h = b - y;
  }
  void include(const Rect& o) {
    if (o.empty) return;
    include(Point{o.x, o.y});
    include(Point{o.right(), o.bottom()});
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scales first, then rotates, then moves. With scaleX 2 and a rotation of 90 degrees, the point
  // (1, 0) lands at (x, y + 2).
  static Matrix pose(double x, double y, double scaleX, double scaleY, double rotationDeg) {
    double r = rotationDeg * M_PI / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
  }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // this after inner: (this * inner)(p) = this(inner(p))
  Matrix operator*(const Matrix& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d,
            a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
  }
  Matrix inverted() const {
    double det = a * d - b * c;
    // A flattened matrix has no inverse. The zero matrix returned instead maps every point to (0,
    // 0), so callers that need a real answer must test the determinant themselves, as the pointer
    // search does.
    if (std::fabs(det) < 1e-12) return {0, 0, 0, 0, 0, 0};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // Gives the upright box around the four moved corners, so after a rotation it can be larger than
  // the shape. An empty rectangle stays empty instead of becoming a point at the translation.
  Rect apply(const Rect& r) const {
    if (r.empty) return r;
    Rect out;
    out.include(apply(Point{r.x, r.y}));
    out.include(apply(Point{r.right(), r.y}));
    out.include(apply(Point{r.x, r.bottom()}));
    out.include(apply(Point{r.right(), r.bottom()}));
    return out;
  }
};

}  // namespace pelmora
