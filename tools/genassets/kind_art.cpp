#include "kind_art.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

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

}  // namespace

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
    pics.push_back(kindShape(kind, 0, 0, size, kindColour(kind), palette::ink, 4));
    if (family == "md") {
      // Another family of the same kind: the same shape and colour, dotted.
      for (double dx : {-0.14, 0.0, 0.14}) pics.push_back(ellipse(dx * size, size * 0.12, size * 0.05, size * 0.05, palette::white));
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
