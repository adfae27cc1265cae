#include "kind_art.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "scene_art.h"
#include "tables/lesson_runs.h"

namespace gen {

namespace {

// Six shapes and five colours: kinds 1 to 30 each get a pair of their own.
enum class Shape { Circle, Square, Triangle, Star, Diamond, Hexagon };

Shape shapeOf(int kind) { return static_cast<Shape>((kind - 1 + 600) % 6); }

double tenth(double v) { return std::round(v * 10) / 10; }

std::vector<Vec2> regular(double cx, double cy, double r, int n, double startDeg) {
  std::vector<Vec2> pts;
  for (int i = 0; i < n; ++i) {
    double a = (startDeg + 360.0 * i / n) * M_PI / 180;
    pts.push_back({tenth(cx + r * std::cos(a)), tenth(cy + r * std::sin(a))});
  }
  return pts;
}

// The family of the screen being written (see PieceLookScope).
PieceLook currentLook = PieceLook::Shapes;

// The roundest part of a kind's shape drawn `size` across at (cx, cy): where
// a face or a shine goes, and how far it may reach.
struct Middle {
  double x, y, r;
};

Middle middleOf(int kind, double cx, double cy, double size) {
  const double r = size / 2;
  switch (shapeOf(kind)) {
    case Shape::Circle: return {cx, cy, r * 0.9};
    case Shape::Square: return {cx, cy, r * 0.86};
    case Shape::Triangle: return {cx, cy + r * 0.31, r * 0.62};
    case Shape::Star: return {cx, cy + r * 0.04, r * 0.5};
    case Shape::Diamond: return {cx, cy, r * 0.66};
    case Shape::Hexagon: return {cx, cy, r * 0.85};
  }
  return {cx, cy, r};
}

// The farthest point of the outline along `along` on the line where `across`
// is `at`: the lowest point below an x, or the rightmost at a height.
double farthestAt(const std::vector<Vec2>& shape, double Vec2::*across, double Vec2::*along, double at) {
  double far = -1e9;
  for (size_t i = 0; i < shape.size(); ++i) {
    const Vec2 a = shape[i], b = shape[(i + 1) % shape.size()];
    if ((a.*across - at) * (b.*across - at) > 0 || a.*across == b.*across) continue;
    far = std::max(far, a.*along + (b.*along - a.*along) * (at - a.*across) / (b.*across - a.*across));
  }
  return far;
}

// Where a string or a stick leaves the outline, straight below x.
double bottomAt(const std::vector<Vec2>& shape, double x) { return farthestAt(shape, &Vec2::x, &Vec2::y, x); }

double rightAt(const std::vector<Vec2>& shape, double y) { return farthestAt(shape, &Vec2::y, &Vec2::x, y); }

double lowest(const std::vector<Vec2>& shape) {
  double low = -1e9;
  for (const Vec2& p : shape) low = std::max(low, p.y);
  return low;
}

// Two eyes and a smile.
void face(std::vector<Picture>& out, const Middle& m) {
  const double f = m.r;
  for (double side : {-1.0, 1.0}) {
    out.push_back(disc(tenth(m.x + side * 0.4 * f), tenth(m.y - 0.18 * f), tenth(0.3 * f), tenth(0.3 * f), palette::white, palette::ink,
                       tenth(std::max(2.5, 0.07 * f))));
    out.push_back(ellipse(tenth(m.x + side * 0.4 * f + 0.06 * f), tenth(m.y - 0.15 * f), tenth(0.16 * f), tenth(0.16 * f), palette::ink));
  }
  out.push_back(line({{tenth(m.x - 0.32 * f), tenth(m.y + 0.28 * f)}, {m.x, tenth(m.y + 0.48 * f)}, {tenth(m.x + 0.32 * f), tenth(m.y + 0.28 * f)}},
                     palette::ink, tenth(std::max(3.0, 0.09 * f))));
}

// Each family is built on the kind's shape in the kind's colour, the largest
// part of every piece, so that shape and colour still tell the kinds apart.
std::vector<Picture> pieceOf(PieceLook look, int kind, double s) {
  const Colour c = kindColour(kind), dark = shade(kindColour(kind)), ink = palette::ink;
  const double w = std::max(3.0, std::round(s / 32));
  std::vector<Picture> p;
  switch (look) {
    case PieceLook::Shapes: p.push_back(kindShape(kind, 0, 0, s, c, ink, 4)); break;
    case PieceLook::Friends: {
      // A shape with a face, standing on two legs.
      const auto body = kindOutline(kind, 0, -0.04 * s, s);
      const double foot = lowest(body) + 0.09 * s;
      for (double side : {-1.0, 1.0}) {
        p.push_back(line({{tenth(side * 0.14 * s), 0}, {tenth(side * 0.14 * s), tenth(foot)}}, ink, w * 1.5));
        p.push_back(ellipse(tenth(side * 0.19 * s), tenth(foot), tenth(0.09 * s), tenth(0.045 * s), ink));
      }
      p.push_back(outline(body, c, ink, 4));
      face(p, middleOf(kind, 0, -0.04 * s, s));
      break;
    }
    case PieceLook::Fish: {
      // A shape swimming to the left: a tail behind it, an eye in front.
      const Middle m = middleOf(kind, -0.08 * s, 0, s);
      // The tail starts inside the body where it is widest at the eye's height, so it never floats.
      const double root = std::min(rightAt(kindOutline(kind, -0.08 * s, 0, s), m.y), 0.36 * s) - 0.06 * s;
      p.push_back(outline({{tenth(root), tenth(m.y)}, {tenth(root + 0.3 * s), tenth(m.y - 0.26 * s)}, {tenth(root + 0.3 * s), tenth(m.y + 0.26 * s)}},
                          dark, ink, 4));
      p.push_back(kindShape(kind, -0.08 * s, 0, s, c, ink, 4));
      p.push_back(disc(tenth(m.x - 0.42 * m.r), tenth(m.y - 0.2 * m.r), tenth(0.28 * m.r), tenth(0.28 * m.r), palette::white, ink,
                       tenth(std::max(2.0, 0.06 * m.r))));
      p.push_back(ellipse(tenth(m.x - 0.48 * m.r), tenth(m.y - 0.2 * m.r), tenth(0.14 * m.r), tenth(0.14 * m.r), ink));
      p.push_back(line({{tenth(m.x + 0.1 * m.r), tenth(m.y - 0.45 * m.r)}, {tenth(m.x + 0.35 * m.r), tenth(m.y)}, {tenth(m.x + 0.1 * m.r), tenth(m.y + 0.45 * m.r)}},
                       dark, w));
      break;
    }
    case PieceLook::Balloons: {
      // A shape on a string, with a shine.
      const auto body = kindOutline(kind, 0, -0.06 * s, s);
      const Middle m = middleOf(kind, 0, -0.06 * s, s);
      const double knot = bottomAt(body, 0);
      p.push_back(line({{0, tenth(knot)}, {tenth(0.06 * s), tenth(knot + 0.1 * s)}, {tenth(-0.05 * s), tenth(knot + 0.2 * s)}, {tenth(0.03 * s), tenth(knot + 0.3 * s)}},
                       rgb(0x607D8B), w));
      p.push_back(outline({{0, tenth(knot - 0.02 * s)}, {tenth(0.05 * s), tenth(knot + 0.05 * s)}, {tenth(-0.05 * s), tenth(knot + 0.05 * s)}}, c, dark, 2));
      p.push_back(outline(body, c, dark, 4));
      p.push_back(ellipse(tenth(m.x - 0.4 * m.r), tenth(m.y - 0.4 * m.r), tenth(0.2 * m.r), tenth(0.12 * m.r), rgb(0xFFFFFF, 0.7)));
      break;
    }
    case PieceLook::Cars: {
      // A shape riding on a chassis with two wheels.
      p.push_back(kindShape(kind, 0, -0.1 * s, s, c, ink, 4));
      p.push_back(box(tenth(-0.52 * s), tenth(0.26 * s), tenth(1.04 * s), tenth(0.14 * s), dark, ink, 3, tenth(0.07 * s)));
      p.push_back(disc(tenth(-0.44 * s), tenth(0.33 * s), tenth(0.04 * s), tenth(0.04 * s), palette::sun, ink, 2));
      for (double side : {-1.0, 1.0}) {
        p.push_back(disc(tenth(side * 0.3 * s), tenth(0.47 * s), tenth(0.15 * s), tenth(0.15 * s), ink, palette::grey, 4));
        p.push_back(ellipse(tenth(side * 0.3 * s), tenth(0.47 * s), tenth(0.06 * s), tenth(0.06 * s), palette::white));
      }
      break;
    }
    case PieceLook::Blocks: {
      // A thick wooden block: its side shows below and to the right.
      p.push_back(kindShape(kind, 0.06 * s, 0.06 * s, s, dark, ink, 4));
      p.push_back(kindShape(kind, -0.03 * s, -0.03 * s, s, c, ink, 4));
      auto edge = kindOutline(kind, -0.03 * s, -0.03 * s, 0.7 * s);
      edge.push_back(edge.front());
      p.push_back(line(edge, rgb(0xFFFFFF, 0.55), w));
      break;
    }
    case PieceLook::Cookies: {
      // A biscuit cut in the shape, iced in the kind's colour, with sprinkles.
      const Middle m = middleOf(kind, 0, 0, 0.8 * s);
      p.push_back(kindShape(kind, 0, 0, 1.06 * s, rgb(0xE0B277), rgb(0x8D6E63), 4));
      p.push_back(polygon(kindOutline(kind, 0, 0, 0.8 * s), c));
      for (Vec2 d : {Vec2{-0.45, -0.3}, Vec2{0.35, -0.4}, Vec2{0.05, 0.1}, Vec2{-0.3, 0.45}, Vec2{0.45, 0.35}})
        p.push_back(ellipse(tenth(m.x + d.x * m.r), tenth(m.y + d.y * m.r), tenth(0.09 * m.r), tenth(0.09 * m.r), palette::white));
      break;
    }
    case PieceLook::Lollipops: {
      // A sweet in the shape on a stick, with a swirl.
      const auto body = kindOutline(kind, 0, -0.08 * s, s);
      const Middle m = middleOf(kind, 0, -0.08 * s, s);
      const double from = bottomAt(body, 0) - 0.04 * s;
      p.push_back(box(tenth(-0.045 * s), tenth(from), tenth(0.09 * s), tenth(0.3 * s), palette::white, rgb(0x78909C), 3, tenth(0.04 * s)));
      p.push_back(outline(body, c, ink, 4));
      std::vector<Vec2> swirl;
      for (int i = 0; i <= 16; ++i) {
        const double a = i * M_PI / 4, r = m.r * 0.75 * i / 16;
        swirl.push_back({tenth(m.x + r * std::cos(a)), tenth(m.y + r * std::sin(a))});
      }
      p.push_back(line(swirl, rgb(0xFFFFFF, 0.8), w));
      break;
    }
  }
  return p;
}

}  // namespace

PieceLook pieceLookOf(int run, std::string_view screen) {
  const auto& screens = pelmora::kLessonScreens;
  const auto at = std::find(screens.begin(), screens.end(), screen);
  if (at == screens.end()) throw std::runtime_error("not a lesson screen: " + std::string(screen));
  // A lesson has fewer screens with pieces than there are families, so no two of them share one.
  return static_cast<PieceLook>((static_cast<int>(at - screens.begin()) + run) % kPieceLooks);
}

std::string pieceWord(PieceLook look, bool one) {
  switch (look) {
    case PieceLook::Shapes: return one ? "shape" : "shapes";
    case PieceLook::Friends: return one ? "friend" : "friends";
    case PieceLook::Fish: return "fish";
    case PieceLook::Balloons: return one ? "balloon" : "balloons";
    case PieceLook::Cars: return one ? "car" : "cars";
    case PieceLook::Blocks: return one ? "block" : "blocks";
    case PieceLook::Cookies: return one ? "cookie" : "cookies";
    case PieceLook::Lollipops: return one ? "lollipop" : "lollipops";
  }
  return "";
}

PieceLookScope::PieceLookScope(PieceLook look) : before_(currentLook) { currentLook = look; }
PieceLookScope::~PieceLookScope() { currentLook = before_; }

bool pieceShowsUp() {
  return currentLook != PieceLook::Shapes && currentLook != PieceLook::Blocks && currentLook != PieceLook::Cookies;
}

std::vector<Picture> kindPiece(int kind, double size) {
  // A piece turns and snaps about its registration point, so whatever sticks
  // out of its shape (legs, a tail, a string) is balanced about the middle.
  std::vector<Picture> p = pieceOf(currentLook, kind, size);
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  auto cover = [&](double x, double y) {
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  };
  for (const Picture& q : p) {
    if (q.kind == PictureKind::Polygon || q.kind == PictureKind::Polyline) {
      for (const Vec2& pt : q.points) cover(pt.x, pt.y);
    } else {
      cover(q.x, q.y);
      cover(q.x + q.w, q.y + q.h);
    }
  }
  return art::moved(p, tenth(-(x0 + x1) / 2), tenth(-(y0 + y1) / 2));
}

std::string kindName(int kind) {
  static const char* colours[] = {"red", "blue", "yellow", "green", "purple"};
  static const char* shapes[] = {"circle", "square", "triangle", "star", "diamond", "hexagon"};
  return std::string(colours[(kind - 1 + 500) % 5]) + " " + shapes[static_cast<int>(shapeOf(kind))];
}

Colour kindColour(int kind, double alpha) {
  static const uint32_t colours[] = {0xE53935, 0x1E88E5, 0xFDD835, 0x43A047, 0x8E24AA};
  return rgb(colours[(kind - 1 + 500) % 5], alpha);
}

std::vector<Vec2> kindOutline(int kind, double cx, double cy, double size) {
  double r = size / 2;
  switch (shapeOf(kind)) {
    case Shape::Circle: return regular(cx, cy, r * 0.95, 36, 0);
    case Shape::Square: return {{cx - r * 0.86, cy - r * 0.86}, {cx + r * 0.86, cy - r * 0.86}, {cx + r * 0.86, cy + r * 0.86}, {cx - r * 0.86, cy + r * 0.86}};
    case Shape::Triangle: return {{cx, cy - r * 0.95}, {cx + r * 0.98, cy + r * 0.9}, {cx - r * 0.98, cy + r * 0.9}};
    case Shape::Star: {
      std::vector<Vec2> pts;
      for (int i = 0; i < 10; ++i) {
        double a = -M_PI / 2 + i * M_PI / 5;
        double rr = i % 2 == 0 ? r : r * 0.46;
        pts.push_back({tenth(cx + rr * std::cos(a)), tenth(cy + rr * std::sin(a))});
      }
      return pts;
    }
    case Shape::Diamond: return {{cx, cy - r}, {cx + r * 0.88, cy}, {cx, cy + r}, {cx - r * 0.88, cy}};
    case Shape::Hexagon: return regular(cx, cy, r, 6, 0);
  }
  return {};
}

Picture kindShape(int kind, double cx, double cy, double size, Colour fill, Colour stroke, double width) {
  return outline(kindOutline(kind, cx, cy, size), fill, stroke, width);
}

int kindOfSymbol(const std::string& symbol) {
  if (symbol.size() < 3) throw std::runtime_error("not a kind symbol: " + symbol);
  return std::stoi(symbol.substr(2));
}

void kindSymbol(ScreenBuilder& b, const std::string& symbol, double size) {
  if (b.hasSymbol(symbol)) return;
  int kind = kindOfSymbol(symbol);
  std::string family = symbol.substr(0, 2);
  std::vector<Picture> pics;
  if (family == "mb") {
    pics.push_back(slotLook(kind, 0, 0, size));
  } else {
    pics = kindPiece(kind, size);
    if (family == "md") {
      // Another family of the same kind: the same piece, dotted.
      for (double dx : {-0.14, 0.0, 0.14}) pics.push_back(disc(dx * size, size * 0.12, size * 0.05, size * 0.05, palette::white, palette::ink, 2));
    }
  }
  b.symbol(symbol, {frame(pics)});
}

Picture slotLook(int kind, double cx, double cy, double size) {
  return kindShape(kind, cx, cy, size, tint(kindColour(kind)), shade(kindColour(kind)), std::max(6.0, std::round(size * 0.06)));
}

void slotTarget(ScreenBuilder& b, int kind, double cx, double cy, double size) { b.draw(slotLook(kind, cx, cy, size)); }

Placement& putSlot(ScreenBuilder& b, const std::string& name, const std::string& symbol, Vec2 at, double scale, double size,
                   bool visible) {
  slotTarget(b, kindOfSymbol(symbol), at.x, at.y, size);
  Placement& p = b.put(name, symbol, at.x, at.y, scale);
  if (visible) p.alpha = 0.25;
  return p;
}

}  // namespace gen
