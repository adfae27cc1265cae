// Tool boards: one tool to drag, lying apart at the top; the targets or
// counters it acts on in a row below. A mark target shows the stamp's print
// on frame 2, a ring in the stamp's colour that says "stamped", not "right"
// (the stamp marks a wrong card as well); a counter shows its number and, frame by frame, one more thing
// in it, the frame of its number labelled "dui" and every other frame
// labelled with its own count.
#include <string>

#include "drag_game_boards.h"

namespace gen {

using namespace art;

namespace {

Pictures cardWith(const Pictures& icon, Colour edge) {
  Pictures p = {rect(-110, -102, 220, 220, palette::shadow, 30), box(-110, -110, 220, 220, palette::white, edge, 10, 30)};
  append(p, moved(icon, 0, 0, 0.7));
  return p;
}

// What the stamp's face prints: a ring round the card's picture.
Pictures print(Colour c) { return {ring(0, 0, 94, 94, c, 14)}; }

// A target: the card at rest on frame 1, stamped on frame 2.
void markTarget(ScreenBuilder& b, const std::string& name, const Pictures& icon, Colour ink) {
  Pictures marked = cardWith(icon, ink);
  append(marked, print(ink));
  resting(b, name, {frame(cardWith(icon, palette::grey)), frame(marked, "", stop())});
}

// The example to match, in a gold frame with an eye above it.
void sample(ScreenBuilder& b, const Pictures& icon, Vec2 at) {
  Pictures p = cardWith(icon, palette::sun);
  p.push_back(ring(0, 0, 150, 150, palette::sun, 10));
  p.push_back(ellipse(0, -185, 44, 24, palette::white));
  p.push_back(ellipse(0, -185, 14, 14, palette::ink));
  still(b, "sample", p);
  b.put("sample", "sample", at.x, at.y);
}

// The stamp shows on its face the ring it prints.
void stamp(ScreenBuilder& b, Colour c) {
  still(b, "stamp", {rect(-22, -75, 44, 80, rgb(0x8D6E63), 14), ellipse(0, -80, 34, 22, rgb(0x6D4C41)),
                     rect(-60, 0, 120, 40, c, 10), rect(-55, 36, 110, 20, palette::ink, 6), ring(0, 20, 14, 14, palette::white, 6)});
}

// Run 2, second game: stamp the two cards that show what the example shows.
// The stamp is not green: green reads as "right".
void markApples(ScreenBuilder& b) {
  const Colour ink = palette::orange;
  sample(b, apple(), {330, 610});
  markTarget(b, "t_apple", apple(), ink);
  markTarget(b, "t_ball", ball(palette::blue), ink);
  markTarget(b, "t_fish", animal(Animal::Fish), ink);
  // Left to right: b3, b1, b2, b4, so that b1 and b2 stand side by side.
  auto at = spread(4, 610, 250, 1180);
  b.put("b3", "t_ball", at[0].x, at[0].y);
  b.put("b1", "t_apple", at[1].x, at[1].y);
  b.put("b2", "t_apple", at[2].x, at[2].y);
  b.put("b4", "t_fish", at[3].x, at[3].y);
  stamp(b, ink);
  b.put("a", "stamp", 960, 300);
}

// Run 24, fourth game: stamp the card with as many dots as the example.
void markThree(ScreenBuilder& b) {
  const Colour ink = palette::purple;
  sample(b, dots(3, palette::red), {420, 610});
  markTarget(b, "t_two", dots(2, palette::blue), ink);
  markTarget(b, "t_four", dots(4, palette::blue), ink);
  markTarget(b, "t_three", dots(3, palette::blue), ink);
  auto at = spread(3, 610, 300, 1200);
  b.put("b2", "t_four", at[0].x, at[0].y);
  b.put("b3", "t_three", at[1].x, at[1].y);
  b.put("b1", "t_two", at[2].x, at[2].y);
  stamp(b, ink);
  b.put("a", "stamp", 960, 300);
}

// A counter of `target`: frames for 0 up to `most` things, each with its own label.
void counter(ScreenBuilder& b, const std::string& name, int target, int most, const Pictures& holder,
             const Pictures& thing, const std::vector<Vec2>& spots, Vec2 numberAt) {
  std::vector<Frame> frames;
  for (int c = 0; c <= most; ++c) {
    Pictures p = holder;
    append(p, moved(numeral(target, palette::orange), numberAt.x, numberAt.y, 0.36));
    for (int i = 0; i < c; ++i) append(p, moved(thing, spots[static_cast<size_t>(i)].x, spots[static_cast<size_t>(i)].y));
    frames.push_back(frame(p, c == target ? "dui" : "n" + std::to_string(c), stop()));
  }
  resting(b, name, frames);
}

std::vector<Vec2> grid(int n, int cols, double x0, double y0, double dx, double dy) {
  std::vector<Vec2> out;
  for (int i = 0; i < n; ++i) out.push_back({x0 + (i % cols) * dx, y0 + (i / cols) * dy});
  return out;
}

// Run 3, second game: put on every plate as many apples as its number says.
void applePlates(ScreenBuilder& b) {
  const int targets[] = {2, 4, 1, 3, 3, 1, 4, 2};
  const Pictures plate = {ellipse(0, 8, 190, 110, palette::shadow), disc(0, 0, 190, 110, palette::white, rgb(0xB0BEC5), 8),
                          ellipse(20, 0, 140, 72, rgb(0xECEFF1))};
  const Pictures small = moved(apple(), 0, 0, 0.36);
  const auto spots = grid(6, 3, -40, -30, 66, 62);
  for (int k = 1; k <= 4; ++k) counter(b, "plate" + std::to_string(k), k, 6, plate, small, spots, {-140, 0});
  auto at = rows(8, 4, 470, 420, 250);
  for (int n = 0; n < 8; ++n)
    b.put("b" + std::to_string(n + 1), "plate" + std::to_string(targets[n]), at[static_cast<size_t>(n)].x, at[static_cast<size_t>(n)].y);
  still(b, "apple_tool", apple());
  b.put("pg", "apple_tool", 960, 265);
}

Pictures jar(Colour glass) {
  return {rect(-110, -150, 220, 300, palette::shadow, 40), box(-120, -160, 240, 310, glass, palette::white, 8, 40),
          rect(-90, -185, 180, 40, rgb(0x8D6E63), 12)};
}

// Run 20, second game: blow as many bubbles into every jar as its number says.
void bubbleJars(ScreenBuilder& b) {
  const int targets[] = {3, 1, 5, 2, 4};
  const Pictures bubble = {disc(0, 0, 22, 22, rgb(0xB3E5FC, 0.9), rgb(0x0288D1), 4), ellipse(-7, -7, 6, 5, palette::white)};
  const auto spots = grid(7, 2, -35, -100, 70, 50);
  for (int k = 1; k <= 5; ++k) counter(b, "jar" + std::to_string(k), k, 7, jar(rgb(0xE1F5FE, 0.8)), bubble, spots, {0, 105});
  auto at = spread(5, 600, 320);
  for (int n = 0; n < 5; ++n)
    b.put("a" + std::to_string(n + 1), "jar" + std::to_string(targets[n]), at[static_cast<size_t>(n)].x, at[static_cast<size_t>(n)].y);
  still(b, "bubble_tool", {disc(0, 0, 70, 70, rgb(0xB3E5FC, 0.9), rgb(0x0288D1), 8), ellipse(-24, -24, 18, 12, palette::white)});
  b.put("paopao", "bubble_tool", 960, 265);
}

Pictures candy(Colour c) {
  return {polygon({{-60, 0}, {-95, -30}, {-95, 30}}, c), polygon({{60, 0}, {95, -30}, {95, 30}}, c),
          disc(0, 0, 62, 42, c, palette::white, 6), line({{-30, -30}, {30, 30}}, palette::white, 8)};
}

// A low sweet box, wide enough for seven sweets in two rows.
Pictures sweetBox() {
  return {rect(-150, -60, 300, 150, palette::shadow, 24), box(-160, -70, 320, 150, rgb(0xFCE4EC), palette::purple, 8, 24),
          rect(-170, -96, 340, 36, palette::purple, 14)};
}

// Run 20, fourth game: put as many sweets into every box as its number says.
// Boxes, three above two, so that the board is not the second game's row of jars.
void candyJars(ScreenBuilder& b) {
  const int targets[] = {2, 4, 1, 5, 3};
  const Pictures sweet = moved(candy(palette::red), 0, 0, 0.3);
  const auto spots = grid(7, 4, -95, -30, 64, 62);
  for (int k = 1; k <= 5; ++k) counter(b, "jar" + std::to_string(k), k, 7, sweetBox(), sweet, spots, {118, 40});
  auto at = rows(5, 3, 470, 420, 260);
  for (int n = 0; n < 5; ++n)
    b.put("a" + std::to_string(n + 1), "jar" + std::to_string(targets[n]), at[static_cast<size_t>(n)].x, at[static_cast<size_t>(n)].y);
  still(b, "candy_tool", token(candy(palette::red), 0.6, palette::red, 140));
  b.put("tang", "candy_tool", 960, 265);
}

}  // namespace

void registerToolBoards() {
  claimBoard(2, "game2", "mark tool", "Look at the picture in the gold frame. Drag the stamp onto the two cards that show the same thing. Then press the tick.", markApples);
  claimBoard(24, "game4", "mark tool", "Look at the picture in the gold frame. Drag the stamp onto the card with just as many dots. Then press the tick.", markThree);
  claimBoard(3, "game2", "counter tool", "Look at the number on each plate. Drag the apple onto the plate that many times. Then press the tick.", applePlates);
  claimBoard(20, "game2", "counter tool", "Look at the number on each jar. Drag the bubble into the jar that many times. Then press the tick.", bubbleJars);
  claimBoard(20, "game4", "counter tool", "Look at the number on each jar. Drag the sweet into the jar that many times. Then press the tick.", candyJars);
}

}  // namespace gen
