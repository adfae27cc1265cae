/*
 * Builds pictures as lists of plain shapes, mostly around the origin with y growing downwards, and
 * wraps such lists into symbols on a ScreenBuilder. A list is drawn in its order, so whatever must
 * lie on top comes later. Larger pictures are put together with append and moved, as when tree
 * hangs small apples or card takes in an icon. The symbol functions then turn a list into frames,
 * and those that move add a placement with keys. Nothing is kept here between calls: symbols live
 * in the builder, and the same arguments give the same pictures and notes.
 */
#include "scene_art.h"

#include <algorithm>
#include <cmath>

namespace gen::art {

namespace {
// A tenth of a pixel is finer than anything drawn, and keeps the files short and stable.
double tidy(double v) { return std::round(v * 10) / 10; }

const Colour kGold = rgb(0xFFC928);
const Colour kBrown = rgb(0x8D6E63);
const Colour kDarkBrown = rgb(0x5D4037);
const Colour kLeaf = rgb(0x43A047);
const Colour kDarkLeaf = rgb(0x2E7D32);
const Colour kPink = rgb(0xF48FB1);
const Colour kOrange = rgb(0xFB8C00);
const Colour kSnow = rgb(0xFAFDFF);
}  // namespace

// Works on its own copy, so the caller's list stays as it was. Positions are scaled and shifted,
// sizes only scaled: with s 0.5 and a shift of (-50, -50), the apple's stalk end (6, -75) lands on
// (-47, -87.5).
Pictures moved(Pictures ps, double dx, double dy, double s) {
  for (auto& p : ps) {
    p.x = tidy(p.x * s + dx);
    p.y = tidy(p.y * s + dy);
    p.w = tidy(p.w * s);
    p.h = tidy(p.h * s);
    p.radius = tidy(p.radius * s);
    p.lineWidth = tidy(p.lineWidth * s);
    p.size = tidy(p.size * s);
    // Shapes made of points carry their position here, so the points need the same scale and shift
    // as x and y.
    for (auto& pt : p.points) pt = {tidy(pt.x * s + dx), tidy(pt.y * s + dy)};
  }
  return ps;
}

// The ellipse must have a fill, which is read without a check; its outline is not carried over. x
// and y are the corner of its bounding box, hence the centre at x + w / 2.
Picture onStage(const Picture& e) {
  const double rx = e.w / 2, ry = e.h / 2, cx = e.x + rx, cy = e.y + ry;
  std::vector<Vec2> pts;
  for (int i = 0; i < 72; ++i) {
    // 72 steps of 5 degrees go round once without repeating the first point.
    const double a = i * M_PI / 36;
    // Each coordinate is clamped by itself, so a point outside slides to the nearest edge and the
    // polygon runs flat along the side of the stage.
    pts.push_back({tidy(std::clamp(cx + rx * std::cos(a), 0.0, double(kStageW))),
                   tidy(std::clamp(cy + ry * std::sin(a), 0.0, double(kStageH)))});
  }
  return polygon(std::move(pts), *e.fill);
}

// The two lists must be different objects, since insert may not read from the vector it is
// growing.
void append(Pictures& to, const Pictures& more) { to.insert(to.end(), more.begin(), more.end()); }

// Parts go from back to front: the rabbit's ears come before its head, which hides their lower
// ends, and the eyes are added last. A new Animal needs a case here, or it comes out as an empty
// list, and a word at the same position in animalWord.
Pictures animal(Animal a) {
  const Colour ink = palette::ink;
  const Colour white = palette::white;
  // The pupil sits 2 px right of the middle of the white, and must follow it in the list to be
  // seen.
  auto eye = [&](double x, double y) { return Pictures{ellipse(x, y, 9, 9, white), ellipse(x + 2, y, 5, 5, ink)}; };
  Pictures p;
  switch (a) {
    case Animal::Duck:
      p = {ellipse(0, 30, 95, 60, rgb(0xFFEB3B)), ellipse(-10, 30, 50, 30, rgb(0xFDD835)),
           ellipse(55, -40, 48, 45, rgb(0xFFEB3B)), polygon({{92, -42}, {130, -30}, {92, -22}}, kOrange)};
      append(p, eye(65, -52));
      break;
    case Animal::Rabbit:
      p = {ellipse(-28, -95, 16, 55, rgb(0xEEEEEE)), ellipse(28, -95, 16, 55, rgb(0xEEEEEE)),
           ellipse(-28, -95, 7, 40, kPink), ellipse(28, -95, 7, 40, kPink),
           ellipse(0, 60, 70, 55, rgb(0xEEEEEE)), ellipse(0, -20, 55, 50, rgb(0xF5F5F5)),
           ellipse(0, -5, 9, 7, kPink)};
      append(p, eye(-20, -30));
      append(p, eye(20, -30));
      break;
    case Animal::Fish:
      p = {polygon({{60, 0}, {110, -45}, {110, 45}}, rgb(0xFF7043)), ellipse(-10, 0, 85, 50, rgb(0xFF8A65)),
           polygon({{-20, -48}, {10, -75}, {30, -45}}, rgb(0xFF7043)), line({{0, -30}, {15, 0}, {0, 30}}, rgb(0xE64A19), 5)};
      append(p, eye(-55, -10));
      break;
    case Animal::Cat:
      p = {ellipse(0, 70, 65, 50, rgb(0xFFB74D)), polygon({{-60, -60}, {-45, -120}, {-10, -75}}, rgb(0xFFA726)),
           polygon({{60, -60}, {45, -120}, {10, -75}}, rgb(0xFFA726)), ellipse(0, -30, 70, 60, rgb(0xFFB74D)),
           polygon({{-8, -12}, {8, -12}, {0, -2}}, kPink), line({{-20, -5}, {-70, -15}}, ink, 3),
           line({{20, -5}, {70, -15}}, ink, 3)};
      append(p, eye(-25, -40));
      append(p, eye(25, -40));
      break;
    case Animal::Chick:
      p = {ellipse(0, 25, 70, 65, rgb(0xFFEE58)), ellipse(0, -50, 45, 42, rgb(0xFFEE58)),
           polygon({{-10, -45}, {10, -45}, {0, -30}}, kOrange), line({{-20, 85}, {-20, 105}}, kOrange, 6),
           line({{20, 85}, {20, 105}}, kOrange, 6)};
      append(p, eye(-16, -58));
      append(p, eye(16, -58));
      break;
    case Animal::Frog:
      p = {ellipse(0, 30, 95, 60, rgb(0x66BB6A)), ellipse(-40, -40, 30, 30, rgb(0x66BB6A)),
           ellipse(40, -40, 30, 30, rgb(0x66BB6A)), line({{-40, 40}, {0, 55}, {40, 40}}, rgb(0x1B5E20), 6)};
      append(p, eye(-40, -42));
      append(p, eye(40, -42));
      break;
    case Animal::Pig:
      p = {ellipse(-45, -55, 22, 22, kPink), ellipse(45, -55, 22, 22, kPink), ellipse(0, 0, 85, 75, rgb(0xF8BBD0)),
           ellipse(0, 20, 32, 24, kPink), ellipse(-10, 20, 6, 8, rgb(0xC2185B)), ellipse(10, 20, 6, 8, rgb(0xC2185B))};
      append(p, eye(-30, -20));
      append(p, eye(30, -20));
      break;
    case Animal::Bear:
      p = {ellipse(-55, -60, 28, 28, kBrown), ellipse(55, -60, 28, 28, kBrown), ellipse(0, 0, 80, 75, kBrown),
           ellipse(0, 25, 35, 26, rgb(0xD7CCC8)), ellipse(0, 14, 12, 9, ink)};
      append(p, eye(-28, -18));
      append(p, eye(28, -18));
      break;
    case Animal::Bird:
      p = {ellipse(0, 0, 70, 50, rgb(0x42A5F5)), polygon({{-20, -10}, {-80, -60}, {10, -30}}, rgb(0x1E88E5)),
           ellipse(55, -30, 35, 32, rgb(0x42A5F5)), polygon({{85, -35}, {115, -25}, {85, -18}}, kOrange)};
      append(p, eye(62, -38));
      break;
  }
  return p;
}

// Twelve rays, 30 degrees apart, run from 95 to 135 px out, so they stay clear of the disc of
// radius 80.
Pictures sun() {
  Pictures p;
  for (int i = 0; i < 12; ++i) {
    double a = i * M_PI / 6;
    p.push_back(line({{tidy(95 * std::cos(a)), tidy(95 * std::sin(a))}, {tidy(135 * std::cos(a)), tidy(135 * std::sin(a))}},
                     kGold, 12));
  }
  p.push_back(ellipse(0, 0, 80, 80, kGold));
  p.push_back(ellipse(-25, -15, 9, 9, palette::ink));
  p.push_back(ellipse(25, -15, 9, 9, palette::ink));
  p.push_back(line({{-30, 20}, {0, 38}, {30, 20}}, palette::ink, 6));
  return p;
}

// The rounded bar gives the three puffs a common flat base: it ends at y = 50, where the side
// puffs end too (10 + 40).
Pictures cloud() {
  const Colour c = rgb(0xFFFFFF, 0.95);
  return {ellipse(-70, 10, 60, 40, c), ellipse(0, -15, 70, 55, c), ellipse(70, 10, 60, 40, c), rect(-110, 10, 220, 40, c, 20)};
}

Pictures tree(bool apples) {
  Pictures p = {rect(-22, 40, 44, 140, kDarkBrown, 8), ellipse(0, -30, 120, 110, kLeaf), ellipse(-60, 10, 60, 55, kDarkLeaf),
                ellipse(60, 10, 60, 55, kDarkLeaf)};
  // The apples are added after the leaves so that they hang in front, at half size.
  if (apples)
    for (Vec2 at : {Vec2{-50, -50}, Vec2{30, -80}, Vec2{60, 0}, Vec2{-20, 20}, Vec2{80, -50}})
      append(p, moved(apple(), at.x, at.y, 0.5));
  return p;
}

Pictures pine(bool snowy) {
  Colour leaf = kDarkLeaf;
  Pictures p = {rect(-15, 70, 30, 50, kDarkBrown), polygon({{0, -130}, {-70, -20}, {70, -20}}, leaf),
                polygon({{0, -80}, {-90, 40}, {90, 40}}, leaf), polygon({{0, -30}, {-110, 80}, {110, 80}}, leaf)};
  // The cap's lower corners at (±30, -83) lie on the sides of the top triangle, which is about 30
  // px wide to each side at that height. Snow goes in last, or the lower tiers would cover the
  // band at y = 40.
  if (snowy) {
    p.push_back(polygon({{0, -130}, {-30, -83}, {30, -83}}, kSnow));
    p.push_back(polygon({{-90, 40}, {-40, 20}, {40, 20}, {90, 40}}, kSnow));
  }
  return p;
}

Pictures flower(Colour petals) {
  Pictures p = {line({{0, 0}, {0, 90}}, kLeaf, 8), ellipse(20, 60, 20, 9, kLeaf)};
  // Six petals stand 60 degrees apart, 28 px from the middle; the gold centre added afterwards
  // covers their inner ends. The origin is the middle of the bloom, not the foot of the stem.
  for (int i = 0; i < 6; ++i) {
    double a = i * M_PI / 3;
    p.push_back(ellipse(tidy(28 * std::cos(a)), tidy(28 * std::sin(a)), 20, 20, petals));
  }
  p.push_back(ellipse(0, 0, 17, 17, kGold));
  return p;
}

Pictures house() {
  return {rect(-110, -40, 220, 170, rgb(0xFFCCBC)), polygon({{-140, -30}, {0, -150}, {140, -30}}, rgb(0xD84315)),
          rect(-30, 40, 60, 90, kDarkBrown, 6), rect(45, 0, 45, 45, rgb(0xB3E5FC)), frameRect(45, 0, 45, 45, palette::white, 5)};
}

Pictures snowman() {
  const Colour edge = rgb(0xB0C4D8);
  return {disc(0, 80, 90, 80, kSnow, edge, 5), disc(0, -40, 65, 60, kSnow, edge, 5), disc(0, -135, 48, 45, kSnow, edge, 5),
          rect(-40, -215, 80, 50, palette::ink, 6), rect(-60, -175, 120, 14, palette::ink, 6),
          ellipse(-16, -145, 7, 7, palette::ink), ellipse(16, -145, 7, 7, palette::ink),
          polygon({{0, -132}, {45, -122}, {0, -115}}, kOrange), ellipse(0, -40, 8, 8, palette::ink),
          ellipse(0, -5, 8, 8, palette::ink), line({{-60, -50}, {-130, -100}}, kDarkBrown, 8),
          line({{60, -50}, {130, -100}}, kDarkBrown, 8)};
}

Pictures apple() {
  return {ellipse(0, 0, 60, 55, palette::red), ellipse(-20, -18, 14, 10, rgb(0xFFFFFF, 0.6)), line({{0, -50}, {6, -75}}, kDarkBrown, 8),
          ellipse(25, -65, 22, 11, kLeaf)};
}

Pictures ball(Colour c) {
  return {ellipse(0, 0, 80, 80, c), line({{-80, 0}, {80, 0}}, palette::white, 10), line({{0, -80}, {0, 80}}, palette::white, 10),
          ellipse(-30, -30, 16, 12, rgb(0xFFFFFF, 0.6))};
}

Pictures drum() {
  return {rect(-80, -40, 160, 110, palette::red, 14), ellipse(0, -40, 80, 26, rgb(0xFFF3E0)),
          line({{-80, -20}, {-40, 60}, {0, -20}, {40, 60}, {80, -20}}, palette::white, 6),
          line({{40, -110}, {10, -60}}, kDarkBrown, 10), line({{-40, -110}, {-10, -60}}, kDarkBrown, 10)};
}

Pictures star5(Colour c, double r) { return {star(0, 0, r, r * 0.45, 5, c)}; }

// Up to three dots make one row; more make two, the upper one taking the odd dot. Five give three
// columns: three dots above, two below, the lower ones starting at the left column rather than
// centred. Zero gives an empty list.
Pictures dots(int n, Colour c) {
  Pictures p;
  const int cols = n <= 3 ? n : (n + 1) / 2;
  const int rowsN = n <= 3 ? 1 : 2;
  int k = 0;
  for (int r = 0; r < rowsN; ++r)
    for (int col = 0; col < cols && k < n; ++col, ++k) {
      // Centres the columns on the origin: three columns give x = -75, 0 and 75, and two rows give
      // y = -37.5 and 37.5.
      double x = (col - (cols - 1) / 2.0) * 75;
      double y = (r - (rowsN - 1) / 2.0) * 75;
      p.push_back(disc(tidy(x), tidy(y), 31, 31, c, palette::white, 5));
    }
  return p;
}

// The look is taken modulo 3, so a running number can be passed and the shapes take turns.
// Positions are multiples of 37.5 and need no rounding.
Pictures group(int n, Colour c, int look) {
  Pictures p;
  for (int i = 0; i < n; ++i) {
    const double x = (i - (n - 1) / 2.0) * 75;
    if (look % 3 == 0) p.push_back(disc(x, 0, 31, 31, c, palette::white, 5));
    else if (look % 3 == 1) p.push_back(box(x - 28, -28, 56, 56, c, palette::white, 5, 8));
    else p.push_back(star(x, 0, 36, 16, 5, c));
  }
  return p;
}

// The disc takes the fill that legibleOn returns with its text colour, not c directly, so the two
// must be used as a pair.
Pictures numeral(int n, Colour c) {
  const Legible l = legibleOn(c);
  return {disc(0, 0, 80, 80, l.fill, palette::white, 8), text(std::to_string(n), -80, -80, 160, 160, 110, l.text, true)};
}

Pictures pointingHand() {
  const Colour skin = rgb(0xFFD7B0), edge = rgb(0x8D5A2B);
  const std::vector<Vec2> thumb = {{-40, 96}, {-74, 62}, {-84, 76}, {-54, 124}};
  // Gives the finger, palm and thumb in one colour, with a stroke of `grow` in that colour too.
  // The thick pass sticks out all round; the thin one laid over it hides the seams where the parts
  // overlap.
  auto parts = [&](Colour c, double grow) {
    return Pictures{box(-16, 0, 32, 100, c, c, grow, 16), box(-46, 66, 92, 86, c, c, grow, 28), outline(thumb, c, c, grow)};
  };
  // The parts drawn once thick in the edge colour and once in skin make one outlined shape.
  Pictures p = parts(edge, 10);
  for (auto& q : parts(skin, 0)) {
    // The helper gives each part a stroke colour even at width 0; clearing it leaves plain fills
    // that do not eat into the edge.
    q.stroke.reset();
    q.lineWidth = 0;
    p.push_back(q);
  }
  for (double y : {88.0, 112.0, 136.0}) p.push_back(line({{14, y}, {38, y}}, edge, 4));
  // The cuff starts at y = 150 and comes last, covering the palm's lower end at 152.
  p.push_back(box(-42, 150, 84, 34, palette::blue, palette::white, 4, 8));
  return p;
}

// The shadow is the card's own square set 8 px lower and drawn first, so a strip shows below. At
// 0.62 an icon 200 px across takes 124 px and keeps clear of the frame; a much larger one would
// run over it.
Pictures card(const Pictures& icon, Colour c) {
  Pictures p = {rect(-100, -92, 200, 200, palette::shadow, 30), box(-100, -100, 200, 200, palette::white, c, 10, 30)};
  append(p, moved(icon, 0, 0, 0.62));
  return p;
}

Pictures card(const Pictures& icon) { return card(icon, mainColour(icon)); }

// Size means the bounding box, not the true area, and on a tie the earlier part wins. For apple()
// the body counts 120 x 110 = 13200 against 44 x 22 = 968 for the leaf, so red is chosen. With no
// part that qualifies, grey is the starting point.
Colour mainColour(const Pictures& icon) {
  Colour best = palette::grey;
  double most = -1;
  for (const auto& p : icon) {
    // Gleams and other see-through parts, lettering and lines do not stand for the colour of the
    // thing, however large their boxes are.
    if (!p.fill || p.fill->alpha < 0.9 || p.kind == PictureKind::Text || p.kind == PictureKind::Polyline) continue;
    double x0 = p.x, y0 = p.y, x1 = p.x + p.w, y1 = p.y + p.h;
    if (p.kind == PictureKind::Polygon) {
      // The limits start inside out, so the first point sets all four of them.
      x0 = y0 = 1e9;
      x1 = y1 = -1e9;
      for (const auto& pt : p.points) {
        x0 = std::min(x0, pt.x), y0 = std::min(y0, pt.y);
        x1 = std::max(x1, pt.x), y1 = std::max(y1, pt.y);
      }
    }
    const double area = (x1 - x0) * (y1 - y0);
    if (area > most) {
      most = area;
      // Built from the bare rgb value, so the part's own alpha is left behind.
      best = rgb(p.fill->rgb);
    }
  }
  return pale(best) ? shade(best) : best;
}

// Even numbers are tinted pale blue and odd ones white, except m3, which has its own blue. Its
// equal inner and outer radii turn a three-pointed star into a hexagon.
void flakeSymbols(ScreenBuilder& b) {
  for (int k = 1; k <= 5; ++k) {
    const Colour c = k % 2 ? palette::white : rgb(0xE3F2FD);
    Pictures flake;
    switch (k) {
      case 1: flake = {star(0, 0, 100, 40, 6, c)}; break;
      case 2: flake = {star(0, 0, 100, 55, 5, c)}; break;
      // Every flake is one filled shape of few corners: a hundred of them
      // fall at once, turning, and a stroke costs several times a fill to
      // draw, a round shape about twice a hexagon's.
      case 3: flake = {star(0, 0, 80, 80, 3, rgb(0xBBDEFB))}; break;
      case 4: flake = {star(0, 0, 100, 16, 6, c)}; break;
      default: flake = {star(0, 0, 100, 60, 8, c)}; break;
    }
    still(b, "m" + std::to_string(k), flake);
  }
}

// `stops` must hold at least one point. The keys are laid out first, each timed relative to the
// one before, and the clip's length follows from them: one tapped stop takes 42 frames a show, so
// three shows and the fade end at frame 139 and the clip has 140.
void gestureHand(ScreenBuilder& b, const std::vector<Vec2>& stops, double degrees, bool drag) {
  // How often the gesture is shown: a drag or two presses take longer, so twice.
  const int shows = stops.size() > 1 ? 2 : 3;
  constexpr double kLift = 45;       // how far the fingertip lifts off between presses
  constexpr double kPressed = 0.9;   // the hand's scale while it presses
  // The drawing is shared by all hands on the screen, so it is defined just the first time.
  if (!b.hasSymbol("hint_hand")) still(b, "hint_hand", pointingHand());
  // At 0 degrees the lifted hand stands 45 px below the stop; at 90, pointing right, it stands 45
  // px to the left.
  const double a = degrees * M_PI / 180;
  // Back along the finger, away from what it points at.
  const Vec2 away{-std::sin(a) * kLift, std::cos(a) * kLift};
  std::vector<Key> keys;
  int f = 1;
  // Moves the clock on by `after` frames, then records where the hand is. Apart from the very
  // first pose, `after` must be above zero, or two keys would share a frame.
  auto pose = [&](int after, Vec2 at, bool lifted, bool pressed, double alpha = 1) {
    f += after;
    keys.push_back(key(f, tidy(at.x + (lifted ? away.x : 0)), tidy(at.y + (lifted ? away.y : 0)), pressed ? kPressed : 1, degrees, alpha));
  };
  pose(0, stops.front(), true, false, 0);
  for (int show = 0; show < shows; ++show) {
    pose(8, stops.front(), true, false);
    // A drag uses just the first and last stops; any between them are passed over.
    if (drag) {
      pose(8, stops.front(), false, false);
      pose(4, stops.front(), false, true);
      // The slow part: 25 frames with the hand still at its pressed scale, so that the press is
      // seen to hold all the way.
      pose(25, stops.back(), false, true);
      pose(4, stops.back(), false, false);
      pose(6, stops.back(), true, false);
      // Out of sight on the way back, so that it is not seen dragging back.
      pose(6, stops.back(), true, false, 0);
      pose(10, stops.front(), true, false, 0);
      continue;
    }
    for (size_t i = 0; i < stops.size(); ++i) {
      // The hand travels to the next stop lifted, so the way between two presses does not look
      // like a drag.
      if (i > 0) pose(10, stops[i], true, false);
      pose(8, stops[i], false, false);
      pose(4, stops[i], false, true);
      pose(4, stops[i], false, false);
      pose(6, stops[i], true, false);
    }
    pose(stops.size() > 1 ? 8 : 12, stops.back(), true, false);
  }
  // After a drag the hand is already invisible at the first stop, so this last move to the final
  // stop goes unseen.
  pose(12, stops.back(), true, false, 0);
  // The hand's own clip: the gesture, then a last frame on which nothing is placed.
  const int end = f + 1;
  std::vector<Frame> frames(static_cast<size_t>(end), Frame{});
  // Without the stop the clip would start again and the hand would come back.
  frames.back().action = stop();
  Placement hand = place("", "hint_hand", keys.front().x, keys.front().y, keys.front().scaleX);
  hand.rotation = degrees;
  hand.alpha = 0;
  // The hand ends one frame before the clip does, which leaves the last frame empty.
  hand.to = f;
  // Moved in last, because the placement above still reads the first key.
  hand.keys = std::move(keys);
  // The number of symbols so far goes into the name, so that a second gesture on the same screen
  // gets a name of its own.
  const std::string name = "hint_gesture" + std::to_string(b.file().symbols.size());
  b.symbol(name, std::move(frames), {hand});
  // The stops are in the screen's coordinates, so the clip itself goes at the origin.
  b.put("", name, 0, 0);
}

void hintHand(ScreenBuilder& b, Vec2 tip, double degrees) { gestureHand(b, {tip}, degrees, false); }

void still(ScreenBuilder& b, const std::string& name, Pictures pics) { b.symbol(name, {frame(std::move(pics))}); }

// The glow and the eight stars come before the picture and the ring after it. Everything follows
// `radius`: 150 gives a glow of 187.5, stars 180 px out and a ring at 165, so pass about half the
// picture's width.
Pictures halo(const Pictures& rest, double radius) {
  Pictures lit = {ellipse(0, 0, radius * 1.25, radius * 1.25, rgb(0xFFF59D, 0.9))};
  for (int i = 0; i < 8; ++i) {
    double a = i * M_PI / 4;
    lit.push_back(star(tidy(radius * 1.2 * std::cos(a)), tidy(radius * 1.2 * std::sin(a)), 22, 10, 5, kGold));
  }
  append(lit, rest);
  lit.push_back(ring(0, 0, radius * 1.1, radius * 1.1, rgb(0xFF8F00), 10));
  return lit;
}

// Both frames stop, so the clip changes state just when something outside sends it to the other
// frame.
void twoState(ScreenBuilder& b, const std::string& name, const Pictures& rest, double radius) {
  b.symbol(name, {frame(rest, "", stop()), frame(halo(rest, radius), "", stop())});
}

// The picture exists twice: drawn into frame 1, and as the symbol `name`_body that moves from
// frame 2 on. `frames` should be at least 6, or the quarter rounds to zero and several keys fall
// on frame 2.
void animation(ScreenBuilder& b, const std::string& name, const Pictures& rest, Motion motion, int frames,
               const Pictures& base) {
  const std::string body = name + "_body";
  still(b, body, rest);
  std::vector<Frame> fs;
  Pictures atRest = base;
  append(atRest, rest);
  fs.push_back(frame(atRest, "", stop()));
  for (int f = 2; f <= frames; ++f) fs.push_back(frame(base));
  // Entering the last frame puts the picture back at rest.
  fs.back().action = gotoAndStop(1);
  Placement p = place("", body, 0, 0);
  // Kept off frame 1, where the resting picture is already drawn and would show double.
  p.from = 2;
  // For 50 frames this is 12, giving keys at 2, 14, 26, 38 and 50. The last key uses the frame
  // count itself, so a remainder only lengthens the last quarter. Each motion starts and ends at
  // the origin and upright, so the return to frame 1 does not jump.
  const int q = (frames - 2) / 4;   // a quarter of the motion
  const int e = frames;
  switch (motion) {
    case Motion::Bounce:
      p.keys = {key(2, 0, 0, 1, 0), key(2 + q, 0, -120, 1.05, 0), key(2 + 2 * q, 0, 0, 1, 0), key(2 + 3 * q, 0, -80, 1.05, 0),
                key(e, 0, 0, 1, 0)};
      break;
    // Passing through 180 on the way to 360 keeps it turning in one direction; the end looks the
    // same as the start.
    case Motion::Spin: p.keys = {key(2, 0, 0, 1, 0), key(2 + 2 * q, 0, 0, 1.2, 180), key(e, 0, 0, 1, 360)}; break;
    case Motion::Grow: p.keys = {key(2, 0, 0, 1, 0), key(2 + 2 * q, 0, 0, 1.5, 0), key(e, 0, 0, 1, 0)}; break;
    case Motion::Wiggle:
      p.keys = {key(2, 0, 0, 1, 0), key(2 + q, 0, 0, 1.1, -20), key(2 + 2 * q, 0, 0, 1.1, 20), key(2 + 3 * q, 0, 0, 1.1, -20),
                key(e, 0, 0, 1, 0)};
      break;
    case Motion::Hop:
      p.keys = {key(2, 0, 0, 1, 0), key(2 + q, 60, -110, 1, -10), key(2 + 2 * q, 120, 0, 1, 0), key(2 + 3 * q, 60, -110, 1, 10),
                key(e, 0, 0, 1, 0)};
      break;
    case Motion::Swim:
      p.keys = {key(2, 0, 0, 1, 0), key(2 + q, -120, -30, 1, -8), key(2 + 2 * q, 0, 0, 1, 0), key(2 + 3 * q, 120, -30, 1, 8),
                key(e, 0, 0, 1, 0)};
      break;
  }
  b.symbol(name, std::move(fs), {p});
}

// The notes follow from the seed alone, so a tune is the same on each run. Each step is 220 ms of
// sound and 30 of silence: 6000 ms gives 24 notes, while 1100 gives 4 and a rest of 100.
SoundDef tune(const std::string& name, int seed, int ms) {
  static const double scale[] = {392, 440, 523, 587, 659, 784};
  SoundDef s;
  s.name = name;
  s.volume = 0.22;
  unsigned v = static_cast<unsigned>(seed) * 2246822519u + 7u;
  int used = 0;
  while (used + 250 <= ms) {
    v = v * 1103515245u + 12345u;
    // The higher bits choose the note, as the lowest bits of such a generator repeat after a few
    // steps.
    s.notes.push_back({scale[(v >> 16) % 6], 220});
    s.notes.push_back({0, 30});
    used += 250;
  }
  // Fills up with silence so that the lengths add up to exactly `ms`.
  if (ms > used) s.notes.push_back({0, ms - used});
  for (const auto& n : s.notes) s.lengthMs += n.ms;
  return s;
}

// The words stand in the order of the enum, whose value is the index. Any count but 1 takes the
// plural, zero included, and fish stays as it is.
std::string animalWord(Animal a, int count) {
  static const char* names[] = {"duck", "rabbit", "fish", "cat", "chick", "frog", "pig", "bear", "bird"};
  std::string w = names[static_cast<int>(a)];
  return count == 1 || a == Animal::Fish ? w : w + "s";
}

// Three rising notes and a closing silence, 600 ms in all.
SoundDef pop(const std::string& name) { return tone(name, {{660, 120}, {880, 120}, {1320, 200}, {0, 160}}, 0.4); }

}  // namespace gen::art
