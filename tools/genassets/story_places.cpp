/*
 * Builds the still backdrop of a story's place as a flat list of pictures, and holds the table of
 * its sky, light and narration. The small builders draw one prop each, mostly about an origin of
 * their own, and scenery() sets those props on the stage with add(). Later pictures cover earlier
 * ones, so the order of the calls is the depth: ground first, then what stands on it. Y grows
 * downwards, so negative offsets lie above a prop's origin. The sky, the light and the drifting
 * clouds are not in the list; lookOf() describes them, and moon() draws the moon separately.
 */
#include "story_places.h"

#include <cmath>

namespace gen::art {

namespace {

const Colour kGrass = rgb(0x8BC34A), kFarGrass = rgb(0x7CB342);
const Colour kWood = rgb(0xD7A86E), kDarkWood = rgb(0x8D6E63), kBark = rgb(0x5D4037);
const Colour kLeaf = rgb(0x43A047), kDarkLeaf = rgb(0x2E7D32);
const Colour kWater = rgb(0x4FC3F7), kLightWater = rgb(0x81D4FA), kDeepWater = rgb(0x0288D1);
const Colour kSand = rgb(0xFFE0A3), kStone = rgb(0x9E9E9E), kLightStone = rgb(0xBDBDBD);
const Colour kRoof = rgb(0xD84315), kGold = rgb(0xFFC928), kOrange = rgb(0xFB8C00);

// Rounds to one decimal, so that computed points stay short and the tiny residue of a cosine goes
// away: 200 * cos(3π/2) is a hair off zero and becomes zero.
double tidy(double v) { return std::round(v * 10) / 10; }

// The prop's own origin lands on (x, y), so the right y depends on where the builder put that
// origin: a street lamp's is at its foot, a town house's is 100 above it.
void add(Pictures& to, const Pictures& part, double x, double y, double s = 1) { append(to, moved(part, x, y, s)); }

// Far hills and the near ground, both running off the sides of the stage.
Pictures hills(Colour far, Colour near, double groundY = 720) {
  // The far hills come first because the near ground has to cover their lower halves. With groundY
  // at 720 they peak at 510 and 530, and the last ellipse lifts the near ground to 640 in the
  // middle of the stage.
  return {onStage(ellipse(420, groundY + 40, 720, 250, far)), onStage(ellipse(1560, groundY + 50, 760, 240, far)),
          rect(0, groundY, kStageW, kStageH - groundY, near), onStage(ellipse(960, groundY + 10, 1100, 90, near))};
}

// Works in stage coordinates, unlike most props, so its callers add it at (0, 0). The posts end 16
// below y.
Pictures fence(double x0, double x1, double y, Colour c) {
  Pictures p = {rect(x0, y - 58, x1 - x0, 16, c, 6), rect(x0, y - 24, x1 - x0, 16, c, 6)};
  // A post stands every 80 from 12 inside the left end, and one that would come nearer than 12 to
  // the right end is left out. From 0 to 560 the posts are at 12, 92 and so on to 492; the next,
  // 572, is past 548. The rails still run the whole way.
  for (double x = x0 + 12; x <= x1 - 12; x += 80) p.push_back(rect(tidy(x - 11), y - 80, 22, 96, c, 8));
  return p;
}

// The roof starts 10 below the top of the wall and reaches 30 past it on both sides, so no gap
// shows between them. The foot of the barn is 130 below the origin.
Pictures barn() {
  return {rect(-150, -120, 300, 250, rgb(0xC62828)), polygon({{-180, -110}, {0, -250}, {180, -110}}, rgb(0x8E1B1B)),
          rect(-35, -190, 70, 55, palette::white, 6), box(-65, -10, 130, 140, rgb(0x8E1B1B), palette::white, 8),
          line({{-60, -5}, {60, 125}}, palette::white, 8), line({{60, -5}, {-60, 125}}, palette::white, 8)};
}

Pictures hayBale() {
  return {ellipse(0, 0, 90, 60, rgb(0xF9D56E)), line({{-60, -30}, {60, -30}}, rgb(0xD4A73A), 6), line({{-75, 5}, {75, 5}}, rgb(0xD4A73A), 6),
          line({{-55, 35}, {55, 35}}, rgb(0xD4A73A), 6)};
}

Pictures tractor() {
  return {rect(-130, -40, 200, 80, palette::green, 14), rect(-20, -130, 100, 100, palette::green, 10), rect(0, -115, 60, 60, rgb(0xB3E5FC), 6),
          rect(-120, -90, 20, 50, palette::ink, 4), disc(30, 50, 70, 70, palette::ink, palette::grey, 10),
          disc(-100, 65, 42, 42, palette::ink, palette::grey, 8), ellipse(30, 50, 20, 20, palette::sun), ellipse(-100, 65, 12, 12, palette::sun)};
}

Pictures reeds() {
  Pictures p;
  for (double x : {-40.0, -10.0, 25.0, 55.0}) {
    // The outer stems are shorter: the one at -10 rises to -138, the one at 55 to -84 only.
    const double top = -150 + std::fabs(x) * 1.2;
    // Tips sit at 1.1 times the foot's x, so the stems fan outwards a little, as from 55 to 60.5.
    // The brown head below uses the same x, which keeps it on its stem.
    p.push_back(line({{x, 40}, {tidy(x * 1.1), top}}, kDarkLeaf, 7));
    p.push_back(ellipse(tidy(x * 1.1), tidy(top + 30), 11, 28, kBark));
  }
  return p;
}

// The notch is a wedge in a water colour painted over the leaf, not a hole. For rx 60 it opens
// from the centre to (60, -9) and (60, 9). The blossom comes after it, on the left half, clear of
// the wedge.
Pictures lilyPad(double rx) {
  return {ellipse(0, 0, rx, rx * 0.4, rgb(0x66BB6A)), polygon({{0, 0}, {tidy(rx), tidy(-rx * 0.15)}, {tidy(rx), tidy(rx * 0.15)}}, kWater),
          ellipse(tidy(-rx * 0.3), tidy(-rx * 0.15), tidy(rx * 0.22), tidy(rx * 0.16), rgb(0xF8BBD0))};
}

// The origin is the middle of the deck: the hull hangs 60 below it and the mast rises 200 above.
// Both sails keep 8 away from the mast's centre line.
Pictures boat(Colour sail) {
  return {polygon({{-140, 0}, {140, 0}, {100, 60}, {-100, 60}}, rgb(0xA1887F)), line({{0, 0}, {0, -200}}, kBark, 8),
          polygon({{8, -190}, {120, -20}, {8, -20}}, sail), polygon({{-8, -150}, {-90, -20}, {-8, -20}}, palette::white)};
}

Pictures lighthouse() {
  Pictures p = {polygon({{-60, 200}, {60, 200}, {35, -160}, {-35, -160}}, palette::white)};
  for (double y : {120.0, 20.0, -80.0}) {
    // The tower narrows from a half-width of 60 at y 200 to 35 at y -160, that is 25 over a height
    // of 360. The same slope gives a band's lower and upper half-widths, so its ends lie on the
    // tower's edges: for y 20 they are 47.5 and 44. If the tower's outline changes, these numbers
    // must change with it.
    const double w0 = 60 - (200 - y) * 25 / 360, w1 = 60 - (200 - y + 50) * 25 / 360;
    p.push_back(polygon({{tidy(-w0), y}, {tidy(w0), y}, {tidy(w1), y - 50}, {tidy(-w1), y - 50}}, palette::red));
  }
  // The lamp room, its roof and the gallery come after the tower, so the dark gallery strip hides
  // the seam at -160.
  append(p, {rect(-45, -230, 90, 70, rgb(0xFFF59D), 8), polygon({{-55, -230}, {0, -290}, {55, -230}}, palette::red),
             rect(-60, -165, 120, 14, palette::ink, 4)});
  return p;
}

Pictures umbrella() {
  Pictures p = {line({{0, -150}, {20, 150}}, palette::ink, 8)};
  const Colour stripes[] = {palette::red, palette::white, palette::red, palette::white};
  // Four panels share the half circle of the canopy. The last rim point of one panel is the first
  // of the next, so they meet without a gap.
  for (int i = 0; i < 4; ++i) {
    std::vector<Vec2> pts = {{0, -150}};
    for (int k = 0; k <= 6; ++k) {
      // The angle runs from π to 2π, where the sine is negative, and so the rim arches upwards.
      // Dividing by 6.0 keeps the fraction that an integer division would drop. Panel 1 goes from
      // (-141.4, -187.8) to the top of the rim at (0, -220).
      const double a = M_PI + M_PI * (i + k / 6.0) / 4;
      pts.push_back({tidy(200 * std::cos(a)), tidy(-150 + 110 * std::sin(a) + 40)});
    }
    p.push_back(polygon(pts, stripes[i]));
  }
  return p;
}

Pictures sandcastle() {
  const Colour s = rgb(0xE6B566);
  Pictures p = {rect(-120, -60, 240, 120, s), rect(-150, -140, 90, 200, s), rect(60, -140, 90, 200, s), rect(-25, 0, 50, 60, rgb(0xB8863B), 25)};
  for (double x : {-150.0, -105.0, 60.0, 105.0}) p.push_back(rect(x, -170, 45, 30, s));
  // The flagpole rises from the middle of the right tower, which spans 60 to 150, and starts at
  // the top of the battlements at -170.
  p.push_back(line({{105, -170}, {105, -240}}, kBark, 5));
  p.push_back(polygon({{105, -240}, {160, -222}, {105, -205}}, palette::red));
  return p;
}

Pictures shell(Colour c) {
  Pictures p = {polygon({{-40, 20}, {0, -40}, {40, 20}}, c), ellipse(0, 12, 40, 18, c)};
  // The ribs fan out from near the tip, in a colour derived from c, so a caller picks just one
  // colour for the whole shell.
  for (double x : {-20.0, 0.0, 20.0}) p.push_back(line({{0, -34}, {x, 24}}, shade(c), 4));
  return p;
}

Pictures seaweed(double h) {
  std::vector<Vec2> way;
  // Nine points swing between 18 left and 18 right while climbing from the root at y 0 to the tip
  // at -h. For h 360 each step rises 45.
  for (int i = 0; i <= 8; ++i) way.push_back({tidy((i % 2 ? 18.0 : -18.0)), tidy(-h * i / 8)});
  return {line(way, rgb(0x2E7D32), 16)};
}

// Takes its size here rather than from add(), so scenery() places it with add()'s default scale of
// 1; giving both would multiply them.
Pictures mushroom(double s) {
  return moved({rect(-18, -10, 36, 60, rgb(0xFFF3E0), 10), polygon({{-60, 0}, {-50, -40}, {-20, -62}, {20, -62}, {50, -40}, {60, 0}}, palette::red),
                ellipse(-28, -28, 10, 10, palette::white), ellipse(15, -45, 9, 9, palette::white), ellipse(35, -15, 8, 8, palette::white)},
               0, 0, s);
}

// Inside this namespace the name hides the mathematical log, so a logarithm needed here must be
// written std::log. The pale ellipse and the ring are the cut end, on the right.
Pictures log() {
  return {rect(-130, -35, 260, 70, kDarkWood, 35), ellipse(120, 0, 30, 35, kWood), ring(120, 0, 16, 18, kDarkWood, 4)};
}

Pictures tent() {
  return {polygon({{-170, 120}, {0, -150}, {170, 120}}, palette::orange), polygon({{-60, 120}, {0, -40}, {60, 120}}, rgb(0x6D3A00)),
          line({{0, -150}, {0, -190}}, kBark, 8), polygon({{0, -190}, {45, -176}, {0, -160}}, palette::red)};
}

Pictures campfire() {
  return {line({{-70, 40}, {70, 10}}, kBark, 22), line({{-70, 10}, {70, 40}}, kBark, 22),
          polygon({{-50, 20}, {-30, -60}, {-10, -20}, {5, -100}, {25, -30}, {40, -70}, {55, 20}}, palette::orange),
          polygon({{-25, 20}, {-10, -30}, {5, -10}, {15, -55}, {30, 20}}, palette::sun)};
}

Pictures windmill() {
  Pictures p = {polygon({{-70, 230}, {70, 230}, {40, -100}, {-40, -100}}, rgb(0xEFEBE9)), polygon({{-55, -95}, {0, -150}, {55, -95}}, kRoof),
                rect(-25, 150, 50, 80, kDarkWood, 20)};
  for (int i = 0; i < 4; ++i) {
    // Starting at 45 degrees and stepping by 90 sets the four sails as an X rather than an upright
    // cross.
    const double a = M_PI / 4 + i * M_PI / 2;
    // Gives the point at distance r from the hub at (0, -120), turned d radians away from the
    // sail's middle line. For the first sail at(230, 0) is (162.6, 42.6). The offset is an angle,
    // so the sail is about 10 to either side near the hub and about 27 at its tip.
    auto at = [&](double r, double d) { return Vec2{tidy(r * std::cos(a + d)), tidy(-120 + r * std::sin(a + d))}; };
    p.push_back(polygon({at(20, -0.5), at(230, -0.12), at(230, 0.12), at(20, 0.5)}, rgb(0xFFF8E1)));
    p.push_back(line({{0, -120}, at(230, 0)}, kDarkWood, 6));
  }
  // The hub goes on last, to cover the place where the four spars meet.
  p.push_back(ellipse(0, -120, 16, 16, kBark));
  return p;
}

// The origin is the middle of the foot. The snow's outer corners lie on the slopes: at 0.76 of the
// height the half-width is 0.5 * 0.24 = 0.12 of w. For w 1000 and h 600 they are at x -120 and
// 120, y -456. Changing one of the two factors alone would push the snow off the rock or pull it
// in from the edge.
Pictures mountain(double w, double h, Colour rock) {
  return {polygon({{-w / 2, 0}, {0, -h}, {w / 2, 0}}, rock),
          polygon({{tidy(-w * 0.12), tidy(-h * 0.76)}, {0, -h}, {tidy(w * 0.12), tidy(-h * 0.76)}, {tidy(w * 0.05), tidy(-h * 0.7)}, {tidy(-w * 0.04), tidy(-h * 0.74)}},
                  palette::white)};
}

// The lighter middle lobe is painted over the two side ones, which makes them look as if they
// curve away behind it.
Pictures pumpkin() {
  return {ellipse(-30, 0, 45, 50, kOrange), ellipse(30, 0, 45, 50, kOrange), ellipse(0, 0, 45, 54, rgb(0xFFA726)),
          rect(-6, -70, 12, 25, kDarkLeaf, 4)};
}

Pictures autumnTree() {
  return {rect(-22, 40, 44, 140, kBark, 8), ellipse(0, -30, 120, 110, rgb(0xEF6C00)), ellipse(-60, 10, 60, 55, rgb(0xD84315)),
          ellipse(60, 10, 60, 55, rgb(0xF9A825))};
}

// The leaf grows from its stem at the origin, which stays put when it turns, so a caller can fix
// the stem to an edge and choose just the direction.
Pictures bigLeaf(double degrees, Colour c) {
  const double a = degrees * M_PI / 180;
  // Turns a point about the stem. As y grows downwards, positive degrees turn clockwise on the
  // stage: at 20 degrees the tip (240, 0) goes to (225.5, 82.1), right and a little down, and at
  // 160 degrees to (-225.5, 82.1), its mirror image.
  auto at = [&](double x, double y) { return Vec2{tidy(x * std::cos(a) - y * std::sin(a)), tidy(x * std::sin(a) + y * std::cos(a))}; };
  return {polygon({at(0, 0), at(60, -50), at(160, -40), at(240, 0), at(160, 40), at(60, 50)}, c), line({at(10, 0), at(230, 0)}, kDarkLeaf, 5)};
}

// A stone arch over the water with a wooden rail, centred on its deck.
Pictures bridge() {
  // One outline goes round the whole stonework: along the deck, down the right side, back over the
  // arch and up the left side. The points must stay in this order, or the outline crosses itself.
  std::vector<Vec2> stone = {{-200, -30}, {200, -30}, {200, 70}, {150, 70}};
  for (int i = 0; i <= 8; ++i) {
    const double a = M_PI * i / 8;
    // Traces the arch from its right foot (120, 70) over (0, -10) to its left foot (-120, 70),
    // leaving 20 of stone below the deck line at -30. As the arch is left out of the polygon, the
    // river painted earlier shows through it.
    stone.push_back({tidy(120 * std::cos(a)), tidy(70 - 80 * std::sin(a))});
  }
  stone.push_back({-150, 70});
  stone.push_back({-200, 70});
  Pictures p = {polygon(stone, kStone), rect(-210, -50, 420, 30, kDarkWood, 8), line({{-200, -110}, {200, -110}}, kBark, 8)};
  // Five posts, at -190, -95, 0, 95 and 190. The step is a whole number, so x reaches 190 exactly
  // and the last post is not lost to rounding.
  for (double x = -190; x <= 190; x += 95) p.push_back(line({{x, -110}, {x, -50}}, kBark, 8));
  return p;
}

Pictures streetLamp() {
  return {rect(-8, -260, 16, 260, palette::ink, 4), rect(-30, -300, 60, 50, rgb(0xFFF59D), 10), rect(-36, -306, 72, 14, palette::ink, 6)};
}

// The foot lies 100 below the origin, so a house added at y 620 stands on a street that begins at
// 720. The flag lit changes just the colour of the glass.
Pictures townHouse(Colour wall, Colour roof, bool lit) {
  const Colour glass = lit ? rgb(0xFFEB3B) : rgb(0xB3E5FC);
  return {rect(-100, -160, 200, 260, wall), polygon({{-120, -150}, {0, -250}, {120, -150}}, roof), rect(-70, -120, 50, 50, glass, 4),
          rect(20, -120, 50, 50, glass, 4), rect(-70, -30, 50, 50, glass, 4), rect(20, -30, 50, 130, kBark, 6)};
}

Pictures bench() {
  return {rect(-120, -60, 240, 22, kDarkWood, 6), rect(-120, -25, 240, 22, kDarkWood, 6), rect(-110, -5, 16, 60, palette::ink, 4),
          rect(94, -5, 16, 60, palette::ink, 4)};
}

Pictures bush(Colour c) { return {ellipse(-50, 0, 60, 45, c), ellipse(40, -10, 70, 55, c), ellipse(0, -40, 55, 45, c)}; }

Pictures carrotRow(double w) {
  Pictures p = {rect(-w / 2, -20, w, 40, rgb(0x795548), 20)};
  // The first carrot is 50 in from the left end and the last at least 30 from the right. A row of
  // 380 gets four, at -140, -50, 40 and 130.
  for (double x = -w / 2 + 50; x <= w / 2 - 30; x += 90) {
    p.push_back(polygon({{tidy(x - 18), -10}, {tidy(x + 18), -10}, {tidy(x), 40}}, kOrange));
    p.push_back(polygon({{tidy(x - 20), -10}, {tidy(x - 8), -60}, {tidy(x), -20}, {tidy(x + 8), -62}, {tidy(x + 20), -10}}, kLeaf));
  }
  return p;
}

Pictures basketOfApples() {
  Pictures p;
  // The apples go in before the basket, whose front then hides what hangs below its rim at -30, so
  // that they seem to lie inside.
  for (double x : {-50.0, 0.0, 50.0}) add(p, apple(), x, -40, 0.6);
  append(p, {polygon({{-100, -30}, {100, -30}, {75, 60}, {-75, 60}}, kWood), line({{-90, 0}, {90, 0}}, kDarkWood, 5),
             line({{-82, 30}, {82, 30}}, kDarkWood, 5)});
  return p;
}

Pictures puddle(double rx) { return {ellipse(0, 0, rx, rx * 0.25, rgb(0x6FA8DC)), ellipse(-rx * 0.2, -rx * 0.04, rx * 0.5, rx * 0.08, rgb(0xB3E5FC))}; }

Pictures rainCloud() {
  const Colour c = rgb(0x90A4AE);
  return {ellipse(-70, 10, 60, 40, c), ellipse(0, -15, 70, 55, c), ellipse(70, 10, 60, 40, c), rect(-110, 10, 220, 40, c, 20)};
}

Pictures openUmbrella(Colour c) {
  return {line({{0, -110}, {0, 60}, {-20, 80}}, palette::ink, 8), polygon({{-130, -60}, {-90, -110}, {0, -135}, {90, -110}, {130, -60}}, c)};
}

Pictures slide() {
  return {line({{-120, 120}, {-120, -120}}, kStone, 12), line({{-60, 120}, {-60, -120}}, kStone, 12),
          line({{-120, 60}, {-60, 60}}, kStone, 8), line({{-120, 0}, {-60, 0}}, kStone, 8), line({{-120, -60}, {-60, -60}}, kStone, 8),
          rect(-130, -130, 80, 20, palette::red, 6), polygon({{-60, -130}, {-40, -130}, {160, 110}, {160, 130}, {130, 130}, {-60, -100}}, palette::sun)};
}

Pictures swing() {
  return {line({{-140, 130}, {-100, -150}, {100, -150}, {140, 130}}, palette::blue, 14), line({{-40, -150}, {-40, 40}}, palette::ink, 4),
          line({{40, -150}, {40, 40}}, palette::ink, 4), rect(-55, 36, 110, 18, palette::red, 6)};
}

Pictures castle() {
  const Colour wall = rgb(0xB0BEC5), dark = rgb(0x78909C);
  Pictures p = {rect(-220, -160, 440, 260, wall), rect(-300, -280, 140, 380, wall), rect(160, -280, 140, 380, wall),
                polygon({{-310, -280}, {-230, -380}, {-150, -280}}, palette::blue), polygon({{150, -280}, {230, -380}, {310, -280}}, palette::blue),
                box(-70, -20, 140, 120, rgb(0x6D4C41), dark, 6, 60), rect(-260, -200, 50, 60, dark, 25), rect(210, -200, 50, 60, dark, 25)};
  // Five battlements, 40 wide with gaps of 40, from -210 to 110, standing on the top of the wall
  // at -160.
  for (double x = -210; x <= 170; x += 80) p.push_back(rect(x, -200, 40, 40, wall));
  // The flags rise from the tips of the two tower roofs, so these x values must follow the middles
  // of the towers.
  for (double x : {-230.0, 230.0}) {
    p.push_back(line({{x, -380}, {x, -440}}, kBark, 5));
    p.push_back(polygon({{x, -440}, {x + 55, -425}, {x, -408}}, palette::red));
  }
  return p;
}

Pictures toysShelf() {
  Pictures p = {rect(-220, 0, 440, 22, kDarkWood, 6), rect(-220, -200, 440, 22, kDarkWood, 6)};
  add(p, ball(palette::red), -140, -50, 0.6);
  // The first two blocks stand on the lower board at y 0. The third, from x 5 to 85, rests across
  // both of them: its foot is at -90, which is their top.
  append(p, {box(-40, -90, 80, 90, palette::blue, palette::ink, 4, 8), box(50, -90, 80, 90, palette::sun, palette::ink, 4, 8),
             box(5, -180, 80, 90, palette::green, palette::ink, 4, 8)});
  add(p, {star(0, 0, 40, 18, 5, palette::purple)}, 150, -250);
  return p;
}

// The view comes first, and the frame and the bars after it, so that the sun and the cloud stay
// behind the window.
Pictures frameWindow() {
  return {rect(-170, -130, 340, 260, rgb(0xBDE5FF)), ellipse(60, -50, 40, 40, kGold), ellipse(-60, 40, 70, 28, palette::white),
          frameRect(-170, -130, 340, 260, palette::white, 16), line({{0, -130}, {0, 130}}, palette::white, 12),
          line({{-170, 0}, {170, 0}}, palette::white, 12)};
}

}  // namespace

// The crescent is a full disc with a second one painted over it in the colour of the night sky.
// That colour has to equal the sky of Place::Night in lookOf(), or the covering disc becomes
// visible.
Pictures moon() {
  return {ellipse(0, 0, 80, 80, rgb(0xFFF59D)), ellipse(-38, -18, 62, 62, rgb(0x1A237E)), ellipse(30, 25, 9, 9, rgb(0xFFE082))};
}

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. Its rows carry no place name: they must stand in the order of the Place enumeration, one
// for each value. What a row asks the child to find has to be something that scenery() draws
// there.
const PlaceLook& lookOf(Place place) {
  // Where the animals stand: on the grass by default, on or in the water
  // where the place has it there.
  static const PlaceLook looks[] = {
      {rgb(0xCDEBFF), Light::Sun, true, 790, "The sun is shining on the pond.", "at the pond", "Can you see the water lilies and the reeds?"},
      {rgb(0xCDEBFF), Light::Sun, true, 640, "The sun is shining in the park.", "in the park", "Can you see the bench and the lamp?"},
      {rgb(0xCDEBFF), Light::Sun, true, 800, "The sun is shining on the garden.", "in the garden", "Can you see the carrots?"},
      {rgb(0xCDEBFF), Light::Sun, true, 800, "The sun is shining on the farm.", "on the farm", "Can you see the red barn and the fence?"},
      {rgb(0x9FB8D8), Light::Sun, true, 800, "It is snowing. Look at the snowman!", "on a snowy day", "Can you see the house?"},
      {rgb(0xC8E6C9), Light::Sun, false, 800, "It is warm in the jungle.", "in the jungle", "Can you see the big green leaves?"},
      {rgb(0xCDEBFF), Light::Sun, true, 800, "The sun is shining on the field.", "in the field", "Can you see the hay and the tractor?"},
      {rgb(0xCDEBFF), Light::Sun, true, 800, "The sun is shining on the town.", "in the town", "Can you see the houses and the road?"},
      {rgb(0xB9E3C6), Light::Sun, false, 800, "The sun is shining in the forest.", "in the forest", "Can you see the mushrooms?"},
      {rgb(0xCDEBFF), Light::Sun, true, 790, "The sun is shining on the sea.", "by the sea", "Can you see the lighthouse and the boat?"},
      {rgb(0xCDEBFF), Light::Sun, true, 650, "The sun is shining on the beach.", "at the beach", "Can you see the sandcastle and the umbrella?"},
      {rgb(0xCDEBFF), Light::Sun, true, 800, "The sun is shining on the orchard.", "in the orchard", "Can you see the basket of apples?"},
      {rgb(0xB0BEC5), Light::None, false, 800, "It is raining.", "in the rain", "Can you see the puddles and the umbrella?"},
      {rgb(0x1A237E), Light::Moon, false, 800, "It is night. The moon is shining.", "at night", "Can you see the stars?"},
      {rgb(0xFFE0B2), Light::None, false, 800, "We are in the playroom.", "in the playroom", "Can you see the toys on the shelf?"},
      {rgb(0xFFE9C4), Light::Sun, true, 800, "It is autumn. The leaves are orange.", "in autumn", "Can you see the pumpkins?"},
      {rgb(0xCDEBFF), Light::Sun, true, 560, "The sun is shining on the mountains.", "in the mountains", "Can you see the snow on the mountains?"},
      {rgb(0xCDEBFF), Light::Sun, true, 790, "The sun is shining on the river.", "by the river", "Can you see the bridge?"},
      {rgb(0xFFD7A8), Light::Sun, false, 800, "We are camping in the woods.", "at the camp", "Can you see the tent and the fire?"},
      {rgb(0xCDEBFF), Light::Sun, true, 800, "The sun is shining on the hill.", "by the windmill", "Can you see the windmill?"},
      {rgb(0x4FA3D9), Light::None, false, 600, "We are under the sea.", "under the sea", "Can you see the seaweed and the shells?"},
      {rgb(0xCDEBFF), Light::Sun, true, 800, "The sun is shining on the meadow.", "on the meadow", "Can you see the house?"},
      {rgb(0xCDEBFF), Light::Sun, true, 800, "The sun is shining on the playground.", "at the playground", "Can you see the slide and the swing?"},
      {rgb(0xCDEBFF), Light::Sun, true, 790, "Here is a castle with water all round it.", "at the castle", "Can you see the flags on the towers?"},
  };
  // The enumeration's value is the row number: Place::Rain is 12 and takes the thirteenth row. A
  // place added or moved in the enumeration needs the same change in the table, or the later
  // places get their neighbour's sky and sentences.
  return looks[static_cast<int>(place)];
}

// Every case first sets p to its ground, which replaces the empty list, and then adds to it from
// back to front. A value with no case of its own would return an empty list. Nothing here is
// random, so the same place and colour give the same picture.
Pictures scenery(Place place, Colour flowers) {
  Pictures p;
  switch (place) {
    case Place::Pond:
      p = hills(kFarGrass, kGrass);
      add(p, tree(false), 260, 560, 1.1);
      // The darker ellipse reaches past the lighter one laid on it, which leaves a rim of about 60
      // at the sides as the pond's edge.
      p.push_back(onStage(ellipse(960, 800, 700, 120, kWater)));
      p.push_back(ellipse(960, 805, 640, 95, kLightWater));
      for (Vec2 at : {Vec2{420, 800}, Vec2{1500, 810}, Vec2{1320, 760}}) add(p, lilyPad(60), at.x, at.y);
      add(p, reeds(), 270, 800);
      add(p, reeds(), 1680, 790, 1.1);
      break;
    case Place::Park:
      p = hills(rgb(0x9CCC65), rgb(0xAED581));
      // The path narrows from 520 at the front to 200 at y 720, which makes it seem to lead away.
      p.push_back(polygon({{700, 1000}, {1220, 1000}, {1060, 720}, {860, 720}}, rgb(0xE0C9A6)));
      add(p, tree(false), 260, 560, 1.2);
      add(p, bush(kDarkLeaf), 520, 760);
      add(p, bush(kLeaf), 1400, 760);
      add(p, bench(), 1640, 820);
      add(p, streetLamp(), 1840, 840);
      break;
    case Place::VegetableGarden:
      p = hills(kFarGrass, kGrass);
      add(p, fence(0, kStageW, 700, palette::white), 0, 0);
      // Two beds on either side, reaching from 60 to 440 and from 1480 to 1860, leave the middle
      // open.
      for (double y : {790.0, 880.0}) {
        add(p, carrotRow(380), 250, y);
        add(p, carrotRow(380), 1670, y);
      }
      add(p, tree(false), 1780, 560, 0.9);
      break;
    case Place::Farm:
      p = hills(kFarGrass, kGrass);
      add(p, barn(), 1560, 580);
      add(p, fence(0, 560, 760, palette::white), 0, 0);
      add(p, hayBale(), 300, 830);
      add(p, tree(false), 260, 540, 0.9);
      break;
    // The braces are needed for the two constants: without them the later case labels would jump
    // past their initialisation, which C++ does not allow.
    case Place::Snow: {
      const Colour near = rgb(0xE6F0FA), far = rgb(0xDDEBF7);
      p = hills(far, near);
      add(p, house(), 1560, 600);
      add(p, pine(true), 260, 560, 1.2);
      add(p, pine(true), 1780, 600, 0.9);
      break;
    }
    case Place::Jungle:
      p = {rect(0, 720, kStageW, kStageH - 720, rgb(0x558B2F))};
      // Four leaves grow in from the sides: those at x 0 point right at 20 degrees, those at 1920
      // point left at 160. The upper one on each side, above y 400, is the darker.
      for (Vec2 at : {Vec2{0, 300}, Vec2{0, 500}, Vec2{1920, 260}, Vec2{1920, 480}})
        add(p, bigLeaf(at.x > 0 ? 160 : 20, at.y < 400 ? kDarkLeaf : kLeaf), at.x, at.y, 1.4);
      add(p, bigLeaf(100, kDarkLeaf), 760, 150, 1.1);
      add(p, bigLeaf(75, kLeaf), 1180, 150, 1.1);
      add(p, bush(rgb(0x33691E)), 1720, 740, 1.3);
      for (Vec2 at : {Vec2{1640, 690}, Vec2{1790, 700}}) add(p, flower(rgb(0xE91E63)), at.x, at.y, 0.8);
      add(p, tree(false), 260, 560, 1.2);
      // This leaf and the next point upwards and away from each other, as -40 and 220 degrees
      // mirror one another.
      add(p, bigLeaf(-40, rgb(0x66BB6A)), 1500, 840, 1.1);
      add(p, bigLeaf(220, rgb(0x66BB6A)), 420, 860, 1.1);
      break;
    case Place::Field:
      p = hills(rgb(0xC0CA33), rgb(0xF3D97A));
      for (double y : {770.0, 840.0, 910.0}) p.push_back(rect(0, y - 3, kStageW, 6, rgb(0xD4B24C)));
      add(p, hayBale(), 260, 720, 1.3);
      add(p, hayBale(), 470, 760);
      add(p, tractor(), 1600, 700);
      break;
    case Place::Town:
      p = {rect(0, 720, kStageW, kStageH - 720, rgb(0xBDBDBD))};
      // The position picks the look: walls are orange on the left and purple on the right, and the
      // two outermost houses get the red roof, the two inner ones the brown.
      for (Vec2 at : {Vec2{150, 620}, Vec2{420, 620}, Vec2{1500, 620}, Vec2{1770, 620}})
        add(p, townHouse(at.x < 900 ? rgb(0xFFCC80) : rgb(0xCE93D8), at.x < 300 || at.x > 1700 ? kRoof : rgb(0x5D4037), false), at.x, at.y);
      p.push_back(rect(0, 880, kStageW, 120, rgb(0x616161)));
      // Dashes of 120 with gaps of 120, along the middle of the road.
      for (double x = 40; x < kStageW; x += 240) p.push_back(rect(x, 930, 120, 16, palette::white, 6));
      add(p, streetLamp(), 960, 720, 0.9);
      break;
    case Place::Forest:
      p = hills(rgb(0x558B2F), rgb(0x7CB342));
      // The two pines at y 430 are drawn at 0.8 and the rest at 1.3, so the higher ones look
      // farther off.
      for (Vec2 at : {Vec2{150, 520}, Vec2{420, 470}, Vec2{1500, 470}, Vec2{1770, 520}, Vec2{640, 430}, Vec2{1280, 430}})
        add(p, pine(false), at.x, at.y, at.y < 450 ? 0.8 : 1.3);
      add(p, tree(false), 270, 600, 1.1);
      add(p, tree(false), 1650, 600, 1.1);
      for (Vec2 at : {Vec2{470, 820}, Vec2{560, 850}, Vec2{1440, 830}}) add(p, mushroom(at.x < 500 ? 1.2 : 0.9), at.x, at.y);
      add(p, log(), 1700, 850);
      break;
    case Place::Seaside:
      p = {rect(0, 560, kStageW, kStageH - 560, kDeepWater), rect(0, 560, kStageW, 40, kWater)};
      // The test x + 80 <= kStageW lets in a wave only if its full width of 80 fits, so none is
      // cut at the right edge. The other rows of waves below use the same test.
      for (double y : {660.0, 760.0, 860.0})
        for (double x = 80; x + 80 <= kStageW; x += 260) p.push_back(line({{x, y}, {x + 40, y - 14}, {x + 80, y}}, kLightWater, 6));
      add(p, lighthouse(), 1680, 520);
      // The rock follows the lighthouse on purpose: the tower's foot is at 720 and the rock begins
      // near 700, so it hides the straight bottom edge.
      p.push_back(onStage(ellipse(1700, 760, 300, 60, kStone)));
      add(p, boat(palette::red), 330, 600);
      break;
    case Place::Beach:
      // The sand's ellipse overlaps the water and gives a curved shore, highest at y 710 in the
      // middle of the stage.
      p = {rect(0, 480, kStageW, 300, kWater), rect(0, 480, kStageW, 30, kLightWater), onStage(ellipse(960, 900, 1200, 190, kSand)),
           rect(0, 860, kStageW, 220, kSand)};
      for (double x = 100; x + 80 <= kStageW; x += 300) p.push_back(line({{x, 560}, {x + 40, 546}, {x + 80, 560}}, kLightWater, 6));
      add(p, umbrella(), 300, 700);
      add(p, sandcastle(), 1640, 790);
      add(p, shell(rgb(0xF48FB1)), 560, 840);
      // add() takes a list, so the single star is wrapped in braces. It is drawn about (0, 0) and
      // then moved, like the other props.
      add(p, {star(0, 0, 40, 18, 5, kOrange)}, 1360, 860);
      break;
    case Place::Orchard:
      p = hills(kFarGrass, kGrass);
      for (double x : {140.0, 1700.0}) add(p, tree(true), x, 560, 1.1);
      add(p, fence(0, kStageW, 720, kWood), 0, 0);
      add(p, basketOfApples(), 360, 820);
      break;
    case Place::Rain:
      p = hills(rgb(0x8D9F7C), rgb(0x9CAF88));
      for (Vec2 at : {Vec2{300, 240}, Vec2{800, 200}, Vec2{1300, 230}, Vec2{1750, 260}}) add(p, rainCloud(), at.x, at.y, 1.2);
      for (int i = 0; i < 36; ++i) {
        // Multiplying by i and taking the remainder scatters the drops without a random generator.
        // Drop 11 gets x = 40 + 1903 % 1880 = 63 and y = 330 + 1067 % 380 = 637. The remainders
        // keep x within 40 to 1919 and y within 330 to 709.
        const double x = 40 + (i * 173) % 1880, y = 330 + (i * 97) % 380;
        p.push_back(line({{x, y}, {x - 12, y + 40}}, rgb(0x4FC3F7), 5));
      }
      for (Vec2 at : {Vec2{230, 860}, Vec2{1560, 900}, Vec2{960, 930}}) add(p, puddle(at.x == 960 ? 300 : 150), at.x, at.y);
      add(p, openUmbrella(palette::red), 1720, 740);
      break;
    case Place::Night:
      p = hills(rgb(0x283593), rgb(0x303F9F));
      // Scattered like the raindrops: star 7 is at (217, 371). The houses are added afterwards, so
      // they cover the stars behind them.
      for (int i = 0; i < 14; ++i) p.push_back(star(80 + (i * 271) % 1760, 180 + (i * 113) % 300, 16, 7, 5, rgb(0xFFF59D)));
      add(p, townHouse(rgb(0x5C6BC0), rgb(0x283593), true), 260, 640);
      add(p, townHouse(rgb(0x7986CB), rgb(0x1A237E), true), 1680, 640);
      break;
    case Place::Playroom:
      p = {rect(0, 720, kStageW, kStageH - 720, rgb(0xBC8A5F))};
      for (double x = 160; x < kStageW; x += 160) p.push_back(rect(x - 2, 720, 4, kStageH - 720, rgb(0xA47449)));
      append(p, {onStage(ellipse(960, 830, 620, 110, rgb(0x81C784))), ellipse(960, 830, 540, 85, rgb(0xA5D6A7))});
      add(p, frameWindow(), 330, 360);
      add(p, toysShelf(), 1640, 470);
      break;
    case Place::Autumn:
      p = hills(rgb(0xC5A14E), rgb(0xD4B56A));
      add(p, autumnTree(), 260, 560, 1.2);
      add(p, autumnTree(), 1760, 600, 0.9);
      // The fallen leaves keep to y 760 to 899, on the ground, and odd and even ones take
      // different colours.
      for (int i = 0; i < 16; ++i)
        p.push_back(ellipse(60 + (i * 233) % 1800, 760 + (i * 53) % 140, 16, 9, i % 2 ? rgb(0xEF6C00) : rgb(0xD84315)));
      for (Vec2 at : {Vec2{460, 820}, Vec2{1460, 810}, Vec2{1600, 860}}) add(p, pumpkin(), at.x, at.y, at.x > 1550 ? 0.8 : 1.0);
      break;
    case Place::Mountains:
      p = {rect(0, 700, kStageW, kStageH - 700, kGrass)};
      add(p, mountain(840, 520, rgb(0x90A4AE)), 420, 720);
      add(p, mountain(1000, 600, rgb(0x78909C)), 1100, 720);
      add(p, mountain(520, 420, rgb(0x90A4AE)), 1660, 720);
      // Laid over the mountains, whose feet are at 720, so that they rise from behind a rounded
      // meadow and not from a straight line.
      p.push_back(onStage(ellipse(960, 740, 1100, 80, kGrass)));
      for (double x : {200.0, 380.0, 1600.0, 1780.0}) add(p, pine(false), x, 780, 0.7);
      break;
    case Place::River:
      p = hills(kFarGrass, kGrass);
      // The first four points follow the far bank from left to right, the last four the near bank
      // back again. A point added to one bank must keep that direction.
      p.push_back(polygon({{0, 740}, {700, 720}, {1300, 760}, {kStageW, 730}, {kStageW, 880}, {1300, 900}, {700, 870}, {0, 890}}, kWater));
      for (double x = 200; x + 80 <= kStageW; x += 340) p.push_back(line({{x, 810}, {x + 40, 796}, {x + 80, 810}}, kLightWater, 6));
      add(p, bridge(), 1640, 760);
      add(p, tree(false), 260, 560, 1.1);
      add(p, reeds(), 520, 760);
      break;
    case Place::Camp:
      p = hills(rgb(0x689F38), rgb(0x8BC34A));
      for (Vec2 at : {Vec2{140, 560}, Vec2{1780, 560}, Vec2{340, 520}}) add(p, pine(false), at.x, at.y, 1.2);
      add(p, tent(), 1550, 720);
      add(p, campfire(), 420, 830);
      break;
    case Place::Windmill:
      p = hills(kFarGrass, kGrass);
      p.push_back(onStage(ellipse(1600, 720, 420, 200, kFarGrass)));
      add(p, windmill(), 1600, 500);
      add(p, tree(false), 260, 560, 1.2);
      for (double x : {460.0, 1380.0}) add(p, flower(palette::sun), x, 880, 0.9);
      break;
    case Place::UnderTheSea:
      p = {rect(0, 800, kStageW, kStageH - 800, kSand), onStage(ellipse(960, 810, 1100, 60, kSand))};
      // The plants are rooted at 850, within the sand that begins at 800, and the two on the left
      // are the taller.
      for (double x : {140.0, 260.0, 1680.0, 1800.0}) add(p, seaweed(x < 1000 ? 360 : 300), x, 850);
      for (int i = 0; i < 8; ++i) p.push_back(ring(200 + i * 210, 220 + (i * 67) % 200, 16, 16, rgb(0xE1F5FE), 5));
      add(p, shell(rgb(0xF48FB1)), 480, 860);
      add(p, shell(rgb(0xFFCC80)), 1440, 870);
      add(p, {star(0, 0, 46, 20, 5, kOrange)}, 640, 900);
      break;
    case Place::Meadow:
      p = hills(kFarGrass, kGrass);
      add(p, house(), 1560, 600);
      add(p, tree(false), 260, 560, 1.2);
      add(p, tree(false), 1780, 600, 0.9);
      for (double x : {150.0, 520.0, 1350.0, 1700.0}) add(p, flower(flowers), x, 900, 0.9);
      break;
    case Place::Playground:
      p = hills(kFarGrass, kGrass);
      // The sand pit is laid before the slide, whose feet reach 830 and so stand in it.
      p.push_back(rect(1380, 820, 480, 100, kSand, 20));
      add(p, tree(false), 260, 560, 1.2);
      add(p, slide(), 1560, 700);
      add(p, swing(), 560, 720);
      break;
    case Place::Castle:
      p = hills(kFarGrass, kGrass);
      add(p, castle(), 960, 650, 0.9);
      // The moat must follow the castle: at scale 0.9 the walls end at 650 + 90 = 740, and the
      // water from 730 covers their bottom edge.
      p.push_back(rect(0, 730, kStageW, 130, kWater));
      for (double x = 100; x + 80 <= kStageW; x += 300) p.push_back(line({{x, 800}, {x + 40, 786}, {x + 80, 800}}, kLightWater, 6));
      break;
  }
  return p;
}

}  // namespace gen::art
