// The boards of the zone, tool, label, plane, rotation, free-dragging and
// dice screens, and what they share.
#include "drag_game_boards.h"

#include <algorithm>
#include <cmath>

#include "kind_art.h"
#include "screens.h"

namespace gen {

// Offsets are taken from the middle index: three items 100 apart around 960 stand at 860, 960 and
// 1060, four at 810 to 1110. The casts come before the subtraction, so the unsigned count cannot
// wrap.
std::vector<Vec2> spread(size_t n, double y, double spacing, double cx) {
  std::vector<Vec2> out;
  for (size_t i = 0; i < n; ++i) out.push_back({cx + (static_cast<double>(i) - (static_cast<double>(n) - 1) / 2) * spacing, y});
  return out;
}

// A short last row is centred by itself: five items, three to a row, give three and then two
// around cx. `perRow` must be at least 1, or `first` would not advance.
std::vector<Vec2> rows(size_t n, size_t perRow, double top, double dx, double dy, double cx) {
  std::vector<Vec2> out;
  for (size_t first = 0, r = 0; first < n; first += perRow, ++r)
    for (Vec2 p : spread(std::min(perRow, n - first), top + static_cast<double>(r) * dy, dx, cx)) out.push_back(p);
  return out;
}

art::Pictures token(const art::Pictures& icon, double iconScale, Colour ring, double size) {
  const double r = size / 2;
  art::Pictures p = {ellipse(0, 4, r, r, palette::shadow), disc(0, 0, r, r, rgb(0xFFFFFF, 0.85), ring, 6)};
  art::append(p, art::moved(icon, 0, 0, iconScale));
  return p;
}

void turnableKindSymbol(ScreenBuilder& b, const std::string& symbol, double size) {
  // The first drawing of a symbol stays; a later call with another size changes nothing.
  if (b.hasSymbol(symbol)) return;
  const double h = size / 2;
  std::vector<Picture> pics = kindPiece(kindOfSymbol(symbol), size);
  // A piece with no top of its own shows one with an arrow.
  if (!pieceShowsUp())
    pics.push_back(polygon({{0, -h * 0.62}, {h * 0.3, -h * 0.2}, {h * 0.1, -h * 0.2}, {h * 0.1, h * 0.35}, {-h * 0.1, h * 0.35},
                            {-h * 0.1, -h * 0.2}, {-h * 0.3, -h * 0.2}},
                           palette::white));
  b.symbol(symbol, {frame(pics)});
}

void resting(ScreenBuilder& b, const std::string& name, std::vector<Frame> frames) {
  // Replaces whatever action the first frame had, so `frames` must not be empty. Later frames keep
  // theirs, such as the die's tumbling loop.
  frames.front().action = stop();
  b.symbol(name, std::move(frames));
}

void registerDragGameBoards() {
  registerZoneBoards();
  registerToolBoards();
  registerLabelBoards();
  registerPlaneBoard();
  registerRotationBoards();
  registerFreeDragBoards();
  registerDiceBoard();
}

}  // namespace gen
