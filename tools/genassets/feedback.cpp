// The six feedback animations shared by every lesson: four that read at once
// as "well done" and two as "try again". Each plays once from its first
// frame to its last, where it stops; the judge takes it away there. They
// stay in the middle of the stage, clear of the frame's buttons.
#include <array>
#include <vector>

#include "art.h"
#include "screens.h"
#include "tables/judge_terms.h"

namespace gen {

namespace {

constexpr double kCx = 960, kCy = 500;

// An instance that follows its keys; the pose before the first key is the first key's.
void animate(ScreenBuilder& b, const std::string& name, const std::string& symbol, std::vector<Key> keys) {
  Placement& p = b.put(name, symbol, keys.front().x, keys.front().y, keys.front().scaleX);
  p.rotation = keys.front().rotation;
  p.alpha = keys.front().alpha;
  p.keys = std::move(keys);
}

// The top-level clip: `frames` frames, stopping on the last.
ScreenBuilder animation(int frames) {
  ScreenBuilder b;
  b.root().frames.assign(static_cast<size_t>(frames), Frame{});
  b.root().frames.back().action = stop();
  return b;
}

// The card behind every animation pops up and stays.
void card(ScreenBuilder& b, Colour fill, Colour edge) {
  b.symbol("card", {frame({rect(-372, -262, 760, 540, palette::shadow, 48), box(-380, -270, 760, 540, fill, edge, 10, 48)})});
  animate(b, "card", "card", {key(1, kCx, kCy, 0.6, 0, 0.4), key(6, kCx, kCy, 1.05), key(9, kCx, kCy, 1)});
}

Picture smile(double cx, double cy, double w, double depth, Colour c, double width) {
  std::vector<Vec2> pts;
  for (int i = 0; i <= 12; ++i) {
    double t = -1 + i / 6.0;
    pts.push_back({cx + t * w / 2, cy + depth * (1 - t * t)});
  }
  return line(pts, c, width);
}

// Well done: a big golden star spins in, little stars fly out around it.
ScreenBuilder dui1() {
  const int n = 40;
  ScreenBuilder b = animation(n);
  card(b, rgb(0xFFF8E1), palette::sun);
  b.symbol("big_star", {frame({star(0, 0, 190, 82, 5, rgb(0xFFB300)), star(0, 0, 160, 68, 5, palette::sun),
                               ellipse(-45, -20, 14, 18, palette::ink), ellipse(45, -20, 14, 18, palette::ink),
                               smile(0, 25, 90, 28, palette::ink, 9)})});
  b.symbol("little_star", {frame({star(0, 0, 42, 18, 5, palette::orange)})});
  animate(b, "star", "big_star", {key(1, kCx, kCy, 0.1, -90), key(10, kCx, kCy, 1.15, 8), key(14, kCx, kCy, 1, 0), key(n, kCx, kCy, 1, 0)});
  const double tx[] = {-290, 290, -260, 260, 0, 0};
  const double ty[] = {-150, -150, 170, 170, -215, 215};
  for (int i = 0; i < 6; ++i)
    animate(b, "s" + std::to_string(i + 1), "little_star",
            {key(1, kCx, kCy, 0.1, 0, 0), key(8, kCx, kCy, 0.1, 0, 0), key(18 + i, kCx + tx[i], kCy + ty[i], 1, 144),
             key(n, kCx + tx[i], kCy + ty[i], 1, 216)});
  return b;
}

// Well done: a big green tick grows on a badge, sparkles twinkle.
ScreenBuilder dui2() {
  const int n = 36;
  ScreenBuilder b = animation(n);
  card(b, rgb(0xE8F5E9), palette::green);
  b.symbol("tick", {frame({disc(0, 0, 190, 190, palette::green, palette::white, 12),
                           line({{-95, 5}, {-25, 80}, {105, -70}}, palette::white, 44)})});
  b.symbol("sparkle", {frame({star(0, 0, 36, 8, 4, palette::sun)})});
  animate(b, "tick", "tick", {key(1, kCx, kCy, 0.1), key(9, kCx, kCy, 1.2), key(13, kCx, kCy, 0.95), key(16, kCx, kCy, 1), key(n, kCx, kCy, 1)});
  const double sx[] = {-280, 280, -240, 250};
  const double sy[] = {-170, -130, 160, 180};
  for (int i = 0; i < 4; ++i) {
    double x = kCx + sx[i], y = kCy + sy[i];
    int f = 12 + 3 * i;
    animate(b, "sp" + std::to_string(i + 1), "sparkle",
            {key(1, x, y, 0.1, 0, 0), key(f, x, y, 0.1, 0, 0), key(f + 5, x, y, 1.4, 45), key(f + 10, x, y, 0.8, 90), key(n, x, y, 1, 90)});
  }
  return b;
}

// Well done: a laughing sun bounces.
ScreenBuilder dui3() {
  const int n = 44;
  ScreenBuilder b = animation(n);
  card(b, rgb(0xE3F2FD), palette::blue);
  b.symbol("happy", {frame({star(0, 0, 215, 175, 16, rgb(0xFFB300)), ellipse(0, 0, 165, 165, palette::sun),
                            ellipse(-55, -40, 18, 26, palette::ink), ellipse(55, -40, 18, 26, palette::ink),
                            ellipse(-95, 30, 26, 16, rgb(0xFF8A80)), ellipse(95, 30, 26, 16, rgb(0xFF8A80)),
                            smile(0, 35, 150, 55, palette::ink, 12)})});
  animate(b, "sun", "happy",
          {key(1, kCx, kCy + 60, 0.2), key(9, kCx, kCy - 30, 1.05), key(15, kCx, kCy + 10, 0.95), key(21, kCx, kCy - 20, 1.02),
           key(27, kCx, kCy, 1, 0), key(n, kCx, kCy, 1, 0)});
  return b;
}

// Well done: a shower of coloured stars and a cheering heart.
ScreenBuilder dui4() {
  const int n = 50;
  ScreenBuilder b = animation(n);
  card(b, rgb(0xFCE4EC), palette::red);
  b.symbol("heart", {frame({outline({{0, 160}, {-170, 0}, {-190, -80}, {-150, -140}, {-80, -150}, {0, -80}, {80, -150},
                                     {150, -140}, {190, -80}, {170, 0}},
                                    palette::red, palette::white, 10),
                            ellipse(-55, -55, 14, 18, palette::white), ellipse(55, -55, 14, 18, palette::white),
                            smile(0, -5, 100, 32, palette::white, 10)})});
  const Colour colours[] = {palette::sun, palette::blue, palette::green, palette::purple, palette::orange};
  for (int i = 0; i < 5; ++i) b.symbol("confetti" + std::to_string(i + 1), {frame({star(0, 0, 34, 15, 5, colours[i])})});
  animate(b, "heart", "heart", {key(1, kCx, kCy, 0.1), key(10, kCx, kCy, 1.1), key(16, kCx, kCy, 0.95), key(22, kCx, kCy, 1.05),
                                key(28, kCx, kCy, 1), key(n, kCx, kCy, 1)});
  for (int i = 0; i < 10; ++i) {
    double x = kCx - 320 + i * 71;
    int f = 4 + 2 * i;
    animate(b, "c" + std::to_string(i + 1), "confetti" + std::to_string(i % 5 + 1),
            {key(1, x, kCy - 230, 0.6, 0, 0), key(f, x, kCy - 230, 0.6, 0, 0), key(f + 1, x, kCy - 230, 1, 0),
             key(f + 24, x + (i % 2 ? 30 : -30), kCy + 200, 1, 300), key(n, x + (i % 2 ? 30 : -30), kCy + 200, 1, 300)});
  }
  return b;
}

// Try again: a chick tilts its head, wondering, and a round arrow turns in
// beside it. Nothing red and no cross: a red cross is the close button.
ScreenBuilder cuo1() {
  const int n = 36;
  ScreenBuilder b = animation(n);
  card(b, rgb(0xFFF3E0), palette::orange);
  b.symbol("chick", {frame({ellipse(0, 40, 150, 130, palette::sun), ellipse(0, -70, 105, 100, rgb(0xFFE082)),
                            polygon({{-8, -128}, {12, -178}, {22, -124}}, palette::sun), ellipse(-40, -88, 14, 20, palette::ink),
                            ellipse(40, -88, 14, 20, palette::ink), polygon({{-26, -52}, {26, -52}, {0, -20}}, palette::orange),
                            ellipse(-150, 40, 34, 60, rgb(0xFFB300)), ellipse(150, 40, 34, 60, rgb(0xFFB300))})});
  b.symbol("again", {frame({line({{60, -40}, {70, 0}, {56, 42}, {24, 70}, {-18, 74}, {-56, 52}, {-74, 10}, {-66, -32}, {-32, -64}, {10, -70}},
                                 palette::orange, 18),
                            polygon({{4, -100}, {54, -64}, {0, -32}}, palette::orange)})});
  animate(b, "chick", "chick",
          {key(1, kCx + 110, kCy + 20, 0.3), key(8, kCx + 110, kCy + 20, 1), key(13, kCx + 110, kCy + 20, 1, -12),
           key(19, kCx + 110, kCy + 20, 1, 10), key(25, kCx + 110, kCy + 20, 1, -6), key(30, kCx + 110, kCy + 20, 1, 0),
           key(n, kCx + 110, kCy + 20, 1, 0)});
  animate(b, "again", "again", {key(1, kCx - 220, kCy, 0.3, 0, 0), key(10, kCx - 220, kCy, 0.3, 0, 0), key(18, kCx - 220, kCy, 1, 360),
                                key(n, kCx - 220, kCy, 1, 360)});
  addWrongClip(b);
  return b;
}

// Try again: a puzzled face shakes gently beside a round arrow.
ScreenBuilder cuo2() {
  const int n = 40;
  ScreenBuilder b = animation(n);
  card(b, rgb(0xEDE7F6), palette::purple);
  b.symbol("puzzled", {frame({ellipse(0, 0, 150, 150, rgb(0xFFE082)), ellipse(-48, -35, 16, 22, palette::ink),
                              ellipse(48, -35, 16, 22, palette::ink), ellipse(0, 55, 26, 20, palette::ink)})});
  b.symbol("again", {frame({line({{60, -40}, {70, 0}, {56, 42}, {24, 70}, {-18, 74}, {-56, 52}, {-74, 10}, {-66, -32}, {-32, -64}, {10, -70}},
                                 palette::purple, 18),
                            polygon({{4, -100}, {54, -64}, {0, -32}}, palette::purple)})});
  animate(b, "face", "puzzled",
          {key(1, kCx - 110, kCy, 0.3), key(8, kCx - 110, kCy, 1), key(12, kCx - 135, kCy), key(16, kCx - 85, kCy),
           key(20, kCx - 130, kCy), key(24, kCx - 95, kCy), key(28, kCx - 110, kCy), key(n, kCx - 110, kCy)});
  animate(b, "again", "again", {key(1, kCx + 220, kCy, 0.3, 0, 0), key(10, kCx + 220, kCy, 0.3, 0, 0), key(18, kCx + 220, kCy, 1, 360),
                                key(n, kCx + 220, kCy, 1, 360)});
  addWrongClip(b);
  return b;
}

}  // namespace

void writeFeedback(const std::filesystem::path& out) {
  // Written where the judge cycle loads them from, in the order of its paths.
  const std::array<ScreenBuilder (*)(), pelmora::kSuccessPaths.size()> success = {dui1, dui2, dui3, dui4};
  const std::array<ScreenBuilder (*)(), pelmora::kFailurePaths.size()> failure = {cuo1, cuo2};
  for (size_t i = 0; i < success.size(); ++i) success[i]().write(out, std::string(pelmora::kSuccessPaths[i]));
  for (size_t i = 0; i < failure.size(); ++i) failure[i]().write(out, std::string(pelmora::kFailurePaths[i]));
}

}  // namespace gen
