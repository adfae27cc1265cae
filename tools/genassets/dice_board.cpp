// The dice game: a big die to click beside a winding track of squares, from
// a wide start square, where the two pawns stand under a green flag, to a
// wide finish square under a chequered flag. The die rests on frame 1 as a
// die seen from above and aside, tumbles from frame 2 in a loop, and has the
// six faces on frames labelled "f1" to "f6".
#include <cmath>
#include <string>

#include "drag_game_boards.h"

namespace gen {

using namespace art;

namespace {

const std::vector<std::vector<Vec2>> kPips = {
    {{0, 0}},
    {{-45, -45}, {45, 45}},
    {{-45, -45}, {0, 0}, {45, 45}},
    {{-45, -45}, {45, -45}, {-45, 45}, {45, 45}},
    {{-45, -45}, {45, -45}, {0, 0}, {-45, 45}, {45, 45}},
    {{-45, -50}, {45, -50}, {-45, 0}, {45, 0}, {-45, 50}, {45, 50}}};

Pictures face(int n, double turn) {
  const double c = std::cos(turn), s = std::sin(turn);
  auto at = [&](double x, double y) { return Vec2{std::round(x * c - y * s), std::round(x * s + y * c)}; };
  Pictures p = {outline({at(-100, -100), at(100, -100), at(100, 100), at(-100, 100)}, palette::white, palette::ink, 8)};
  for (Vec2 q : kPips[static_cast<size_t>(n - 1)]) {
    Vec2 r = at(q.x, q.y);
    p.push_back(ellipse(r.x, r.y, 17, 17, n == 1 ? palette::red : palette::ink));
  }
  return p;
}

// The die at rest, as a cube: its front shows five, its top three and its side two, so
// that it reads as a die before it is ever rolled.
Pictures cube() {
  const double d = 44;   // how far the top and the side lean back
  const Colour side = rgb(0xE0E0E0), top = rgb(0xF5F5F5);
  Pictures p = {outline({{-100, -100}, {-100 + d, -100 - d}, {100 + d, -100 - d}, {100, -100}}, top, palette::ink, 8),
                outline({{100, -100}, {100 + d, -100 - d}, {100 + d, 100 - d}, {100, 100}}, side, palette::ink, 8)};
  for (Vec2 q : kPips[2]) p.push_back(ellipse(q.x * 0.8 + d / 2 - q.y * 0.2, -100 - d / 2 + q.y * 0.18, 13, 7, palette::ink));
  for (Vec2 q : kPips[1]) p.push_back(ellipse(100 + d / 2 + q.x * 0.18, q.y * 0.8 - d / 2 - q.x * 0.2, 6, 13, palette::ink));
  for (const Picture& q : face(5, 0)) p.push_back(q);
  return p;
}

void diceGame(ScreenBuilder& b) {
  // The track: a start square, ten squares and a finish square, winding in two rows across the left of the board.
  constexpr double kRow[] = {380, 680}, kStartX = 215, kStartW = 260, kSquare = 140, kPitch = 170;
  auto squareX = [&](int col) { return kStartX + kStartW / 2 + 20 + kSquare / 2 + (col - 1) * kPitch; };
  b.draw(rect(squareX(5) - 20, kRow[0], 40, kRow[1] - kRow[0], rgb(0xC5E1A5), 10));
  for (int k = 0; k < 10; ++k) {
    const int row = k / 5, col = row == 0 ? k % 5 + 1 : 5 - k % 5;
    const double x = squareX(col), y = kRow[row];
    b.draw(box(x - kSquare / 2, y - kSquare / 2, kSquare, kSquare, k % 2 ? rgb(0xFFF59D) : rgb(0xC5E1A5), palette::white, 6, 18));
  }
  const double tileTop[] = {kRow[0] - 85, kRow[1] - 85};
  b.draw(box(kStartX - kStartW / 2, tileTop[0], kStartW, 170, rgb(0xA5D6A7), palette::green, 8, 24));
  b.draw(box(kStartX - kStartW / 2, tileTop[1], kStartW, 170, rgb(0xFFE082), rgb(0xFF8F00), 8, 24));
  // Start: a green flag planted on the start square; finish: a chequered flag on the finish square.
  const double pole = kStartX - kStartW / 2 + 30;
  b.draw(line({{pole, tileTop[0] + 10}, {pole, tileTop[0] - 95}}, palette::ink, 7));
  b.draw(polygon({{pole, tileTop[0] - 95}, {pole + 80, tileTop[0] - 65}, {pole, tileTop[0] - 35}}, palette::green));
  b.draw(line({{pole, tileTop[1] + 10}, {pole, tileTop[1] - 95}}, palette::ink, 7));
  b.draw(box(pole, tileTop[1] - 95, 96, 64, palette::white, palette::ink, 4));
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 4; ++c)
      if ((r + c) % 2 == 0) b.draw(rect(pole + c * 24, tileTop[1] - 95 + r * 32, 24, 32, palette::ink));
  b.draw(star(kStartX + 40, kRow[1], 60, 26, 5, palette::sun));

  std::vector<Frame> frames;
  frames.push_back(frame(cube()));
  for (int f = 0; f < 8; ++f) frames.push_back(frame(face(f % 6 + 1, (f % 2 ? 1 : -1) * 0.35)));
  frames.back().action.kind = ActionKind::GotoAndPlay;
  frames.back().action.frame = 2;
  for (int n = 1; n <= 6; ++n) frames.push_back(frame(face(n, 0), "f" + std::to_string(n), stop()));
  resting(b, "die", frames);
  b.put("shaizi", "die", 1500, 540);

  // Both pawns wait side by side on the start square.
  const Colour pawns[] = {palette::red, palette::blue};
  for (int k = 0; k < 2; ++k) {
    still(b, "pawn" + std::to_string(k + 1),
          {ellipse(0, 58, 60, 16, palette::shadow), outline({{-46, 55}, {-22, -10}, {22, -10}, {46, 55}}, pawns[k], palette::ink, 4),
           disc(0, -30, 36, 36, pawns[k], palette::ink, 4)});
    b.put("a" + std::to_string(k + 1), "pawn" + std::to_string(k + 1), kStartX - 55 + k * 120.0, kRow[0] - 5);
  }
}

}  // namespace

void registerDiceBoard() { claimBoard(20, "game3", "dice and tokens", "Press the die. Count its dots. Move your pawn that many squares along the track.", diceGame); }

}  // namespace gen
