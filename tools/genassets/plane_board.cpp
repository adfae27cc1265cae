// The plane game: five planes parked in a row, each with two round windows
// that show, faint, the kind of passenger that sits there; the fourteen
// number pieces lie in two rows above. The seats are kind symbols on the
// screen itself, at the windows, made transparent by the logic. A plane
// flies off up and away from frame 2 and rests out of sight.
#include <string>

#include "drag_game_boards.h"
#include "kind_art.h"

namespace gen {

using namespace art;

namespace {

constexpr int kFlightFrames = 40;
constexpr double kSeatDx = 64;
const Vec2 kFlight{320, -820};   // where the plane ends, from where it stood
constexpr double kFlightScale = 0.45;

Pictures planeBody(int kindB, int kindC) {
  const Colour hull = rgb(0xECEFF1), trim = palette::blue;
  // About 290 across, so that parked side by side the planes keep a clear gap.
  Pictures p = {polygon({{-40, -10}, {40, -10}, {10, -120}, {-20, -120}}, trim),
                polygon({{-40, 30}, {40, 30}, {10, 110}, {-20, 110}}, trim),
                polygon({{-110, -20}, {-142, -82}, {-112, -82}, {-80, -20}}, trim),
                disc(0, 0, 130, 62, hull, palette::ink, 5), polygon({{108, -28}, {146, 0}, {108, 28}}, rgb(0xB0BEC5))};
  // Each window shows the slot of its passenger's kind, the passenger's size.
  for (auto [dx, kind] : {std::pair{-kSeatDx, kindB}, std::pair{kSeatDx, kindC}}) {
    p.push_back(disc(dx, -4, 56, 54, palette::white, palette::ink, 4));
    p.push_back(slotLook(kind, dx, -4, 96));
  }
  return p;
}

Key keyAt(int frame, Vec2 at, double s) {
  Key k;
  k.frame = frame;
  k.x = at.x;
  k.y = at.y;
  k.scaleX = k.scaleY = s;
  return k;
}

// Each child of the plane follows the same flight, so the plane and its
// passengers move as one.
Placement flying(std::string name, std::string symbol, Vec2 at, double scale) {
  Placement p = place(std::move(name), std::move(symbol), at.x, at.y, scale);
  p.keys = {keyAt(1, at, scale),
            keyAt(kFlightFrames, {kFlight.x + at.x * kFlightScale, kFlight.y + at.y * kFlightScale}, scale * kFlightScale)};
  return p;
}

void planes(ScreenBuilder& b) {
  const int seatB[] = {6, 7, 3, 4, 5};
  auto parked = spread(5, 670, 375);
  for (int i = 1; i <= 5; ++i) {
    const int kb = seatB[i - 1], kc = kb + 2;
    const std::string n = std::to_string(i), body = "plane" + n + "_body";
    for (int k : {kb, kc}) kindSymbol(b, "mc" + std::to_string(k), 130);
    still(b, body, planeBody(kb, kc));
    std::vector<Frame> frames(kFlightFrames);
    frames.front().action = stop();
    frames.back().action = stop();
    b.symbol("plane" + n, frames,
             {flying("body", body, {0, 0}, 1), flying("b" + n, "mc" + std::to_string(kb), {-kSeatDx, -4}, 0.8),
              flying("c" + n, "mc" + std::to_string(kc), {kSeatDx, -4}, 0.8)});
  }
  // Seats first, beneath the planes and the pieces.
  for (int i = 1; i <= 5; ++i) {
    const Vec2 at = parked[static_cast<size_t>(i - 1)];
    const int kb = seatB[i - 1];
    b.put("b" + std::to_string(i), "mc" + std::to_string(kb), at.x - kSeatDx, at.y - 4);
    b.put("c" + std::to_string(i), "mc" + std::to_string(kb + 2), at.x + kSeatDx, at.y - 4);
  }
  for (int i = 1; i <= 5; ++i) {
    const Vec2 at = parked[static_cast<size_t>(i - 1)];
    b.put("plane" + std::to_string(i), "plane" + std::to_string(i), at.x, at.y);
  }
  auto homes = rows(14, 7, 265, 235, 150);
  for (int k = 1; k <= 14; ++k) {
    const std::string sym = "mc" + std::to_string((k - 1) % 7 + 3);
    kindSymbol(b, sym, 130);
    b.put("a" + std::to_string(k), sym, homes[static_cast<size_t>(k - 1)].x, homes[static_cast<size_t>(k - 1)].y);
  }
}

}  // namespace

void registerPlaneBoard() {
  const PieceLook look = pieceLookOf(2, "game1");
  claimBoard(2, "game1", "plane boarding by kind",
             {"Put the " + pieceWord(look) + " into the planes.",
              "Each plane window shows a shape. Drag each " + pieceWord(look, true) + " onto a window with the same shape. Then the planes fly away!"},
             planes);
}

}  // namespace gen
