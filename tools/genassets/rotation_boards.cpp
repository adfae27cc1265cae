// Rotation boards: every piece turns about its centre and shows which way
// is up, so a child sees each turn. On the snap screens the hidden slots
// wait on faint outlines of their kind; the free ones are pattern blocks to
// build pictures with.
#include <cmath>
#include <string>

#include "drag_game_boards.h"
#include "kind_art.h"

namespace gen {

using namespace art;

namespace {

std::vector<std::string> kindNames(std::initializer_list<int> kinds) {
  std::vector<std::string> out;
  for (int k : kinds) out.push_back("mc" + std::to_string(k));
  return out;
}

// Slots (with their outlines drawn beneath them) in a row below, pieces in a row above.
void snapBoard(ScreenBuilder& b, const std::vector<std::string>& pieces, const std::vector<std::string>& slots,
               bool outlines) {
  auto places = spread(slots.size(), 660, 300);
  for (size_t n = 0; n < slots.size(); ++n) {
    turnableKindSymbol(b, slots[n]);
    if (outlines) slotTarget(b, kindOfSymbol(slots[n]), places[n].x, places[n].y, 160);
    b.put("b" + std::to_string(n + 1), slots[n], places[n].x, places[n].y);
  }
  auto homes = spread(pieces.size(), 320, 260);
  for (size_t k = 0; k < pieces.size(); ++k) {
    turnableKindSymbol(b, pieces[k]);
    b.put("a" + std::to_string(k + 1), pieces[k], homes[k].x, homes[k].y);
  }
}

// Pattern blocks, each centred on its turning point and at least 130 px across.
Pictures block(int shape, Colour c) {
  const Colour edge = palette::ink;
  switch (shape % 5) {
    case 0: return {outline({{0, -75}, {70, 55}, {-70, 55}}, c, edge, 4)};
    case 1: return {outline({{-65, -65}, {65, -65}, {65, 65}, {-65, 65}}, c, edge, 4)};
    case 2: return {outline({{-70, -55}, {30, -55}, {70, 55}, {-30, 55}}, c, edge, 4)};
    case 3: return {outline({{-70, 55}, {-70, 0}, {-60, -35}, {-35, -60}, {0, -70}, {35, -60}, {60, -35}, {70, 0}, {70, 55}}, c, edge, 4)};
    default: return {outline({{0, -70}, {25, -25}, {70, 0}, {25, 25}, {0, 70}, {-25, 25}, {-70, 0}, {-25, -25}}, c, edge, 4)};
  }
}

// A dot near the top of each block shows which way it stands.
void blocks(ScreenBuilder& b, int count, int shapes, const std::vector<Colour>& colours, size_t perRow) {
  for (int s = 0; s < shapes; ++s) {
    Pictures p = block(s, colours[static_cast<size_t>(s) % colours.size()]);
    p.push_back(ellipse(0, -38, 10, 10, palette::white));
    still(b, "block" + std::to_string(s + 1), p);
  }
  auto at = rows(static_cast<size_t>(count), perRow, 255, 1700.0 / static_cast<double>(perRow), 160);
  for (int k = 1; k <= count; ++k) {
    const Vec2 p = at[static_cast<size_t>(k - 1)];
    b.put("a" + std::to_string(k), "block" + std::to_string((k - 1) % shapes + 1), p.x, p.y);
  }
}

// Windmills of six colours to turn by small steps.
void windmills(ScreenBuilder& b) {
  const Colour colours[] = {palette::red, palette::blue, palette::sun, palette::green, palette::purple, palette::orange};
  for (int k = 1; k <= 6; ++k) {
    Pictures p;
    for (int i = 0; i < 4; ++i) {
      const double a = i * M_PI / 2;
      auto at = [&](double r, double d) { return Vec2{std::round(r * std::cos(a + d)), std::round(r * std::sin(a + d))}; };
      p.push_back(outline({{0, 0}, at(80, -0.65), at(80, 0.05)}, i == 0 ? palette::white : colours[k - 1], palette::ink, 3));
    }
    p.push_back(disc(0, 0, 12, 12, palette::sun, palette::ink, 3));
    still(b, "mill" + std::to_string(k), p);
  }
  auto at = rows(6, 3, 380, 420, 300);
  for (int k = 1; k <= 6; ++k) b.put("a" + std::to_string(k), "mill" + std::to_string(k), at[static_cast<size_t>(k - 1)].x, at[static_cast<size_t>(k - 1)].y);
}

}  // namespace

void registerRotationBoards() {
  for (const char* screen : {"baobao", "game1", "game3"}) {
    const bool crossed = std::string(screen) == "baobao";
    claimBoard(17, screen, "turn +90, snap by kind", "Press a shape twice, quickly, to turn it. Turn each shape the right way, and drag it onto its place.", [crossed](ScreenBuilder& b) {
      snapBoard(b, kindNames({1, 2, 1, 2}), crossed ? kindNames({1, 2, 2, 1}) : kindNames({1, 2, 1, 2}), true);
    });
  }
  claimBoard(23, "game1", "turn +90, snap by kind", "Press a shape twice, quickly, to turn it. Turn each shape the right way, and drag it onto the place with the same shape.",
        [](ScreenBuilder& b) { snapBoard(b, kindNames({4, 3, 2, 1}), kindNames({4, 3, 2, 1}), true); });
  // Its slots take part in nothing, so nothing shows where they are.
  claimBoard(23, "game3", "turn -60, free drag", "Press a shape twice, quickly, to turn it. Move the shapes about, and make a picture.",
        [](ScreenBuilder& b) { snapBoard(b, kindNames({1, 2, 3, 4, 5, 2}), kindNames({2, 2, 1, 3, 4, 5}), false); });
  claimBoard(19, "baobao", "turn +30, free drag", "Press a block twice, quickly, to turn it. Move the blocks about, and build a picture.", [](ScreenBuilder& b) {
    blocks(b, 28, 5, {palette::red, palette::blue, palette::sun, palette::green, palette::purple}, 7);
  });
  claimBoard(22, "baobao", "turn +30, free drag", "Press a block twice, quickly, to turn it. Move the blocks about, and build a picture.", [](ScreenBuilder& b) {
    blocks(b, 17, 4, {palette::orange, palette::green, rgb(0xF48FB1), palette::blue}, 6);
  });
  claimBoard(23, "game2", "turn +15, free drag", "Press a windmill twice, quickly, to turn it a little. Move the windmills about as you like.", windmills);
}

}  // namespace gen
