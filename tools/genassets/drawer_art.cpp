#include "drawer_art.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "kind_art.h"
#include "scene_art.h"

namespace gen::drawer {

namespace {

const Colour kWood = rgb(0xD7A86E);
const Colour kDarkWood = rgb(0x8D5A2B);
const Colour kWindow = rgb(0xFFF8EC);

double tidy(double v) { return std::round(v * 1000) / 1000; }

Colour counterColour(const std::string& name) {
  if (name == "counter_red") return palette::red;
  if (name == "counter_blue") return palette::blue;
  if (name == "counter_yellow") return palette::sun;
  if (name == "counter_green") return palette::green;
  throw std::runtime_error("no counter " + name);
}

std::vector<Picture> aidPictures(const std::string& name) {
  if (name.rfind("counter_", 0) == 0) {
    Colour c = counterColour(name);
    return {ellipse(3, 5, 56, 56, palette::shadow), disc(0, 0, 56, 56, c, palette::white, 6), ring(0, 0, 34, 34, rgb(0xFFFFFF, 0.6), 5)};
  }
  if (name == "stick") {
    return {rect(-9, -58, 22, 120, palette::shadow, 8), box(-11, -60, 22, 120, rgb(0xFFB74D), rgb(0xE65100), 4, 8),
            line({{0, -44}, {0, 44}}, rgb(0xFFE0B2), 4)};
  }
  if (name == "shape_circle") return {disc(0, 0, 55, 55, palette::red, palette::ink, 4)};
  if (name == "shape_square") return {box(-50, -50, 100, 100, palette::blue, palette::ink, 4)};
  if (name == "shape_triangle") return {outline({{0, -56}, {60, 48}, {-60, 48}}, palette::green, palette::ink, 4)};
  if (name == "shape_rect") return {box(-62, -32, 124, 64, palette::purple, palette::ink, 4)};
  if (name == "apple") return {ellipse(0, 0, 50, 46, palette::red), ellipse(-17, -15, 12, 8, rgb(0xFFFFFF, 0.6)),
                               line({{0, -42}, {5, -62}}, rgb(0x5D4037), 7), ellipse(21, -54, 18, 9, rgb(0x43A047))};
  if (name.rfind("card", 0) == 0) {
    return {rect(-42, -54, 90, 116, palette::shadow, 12), box(-45, -58, 90, 116, palette::white, palette::orange, 5, 12),
            text(name.substr(4), -45, -50, 90, 100, name.size() > 5 ? 50 : 64, palette::ink, true)};
  }
  throw std::runtime_error("no aid " + name);
}

}  // namespace

void aidSymbol(ScreenBuilder& b, const std::string& name) {
  if (b.hasSymbol(name)) return;
  if (name.rfind("mc", 0) == 0) {
    kindSymbol(b, name, 120);
    return;
  }
  b.symbol(name, {frame(aidPictures(name))});
}

namespace {

double windowHeight(size_t n, PanelLayout layout) {
  const size_t columns = static_cast<size_t>(layout.columns);
  const double cell = kWindowW / layout.columns;
  // More rows than the window holds: it is cut to a whole number of them, so
  // that it never shows half an aid before it is scrolled.
  const double whole = std::floor(kWindowH / cell);
  return static_cast<double>((n + columns - 1) / columns) > whole ? whole * cell : kWindowH;
}

}  // namespace

Vec2 aidCentre(size_t i, size_t n, PanelLayout layout) {
  const size_t columns = static_cast<size_t>(layout.columns);
  const double cell = kWindowW / layout.columns;
  const double rows = static_cast<double>((n + columns - 1) / columns);
  const double top = std::max(0.0, (kWindowH - rows * cell) / 2);
  return {kWindowX + cell * (static_cast<double>(i % columns) + 0.5), kWindowY + top + cell * (static_cast<double>(i / columns) + 0.5)};
}

void placeDrawer(ScreenBuilder& b, const std::vector<std::string>& aids, PanelLayout layout,
                 const std::vector<std::string>& pictures) {
  const double s = layout.scale;
  const double windowH = windowHeight(std::max(aids.size(), pictures.size()), layout);

  // The cabinet, from below the title strip, where the narration button stands, to the stage's
  // foot; its registration point on its left edge.
  b.symbol("drawer_body", {frame({box(4, kBodyTop - 540, 492, kStageH - 4 - kBodyTop, kWood, kDarkWood, 8),
                                  box(kWindowX - kBoundaryX - 14, kWindowY - 554, kWindowW + 28, windowH + 28, kDarkWood, kDarkWood, 0, 10),
                                  rect(kWindowX - kBoundaryX + kWindowW + 14, kWindowY - 540, 48, windowH, rgb(0x000000, 0.12), 14)})});
  b.put("chouti", "drawer_body", kBoundaryX, 540);

  // The panel's pieces are drawn in screen pixels and placed at 1/scale, so
  // that they look the same whatever the panel's own scale.
  b.symbol("track", {frame({box(-20, 0, 40, windowH, rgb(0xBCAAA4), kDarkWood, 4, 20),
                            polygon({{0, 8}, {18, 44}, {-18, 44}}, kDarkWood),
                            polygon({{0, windowH - 8}, {18, windowH - 44}, {-18, windowH - 44}}, kDarkWood),
                            line({{-10, windowH / 2 - 16}, {10, windowH / 2 - 16}}, kDarkWood, 4),
                            line({{-10, windowH / 2}, {10, windowH / 2}}, kDarkWood, 4),
                            line({{-10, windowH / 2 + 16}, {10, windowH / 2 + 16}}, kDarkWood, 4)})});

  std::vector<Placement> inside;
  const double cell = kWindowW / layout.columns;
  for (size_t i = 0; i < aids.size(); ++i) {
    aidSymbol(b, aids[i]);
    const Vec2 at = aidCentre(i, aids.size(), layout);
    // Drawn smaller than the copies they give, so that a copy is plainly a new thing on the table.
    inside.push_back(place("a" + std::to_string(i + 1), aids[i], tidy((at.x - kWindowX) / s), tidy((at.y - kWindowY) / s),
                           tidy(0.8 * cell / 120 / s)));
  }
  inside.push_back(place("tuodong", "track", tidy((kWindowW + 45) / s), 0, tidy(1 / s)));
  std::vector<Picture> drawn = {rect(0, 0, tidy(kWindowW / s), tidy(windowH / s), kWindow)};
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Vec2 at = aidCentre(i, pictures.size(), layout);
    const std::vector<Picture> look =
        pictures[i].rfind("mc", 0) == 0 ? kindPiece(kindOfSymbol(pictures[i]), 120) : aidPictures(pictures[i]);
    for (const Picture& p : art::moved(look, (at.x - kWindowX) / s, (at.y - kWindowY) / s, 0.8 * cell / 120 / s)) drawn.push_back(p);
  }
  Symbol& panel = b.symbol("aid_panel", {frame(drawn)}, inside);
  // Aids scrolled above or below the window go out of sight; the band runs
  // to the stage's left edge, so an aid dragged out onto the work area stays in view.
  panel.clip = Area{tidy(-kWindowX / s), 0, tidy((kWindowX + kWindowW + 70) / s), tidy(windowH / s)};
  b.put("jiaoju", "aid_panel", kWindowX, kWindowY, s);

  // A pull tab on the screen's edge, there whether the drawer shows or not.
  b.symbol("pull_tab", {frame({box(-20, -110, 56, 220, kDarkWood, palette::white, 5, 18),
                               polygon({{-6, 0}, {12, -18}, {12, 18}}, palette::white),
                               line({{4, -70}, {24, -70}}, palette::white, 5), line({{4, -52}, {24, -52}}, palette::white, 5),
                               line({{4, 52}, {24, 52}}, palette::white, 5), line({{4, 70}, {24, 70}}, palette::white, 5)})});
  b.put("bashou", "pull_tab", 1880, 540);
}

}  // namespace gen::drawer
