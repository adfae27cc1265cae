// The dice game: a big die to click beside a winding track of squares from
// a start flag to a finish flag, and two pawns to move along it. The die
// rests on frame 1 showing a question mark, tumbles from frame 2 in a loop,
// and has the six faces on frames labelled "f1" to "f6".
#include <cmath>
#include <string>

#include "drag_game_boards.h"

namespace gen {

using namespace art;

namespace {

Pictures face(int n, double turn) {
  static const std::vector<std::vector<Vec2>> pips = {
      {{0, 0}},
      {{-45, -45}, {45, 45}},
      {{-45, -45}, {0, 0}, {45, 45}},
      {{-45, -45}, {45, -45}, {-45, 45}, {45, 45}},
      {{-45, -45}, {45, -45}, {0, 0}, {-45, 45}, {45, 45}},
      {{-45, -50}, {45, -50}, {-45, 0}, {45, 0}, {-45, 50}, {45, 50}}};
  const double c = std::cos(turn), s = std::sin(turn);
  auto at = [&](double x, double y) { return Vec2{std::round(x * c - y * s), std::round(x * s + y * c)}; };
  Pictures p = {outline({at(-100, -100), at(100, -100), at(100, 100), at(-100, 100)}, palette::white, palette::ink, 8)};
  for (Vec2 q : pips[static_cast<size_t>(n - 1)]) {
    Vec2 r = at(q.x, q.y);
    p.push_back(ellipse(r.x, r.y, 17, 17, n == 1 ? palette::red : palette::ink));
  }
  return p;
}

void diceGame(ScreenBuilder& b) {
  // The track: twelve squares winding across the left of the board.
  for (int k = 0; k < 12; ++k) {
    const int col = k % 6, row = k / 6;
    const double x = 200 + (row == 0 ? col : 5 - col) * 170, y = row == 0 ? 360 : 640;
    b.draw(box(x - 70, y - 70, 140, 140, k % 2 ? rgb(0xFFF59D) : rgb(0xC5E1A5), palette::white, 6, 18));
  }
  b.draw(rect(1030, 410, 40, 180, rgb(0xC5E1A5), 10));
  b.draw(polygon({{130, 200}, {130, 280}, {200, 240}}, palette::green));
  b.draw(line({{130, 200}, {130, 290}}, palette::ink, 6));
  b.draw(polygon({{130, 720}, {130, 800}, {200, 760}}, palette::red));
  b.draw(line({{130, 720}, {130, 810}}, palette::ink, 6));

  std::vector<Frame> frames;
  Pictures rest = face(1, 0);
  rest.resize(1);
  rest.push_back(text("?", -80, -90, 160, 160, 140, palette::blue, true));
  frames.push_back(frame(rest));
  for (int f = 0; f < 8; ++f) frames.push_back(frame(face(f % 6 + 1, (f % 2 ? 1 : -1) * 0.35)));
  frames.back().action.kind = ActionKind::GotoAndPlay;
  frames.back().action.frame = 2;
  for (int n = 1; n <= 6; ++n) frames.push_back(frame(face(n, 0), "f" + std::to_string(n), stop()));
  resting(b, "die", frames);
  b.put("shaizi", "die", 1500, 520);

  const Colour pawns[] = {palette::red, palette::blue};
  for (int k = 0; k < 2; ++k) {
    still(b, "pawn" + std::to_string(k + 1),
          {ellipse(0, 58, 60, 16, palette::shadow), outline({{-46, 55}, {-22, -10}, {22, -10}, {46, 55}}, pawns[k], palette::ink, 4),
           disc(0, -30, 36, 36, pawns[k], palette::ink, 4)});
    b.put("a" + std::to_string(k + 1), "pawn" + std::to_string(k + 1), 200 + k * 170.0, 500);
  }
}

}  // namespace

void registerDiceBoard() { claimBoard(20, "game3", "dice and tokens", "Press the die. Count its dots. Move your pawn that many squares along the track.", diceGame); }

}  // namespace gen
