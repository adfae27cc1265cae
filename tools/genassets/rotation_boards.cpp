// Rotation boards: every piece turns about its centre and shows which way
// is up, so a child sees each turn. On the snap screens the hidden slots
// wait on faint outlines of their kind; the free ones are pattern blocks to
// build pictures with.
#include <algorithm>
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

// Where the pieces and slots stand: slots in a row below pieces in a row;
// pieces in a square on the left and slots in a square on the right; or
// pieces down the left and slots along a winding path.
enum class Snap { Rows, Squares, Path };

void snapBoard(ScreenBuilder& b, const std::vector<std::string>& pieces, const std::vector<std::string>& slots,
               bool outlines, Snap layout = Snap::Rows) {
  std::vector<Vec2> places, homes;
  switch (layout) {
    case Snap::Rows:
      places = spread(slots.size(), 660, 300);
      homes = spread(pieces.size(), 320, 260);
      break;
    case Snap::Squares:
      places = rows(slots.size(), 2, 400, 260, 260, 1380);
      homes = rows(pieces.size(), 2, 400, 260, 260, 540);
      b.draw(line({{960, 260}, {960, 800}}, rgb(0xB0BEC5), 8));
      break;
    case Snap::Path:
      for (size_t k = 0; k < pieces.size(); ++k) homes.push_back({300, 260 + 170.0 * static_cast<double>(k)});
      for (size_t n = 0; n < slots.size(); ++n) places.push_back({760 + 300.0 * static_cast<double>(n), n % 2 ? 700.0 : 420.0});
      b.draw(line([&] {
        std::vector<Vec2> way;
        for (const Vec2& p : places) way.push_back(p);
        return way;
      }(), rgb(0xD7CCC8), 60));
      break;
  }
  for (size_t n = 0; n < slots.size(); ++n) {
    turnableKindSymbol(b, slots[n]);
    if (outlines) slotTarget(b, kindOfSymbol(slots[n]), places[n].x, places[n].y, 160);
    b.put("b" + std::to_string(n + 1), slots[n], places[n].x, places[n].y);
  }
  for (size_t k = 0; k < pieces.size(); ++k) {
    turnableKindSymbol(b, pieces[k]);
    b.put("a" + std::to_string(k + 1), pieces[k], homes[k].x, homes[k].y);
  }
}

// Pattern blocks, each centred on its turning point, 120 px wide and at least
// 110 px tall: small enough that the exercises' long rows stand apart, large enough to grab.
Pictures block(int shape, Colour c) {
  const Colour edge = palette::ink;
  switch (shape % 5) {
    case 0: return {outline({{0, -65}, {60, 55}, {-60, 55}}, c, edge, 4)};
    case 1: return {outline({{-60, -60}, {60, -60}, {60, 60}, {-60, 60}}, c, edge, 4)};
    case 2: return {outline({{-60, -55}, {25, -55}, {60, 55}, {-25, 55}}, c, edge, 4)};
    case 3: return {outline({{-60, 55}, {-60, 0}, {-51, -35}, {-30, -56}, {0, -62}, {30, -56}, {51, -35}, {60, 0}, {60, 55}}, c, edge, 4)};
    default: return {outline({{0, -60}, {22, -22}, {60, 0}, {22, 22}, {0, 60}, {-22, 22}, {-60, 0}, {-22, -22}}, c, edge, 4)};
  }
}

// Where a block of a shape goes in the picture to build, and at what turn.
struct Spot {
  int shape;
  double x, y, turn;
};

// The blocks lie in two rows along the top, apart where the rows are short
// and close but each with its middle clear to grab where they are long, a dot near the top of each showing which way it stands;
// below, the picture to build shows the place of every block as its outline
// in its colour.
void blocks(ScreenBuilder& b, int count, int shapes, const std::vector<Colour>& colours, const std::vector<Spot>& picture) {
  auto colourOf = [&](int s) { return colours[static_cast<size_t>(s) % colours.size()]; };
  for (const Spot& s : picture) {
    Pictures place = block(s.shape, tint(colourOf(s.shape)));
    for (Picture& p : place) {
      p.stroke = shade(colourOf(s.shape));
      p.lineWidth = 6;
      const double c = std::cos(s.turn * M_PI / 180), n = std::sin(s.turn * M_PI / 180);
      for (Vec2& q : p.points) q = {std::round(s.x + q.x * c - q.y * n), std::round(s.y + q.x * n + q.y * c)};
      b.draw(p);
    }
  }
  for (int s = 0; s < shapes; ++s) {
    Pictures p = block(s, colourOf(s));
    p.push_back(ellipse(0, -38, 10, 10, palette::white));
    still(b, "block" + std::to_string(s + 1), p);
  }
  // As far apart as the stage's width lets the longer row stand, the rows a
  // half step apart, so that a block of one row faces a gap of the other.
  const int perRow = (count + 1) / 2;
  const double dx = std::min(190.0, std::floor(1780.0 / perRow));
  for (int k = 1; k <= count; ++k) {
    const int row = (k - 1) / perRow, col = (k - 1) % perRow;
    const Vec2 p{960 + (col - (perRow - 1) / 2.0 + (row == 0 ? -0.25 : 0.25)) * dx, 245.0 + row * 140};
    b.put("a" + std::to_string(k), "block" + std::to_string((k - 1) % shapes + 1), p.x, p.y);
  }
}

// Windmills of six colours to turn by small steps, and six sticks in the
// garden below to plant them on.
void windmills(ScreenBuilder& b) {
  b.draw(rect(0, 600, kStageW, 260, rgb(0xC5E1A5)));
  for (Vec2 at : spread(6, 560, 270)) {
    b.draw(line({{at.x, at.y}, {at.x, at.y + 260}}, rgb(0x8D6E63), 14));
    b.draw(disc(at.x, at.y, 18, 18, palette::sun, palette::ink, 4));
  }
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
  auto at = spread(6, 300, 270);
  for (int k = 1; k <= 6; ++k) b.put("a" + std::to_string(k), "mill" + std::to_string(k), at[static_cast<size_t>(k - 1)].x, at[static_cast<size_t>(k - 1)].y);
}

// Turn the screen's pieces, then put each on its place, in the words of its pieces' family.
Says turnAndPlace(int run, const char* screen, const std::string& onto) {
  const std::string one = pieceWord(pieceLookOf(run, screen), true);
  return {"Turn each " + one + ", and put it on its place.",
          "Press a " + one + " twice, fast, to turn it. Turn each " + one + " the right way. Then " + onto + "."};
}

}  // namespace

void registerRotationBoards() {
  // The three boards of run 17 hold the same kinds, each set out its own way.
  for (const char* screen : {"baobao", "game1", "game3"}) {
    const bool crossed = std::string(screen) == "baobao";
    const Snap layout = crossed ? Snap::Path : std::string(screen) == "game3" ? Snap::Squares : Snap::Rows;
    claimBoard(17, screen, "turn +90, snap by kind", turnAndPlace(17, screen, "drag it onto its place"), [crossed, layout](ScreenBuilder& b) {
      snapBoard(b, kindNames({1, 2, 1, 2}), crossed ? kindNames({1, 2, 2, 1}) : kindNames({1, 2, 1, 2}), true, layout);
    });
  }
  claimBoard(23, "game1", "turn +90, snap by kind", turnAndPlace(23, "game1", "drag it onto the place with the same shape"),
        [](ScreenBuilder& b) { snapBoard(b, kindNames({4, 3, 2, 1}), kindNames({4, 3, 2, 1}), true); });
  // Its slots take part in nothing, but they pair one to one with the pieces, so they show the places to aim at.
  claimBoard(23, "game3", "turn -60, free drag",
        turnAndPlace(23, "game3", "move it onto the place with the same shape"),
        [](ScreenBuilder& b) { snapBoard(b, kindNames({1, 2, 3, 4, 5, 2}), kindNames({2, 2, 1, 3, 4, 5}), true); });
  // A house, a tower, a flower and a boat to build.
  claimBoard(19, "baobao", "turn +30, free drag",
        {"Build pictures with the blocks.",
         "Lay the blocks on the pictures. Build a house, a tower, a flower and a boat. To turn a block, press it twice, fast."}, [](ScreenBuilder& b) {
    blocks(b, 28, 5, {palette::red, palette::blue, palette::sun, palette::green, palette::purple},
           {{1, 330, 740, 0}, {0, 330, 620, 0}, {1, 620, 740, 0}, {3, 620, 620, 0}, {4, 930, 560, 0}, {4, 930, 720, 0},
            {2, 1290, 770, 0}, {2, 1450, 770, 0}, {0, 1290, 660, 0}, {0, 1450, 660, 0}, {1, 1690, 740, 0}});
  });
  // A train of two wagons behind its engine, and a tree.
  claimBoard(22, "baobao", "turn +30, free drag",
        {"Build a train and a tree with the blocks.",
         "Lay the blocks on the pictures. Build a train and a tree. To turn a block, press it twice, fast."}, [](ScreenBuilder& b) {
    blocks(b, 17, 4, {palette::orange, palette::green, rgb(0xF48FB1), palette::blue},
           {{1, 380, 730, 0}, {3, 380, 590, 0}, {1, 560, 730, 0}, {2, 760, 760, 0}, {1, 960, 730, 0}, {2, 1160, 760, 0},
            {0, 1560, 560, 0}, {0, 1560, 690, 0}, {1, 1560, 790, 0}});
  });
  claimBoard(23, "game2", "turn +15, free drag", "Press a windmill twice, fast, to turn it a little. Move the windmills about as you like.", windmills);
}

}  // namespace gen
