/*
 * Works out extents, hits and opaque areas for drawn primitives by plain geometry, in the
 * coordinates the pictures are given in. The list functions combine the answers for single
 * pictures: bounds are merged, a hit stops at the first picture that covers the point, and the
 * opaque area is the best single candidate, not a union.
 */
#include "scene/pictures.h"

#include <cmath>

namespace pelmora {

using package::Picture;
using package::PictureKind;

double segmentDistance(Point p, Point a, Point b) {
  double dx = b.x - a.x, dy = b.y - a.y;
  double len2 = dx * dx + dy * dy;
  // The position of the nearest point along a-b, 0 at a and 1 at b. The clamp keeps it on the
  // segment, and a segment of no length is treated as the point a.
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  double cx = a.x + t * dx - p.x, cy = a.y + t * dy - p.y;
  return std::sqrt(cx * cx + cy * cy);
}

Rect pictureBounds(const Picture& p) {
  Rect r;
  double half = p.stroke ? p.lineWidth / 2 : 0;
  switch (p.kind) {
    case PictureKind::Rect:
    case PictureKind::Ellipse:
    case PictureKind::Text:
    case PictureKind::Image:
      r.include(Point{p.x - half, p.y - half});
      r.include(Point{p.x + p.w + half, p.y + p.h + half});
      break;
    case PictureKind::Polygon:
    case PictureKind::Polyline: {
      if (p.kind == PictureKind::Polyline) half = p.lineWidth / 2;
      for (const auto& pt : p.points) {
        r.include(Point{pt.x - half, pt.y - half});
        r.include(Point{pt.x + half, pt.y + half});
      }
      break;
    }
  }
  return r;
}

namespace {

bool insidePolygon(const std::vector<package::Vec2>& pts, Point q) {
  bool in = false;
  // j trails i by one and starts at the last point, so the closing edge is tested too. An empty
  // list skips the loop before j is used.
  for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    const auto& a = pts[i];
    const auto& b = pts[j];
    // Counts edges crossed by a ray towards larger x; an odd number means inside. The first test
    // also rules out level edges, so the division is never by zero.
    if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

bool onOutline(const std::vector<package::Vec2>& pts, bool closed, double half, Point q) {
  for (size_t i = 0; i + 1 < pts.size(); ++i)
    if (segmentDistance(q, {pts[i].x, pts[i].y}, {pts[i + 1].x, pts[i + 1].y}) <= half) return true;
  if (closed && pts.size() > 2)
    if (segmentDistance(q, {pts.back().x, pts.back().y}, {pts.front().x, pts.front().y}) <= half) return true;
  return false;
}

}  // namespace

bool pictureHit(const Picture& p, Point q) {
  double half = p.stroke ? p.lineWidth / 2 : 0;
  switch (p.kind) {
    case PictureKind::Text:
    case PictureKind::Image:
      return q.x >= p.x && q.x <= p.x + p.w && q.y >= p.y && q.y <= p.y + p.h;
    case PictureKind::Rect: {
      bool outer = q.x >= p.x - half && q.x <= p.x + p.w + half && q.y >= p.y - half && q.y <= p.y + p.h + half;
      if (!outer) return false;
      if (p.fill) return true;
      // Without a fill only the band of the stroke counts, so a point in the hollow middle misses.
      bool inner = q.x > p.x + half && q.x < p.x + p.w - half && q.y > p.y + half && q.y < p.y + p.h - half;
      return p.stroke && !inner;
    }
    case PictureKind::Ellipse: {
      double rx = p.w / 2, ry = p.h / 2;
      if (rx <= 0 || ry <= 0) return false;
      double cx = p.x + rx, cy = p.y + ry;
      auto norm = [&](double ex, double ey) {
        double dx = (q.x - cx) / ex, dy = (q.y - cy) / ey;
        return dx * dx + dy * dy;
      };
      if (norm(rx + half, ry + half) > 1) return false;
      if (p.fill) return true;
      // Once the stroke reaches the centre on either axis there is no hollow left, and the inner
      // radii could not be divided by.
      return p.stroke && (rx - half <= 0 || ry - half <= 0 || norm(rx - half, ry - half) >= 1);
    }
    case PictureKind::Polygon:
      if (p.fill && insidePolygon(p.points, q)) return true;
      return p.stroke && onOutline(p.points, true, half, q);
    case PictureKind::Polyline:
      // A thin line still catches points up to 0.5 away.
      return onOutline(p.points, false, std::max(p.lineWidth / 2, 0.5), q);
  }
  return false;
}

Rect picturesBounds(const std::vector<Picture>& pictures) {
  Rect r;
  for (const auto& p : pictures) r.include(pictureBounds(p));
  return r;
}

bool picturesHit(const std::vector<Picture>& pictures, Point local) {
  for (const auto& p : pictures)
    if (pictureHit(p, local)) return true;
  return false;
}

std::optional<Rect> picturesOpaqueArea(const std::vector<Picture>& pictures) {
  std::optional<Rect> best;
  for (const auto& p : pictures) {
    if (p.kind != PictureKind::Rect || !p.fill || p.fill->alpha < 1 || p.w <= 0 || p.h <= 0) continue;
    // A rounded rectangle covers at least its cross: the wider band or the taller one.
    double r = std::min({std::max(p.radius, 0.0), p.w / 2, p.h / 2});
    // For a 100 by 40 rectangle with radius 10, the wide band is 100 by 20 (2000) and the tall one
    // 80 by 40 (3200), so the tall one is kept.
    Rect wide{p.x, p.y + r, p.w, p.h - 2 * r, false}, tall{p.x + r, p.y, p.w - 2 * r, p.h, false};
    Rect r1 = wide.w * wide.h >= tall.w * tall.h ? wide : tall;
    if (r1.w > 0 && r1.h > 0 && (!best || r1.w * r1.h > best->w * best->h)) best = r1;
  }
  return best;
}

}  // namespace pelmora
