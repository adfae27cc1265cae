// The boards of the selection screens. Items a child joins, clicks in
// order, chooses or swaps are cards well over a finger's width, each with
// a picture read at a glance: dots against numerals, or a kind's shape
// against its outline. Lines end at the middle of each card's inner edge,
// where the cards are registered; nothing is drawn there, since a dot would
// look like a handle to drag a line from, and a line is made by two
// presses, one on each card. The dots and cells of the
// click-order screens are registered at their centres. Clips that the
// rules send to other frames rest on frame 1 with a stop.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "frame.h"
#include "kind_art.h"
#include "pen_art.h"
#include "scene_art.h"
#include "screens.h"
#include "tables/line_members.h"

namespace gen {

using namespace art;
using pelmora::LineMember;

namespace {

std::string nameOf(char prefix, int k) { return prefix + std::to_string(k); }

double tidy(double v) { return std::round(v * 10) / 10; }

Colour cardColour(int k) {
  static const Colour colours[] = {palette::red, palette::blue, palette::green, palette::orange, palette::purple, rgb(0x00897B)};
  return colours[(k - 1) % 6];
}

// The box round everything the pictures draw.
struct Box {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  double w() const { return x1 - x0; }
  double h() const { return y1 - y0; }
};

Box boxOf(const Pictures& ps) {
  Box b;
  auto add = [&](double x, double y) {
    b.x0 = std::min(b.x0, x);
    b.y0 = std::min(b.y0, y);
    b.x1 = std::max(b.x1, x);
    b.y1 = std::max(b.y1, y);
  };
  for (const auto& p : ps) {
    if (p.kind == PictureKind::Polygon || p.kind == PictureKind::Polyline) {
      for (const auto& pt : p.points) add(pt.x, pt.y);
    } else {
      add(p.x, p.y);
      add(p.x + p.w, p.y + p.h);
    }
  }
  return b;
}

// The pictures scaled to fit w by h (never enlarged past `most`) and centred on (cx, cy).
Pictures fit(const Pictures& ps, double cx, double cy, double w, double h, double most = 1) {
  Box b = boxOf(ps);
  double s = std::min({most, w / std::max(1.0, b.w()), h / std::max(1.0, b.h())});
  Pictures centred = moved(ps, -(b.x0 + b.x1) / 2, -(b.y0 + b.y1) / 2);
  return moved(centred, cx, cy, s);
}

// --- line matching ---------------------------------------------------------------

enum class Theme {
  DotsToNumerals,   // k dots on the left, the numeral k on the right
  NumeralsToDots,
  Shapes,           // a kind's shape on the left, its outline on the right
};

// What a line board's file shows, beside its row of the logic's table.
struct LineBoard {
  int run;
  const char* screen;
  int left, right;   // items a1.., b1..
  Theme theme;
  // Boards of one theme differ by it: the things counted (dots, squares or
  // stars) or which kinds' shapes are matched (kinds 1.., 5.., 9..).
  int variant = 0;
};

// run, screen, left items, right items, what they show, its variant
const LineBoard kLineBoards[] = {
    {4, "game1", 4, 4, Theme::DotsToNumerals},
    {6, "baobao", 4, 4, Theme::Shapes},
    {6, "game2", 2, 2, Theme::NumeralsToDots, 1},
    {6, "game3", 4, 4, Theme::Shapes, 1},
    {10, "game1", 4, 4, Theme::DotsToNumerals, 1},
    {10, "game2", 5, 6, Theme::DotsToNumerals},
    {14, "game1", 3, 3, Theme::Shapes},
    {14, "game2", 3, 3, Theme::DotsToNumerals, 2},
    {15, "game2", 3, 3, Theme::Shapes, 1},
    {17, "game2", 4, 4, Theme::NumeralsToDots, 2},
    {20, "baobao", 4, 4, Theme::Shapes, 2},
    {21, "game2", 4, 4, Theme::DotsToNumerals, 2},
    {24, "game3", 3, 3, Theme::Shapes, 2},
};

// Which row of the column item k stands in, so that no item faces its partner.
std::vector<int> rowsOf(int n, bool right) {
  static const std::vector<std::vector<int>> leftRows = {{}, {0}, {0, 1}, {1, 0, 2}, {0, 2, 1, 3}, {1, 3, 0, 4, 2}};
  static const std::vector<std::vector<int>> rightRows = {{}, {0}, {1, 0}, {2, 1, 0}, {3, 0, 2, 1}, {4, 0, 3, 1, 2}, {2, 5, 0, 4, 1, 3}};
  return right ? rightRows.at(static_cast<size_t>(n)) : leftRows.at(static_cast<size_t>(n));
}

// Counted things take the colour of their count; numerals are all of one colour, so that colour gives no answer away.
Pictures dotsIcon(int k, int look) { return look == 0 ? dots(k, cardColour(k)) : group(k, cardColour(k), look); }
Pictures numeralIcon(int k) { return numeral(k, palette::blue); }

// A card of w by h with a picture, registered at the middle of its inner
// edge, where the line ends.
Pictures joinCard(const Pictures& icon, Colour edge, double w, double h, bool edgeOnRight) {
  double x = edgeOnRight ? -w : 0;
  Pictures p = {rect(x + 6, -h / 2 + 8, w, h, palette::shadow, 24), box(x, -h / 2, w, h, palette::white, edge, 8, 24)};
  append(p, fit(icon, x + w / 2, 0, w - 40, h - 26));
  return p;
}

// The same card for a set that stands in a row: registered at the middle of
// its lower edge (the upper set) or of its upper edge (the lower set).
Pictures acrossCard(const Pictures& icon, Colour edge, double w, double h, bool edgeBelow) {
  const double y = edgeBelow ? -h : 0;
  Pictures p = {rect(-w / 2 + 6, y + 8, w, h, palette::shadow, 24), box(-w / 2, y, w, h, palette::white, edge, 8, 24)};
  append(p, fit(icon, 0, y + h / 2, w - 40, h - 40));
  return p;
}

void lineBoard(ScreenBuilder& b, const LineBoard& L) {
  const int rows = std::max(L.left, L.right);
  const double pitch = std::min(175.0, (at::boardBottom - at::boardTop) / rows);
  const double h = std::min(150.0, pitch - 18), w = 300;
  const double top = (at::boardTop + at::boardBottom) / 2 - pitch * (rows - 1) / 2;
  const int kindFrom = 4 * L.variant;
  auto iconOf = [&](int k, bool right) {
    switch (L.theme) {
      case Theme::DotsToNumerals: return right ? numeralIcon(k) : dotsIcon(k, L.variant);
      case Theme::NumeralsToDots: return right ? dotsIcon(k, L.variant) : numeralIcon(k);
      case Theme::Shapes: {
        const int kind = kindFrom + k;
        return right ? Pictures{kindShape(kind, 0, 0, 150, kindColour(kind, 0.18), kindColour(kind), 8)}
                     : Pictures{kindShape(kind, 0, 0, 150, kindColour(kind), palette::ink, 5)};
      }
    }
    return Pictures{};
  };
  auto edgeOf = [&](int k, bool right) {
    if (L.theme == Theme::Shapes) return kindColour(kindFrom + k);
    bool numerals = right == (L.theme == Theme::DotsToNumerals);
    return numerals ? palette::blue : cardColour(k);
  };
  if (rows > 5) {
    // Six to a column would crowd the cards: the two sets stand in two rows
    // instead, one above the other, and the lines run across the middle.
    const double across = std::min(300.0, 1720.0 / rows), cw = across - 50, ch = 190;
    auto row = [&](char prefix, int n, bool right, double y) {
      std::vector<int> order = rowsOf(n, right);
      for (int& r : order) r = (r + L.variant) % n;
      const double first = 960 - across * (n - 1) / 2;
      for (int k = 1; k <= n; ++k) {
        std::string sym = std::string(right ? "right" : "left") + std::to_string(k);
        still(b, sym, acrossCard(iconOf(k, right), edgeOf(k, right), cw, ch, !right));
        b.put(nameOf(prefix, k), sym, tidy(first + across * order[static_cast<size_t>(k - 1)]), y);
      }
    };
    row('a', L.left, false, at::boardTop + 30 + ch);
    row('b', L.right, true, at::boardBottom - 30 - ch);
    return;
  }
  auto column = [&](char prefix, int n, bool right, double x) {
    // Each variant turns the order round, so that boards of one theme place their colours apart.
    std::vector<int> order = rowsOf(n, right);
    for (int& r : order) r = (r + L.variant) % n;
    for (int k = 1; k <= n; ++k) {
      std::string sym = std::string(right ? "right" : "left") + std::to_string(k);
      still(b, sym, joinCard(iconOf(k, right), edgeOf(k, right), w, h, !right));
      b.put(nameOf(prefix, k), sym, x, tidy(top + pitch * order[static_cast<size_t>(k - 1)]));
    }
  };
  column('a', L.left, false, 760);
  column('b', L.right, true, 1160);
}

// --- line matching by frames and alpha -------------------------------------------------

// Two apples and one apple on the left; the numerals on the right. Frame 2 is the picked look.
void frameLineBoard(ScreenBuilder& b) {
  const double w = 320, h = 200;
  auto apples = [](int k) {
    Pictures p;
    for (int i = 0; i < k; ++i) append(p, moved(apple(), (i - (k - 1) / 2.0) * 130, 0));
    return p;
  };
  auto twoFrames = [&](const std::string& sym, const Pictures& icon, Colour edge, bool edgeOnRight) {
    Pictures rest = joinCard(icon, edge, w, h, edgeOnRight);
    double x = edgeOnRight ? -w : 0;
    Pictures picked = {rect(x - 16, -h / 2 - 16, w + 32, h + 32, rgb(0xFFF59D), 34)};
    append(picked, rest);
    picked.push_back(frameRect(x - 10, -h / 2 - 10, w + 20, h + 20, rgb(0xFF8F00), 10, 30));
    b.symbol(sym, {frame(rest, "", stop()), frame(picked, "", stop())});
  };
  for (int k = 1; k <= 2; ++k) {
    twoFrames(nameOf('l', k), apples(k), cardColour(k), true);
    twoFrames(nameOf('r', k), numeralIcon(k), palette::blue, false);
  }
  b.put("a1", "l1", 760, 620);
  b.put("a2", "l2", 760, 380);
  b.put("b1", "r1", 1160, 380);
  b.put("b2", "r2", 1160, 620);
}

// --- click order -----------------------------------------------------------------------

// Numbered dots a1.. at the given places, registered at their centres.
void numberedDots(ScreenBuilder& b, const std::vector<Vec2>& at, double radius, double fontSize) {
  for (size_t i = 0; i < at.size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    std::string sym = nameOf('d', k);
    const Legible l = legibleOn(cardColour(k));
    still(b, sym, {disc(0, 0, radius, radius, l.fill, palette::white, 6),
                   text(std::to_string(k), -radius, -radius, 2 * radius, 2 * radius, fontSize, l.text, true)});
    b.put(nameOf('a', k), sym, at[i].x, at[i].y);
  }
}

// Twenty numbered dots on the corners of a ten-pointed star: 20 at the top,
// going round clockwise down to 1, so that joining them from 20 down draws the star.
void dotsBoard(ScreenBuilder& b) {
  const double cx = 960, cy = 515;
  std::vector<Vec2> corners;
  for (int k = 20; k >= 1; --k) {
    int i = 20 - k;
    double a = (-90 + i * 18) * M_PI / 180;
    double r = i % 2 == 0 ? 320 : 190;
    corners.push_back({tidy(cx + r * std::cos(a)), tidy(cy + r * std::sin(a))});
  }
  b.draw(outline(corners, rgb(0xFFF59D, 0.5), rgb(0xFFFFFF, 0.8), 4));
  numberedDots(b, std::vector<Vec2>(corners.rbegin(), corners.rend()), 44, 46);
}

// Twenty dots round a fish: 20 at its nose, then over its back, round the
// tail and under its belly down to 1, so that joining them from 20 down and
// back to 20 draws the whole fish. A red pen waits on its tray for a child
// who likes to hold one.
void fishDotsBoard(ScreenBuilder& b) {
  const double cx = 860, cy = 515, rx = 360, ry = 245;
  std::vector<Vec2> way = {{480, cy}};   // dot 20 first
  auto body = [&](double degrees) {
    double a = degrees * M_PI / 180;
    return Vec2{tidy(cx + rx * std::cos(a)), tidy(cy - ry * std::sin(a))};
  };
  for (int t = 160; t >= 20; t -= 20) way.push_back(body(t));
  for (Vec2 tail : {Vec2{1450, 320}, Vec2{1340, cy}, Vec2{1450, 710}}) way.push_back(tail);
  for (int t = -20; t >= -160; t -= 20) way.push_back(body(t));
  b.draw(outline(way, rgb(0x81D4FA, 0.45), rgb(0xFFFFFF, 0.8), 4));
  b.draw(disc(630, 465, 22, 22, palette::white, palette::ink, 5));
  b.draw(disc(636, 465, 9, 9, palette::ink, palette::ink, 1));
  numberedDots(b, std::vector<Vec2>(way.rbegin(), way.rend()), 40, 42);

  redPenOnTray(b, 9, "game1");
}

// A pond of lily pads in eight columns a..h and five rows (four in g and h).
// Ten pads carry the stepping stones 1 to 10 of the frog's way; the frog
// waits at the start and hops when the way is right.
void frogBoard(ScreenBuilder& b) {
  b.draw(rect(220, 175, 1500, 690, rgb(0x4FC3F7, 0.55), 60));
  const std::vector<std::string> way = {"a1", "b2", "c3", "d3", "e4", "f3", "g2", "h2", "g3", "h4"};
  Pictures pad = {ellipse(0, 0, 78, 58, rgb(0x66BB6A)), polygon({{0, 0}, {70, -24}, {70, 24}}, rgb(0x4FC3F7)),
                  ring(0, 0, 78, 58, rgb(0x2E7D32), 5)};
  still(b, "pad", pad);
  const std::string cols = "abcdefgh";
  for (size_t c = 0; c < cols.size(); ++c) {
    int rows = c < 6 ? 5 : 4;
    for (int r = 1; r <= rows; ++r) {
      std::string name = cols[c] + std::to_string(r);
      std::string sym = "pad";
      for (size_t s = 0; s < way.size(); ++s)
        if (way[s] == name) {
          sym = "stone" + std::to_string(s + 1);
          Pictures stone = pad;
          stone.push_back(disc(0, 0, 40, 40, palette::white, rgb(0x2E7D32), 4));
          stone.push_back(text(std::to_string(s + 1), -40, -40, 80, 80, 46, palette::ink, true));
          still(b, sym, stone);
        }
      // The two short columns stand in the middle of the pond's height, so that no row ends short.
      b.put(name, sym, 330 + 185.0 * static_cast<double>(c), 250 + 140.0 * (r - 1) + (rows < 5 ? 70 : 0));
    }
  }
  animation(b, "frog_hop", animal(Animal::Frog), Motion::Hop, 40);
  b.put("qingwa", "frog_hop", 120, 520, 0.8);
}

// 35 cards in seven columns; fifteen carry the numerals 1 to 15, which the
// child clicks in order and which vanish; the others carry a small flower.
void vanishingBoard(ScreenBuilder& b) {
  const std::vector<std::string> order = {"a1", "c1", "b1", "c2", "b2", "b3", "a2", "b6", "a5", "a4", "b8", "a7", "c10", "b11", "c12"};
  std::vector<std::string> names;
  for (int k = 1; k <= 9; ++k) names.push_back(nameOf('a', k));
  for (int k = 1; k <= 14; ++k) names.push_back(nameOf('b', k));
  for (int k = 1; k <= 12; ++k) names.push_back(nameOf('c', k));
  Pictures plain = {box(-65, -60, 130, 120, palette::white, palette::grey, 6, 20)};
  append(plain, moved(flower(rgb(0xF48FB1)), 0, -22, 0.55));
  still(b, "card_flower", plain);
  for (size_t i = 0; i < names.size(); ++i) {
    std::string sym = "card_flower";
    for (size_t s = 0; s < order.size(); ++s)
      if (order[s] == names[i]) {
        sym = "card" + std::to_string(s + 1);
        still(b, sym, {box(-65, -60, 130, 120, palette::white, cardColour(static_cast<int>(s) + 1), 6, 20),
                       // The card shows at 0.6 (below): only a numeral near black still reads on it then.
                       text(std::to_string(s + 1), -65, -55, 130, 110, 70, darkenedAgainst(cardColour(static_cast<int>(s) + 1), palette::white, 19), true)});
      }
    size_t cell = (i * 11) % names.size();
    Placement& p = b.put(names[i], sym, 480 + 160.0 * static_cast<double>(cell % 7), 250 + 140.0 * static_cast<double>(cell / 7));
    // Restart shows every card at this alpha, so the board starts as restart leaves it.
    p.alpha = 0.6;
  }
}

// --- choose one ----------------------------------------------------------------------

// A row of option cards along the bottom of the board; option k shows icon(k).
void optionRow(ScreenBuilder& b, int n, const std::function<Pictures(int)>& icon, bool twoState) {
  for (int k = 1; k <= n; ++k) {
    std::string sym = nameOf('o', k);
    Pictures rest = card(icon(k));
    if (twoState) {
      Pictures lit = halo(rest, 120);
      b.symbol(sym, {frame(rest, "", stop()), frame(lit, "", stop())});
    } else {
      still(b, sym, rest);
    }
    b.put(nameOf('a', k), sym, 960 + (k - (n + 1) / 2.0) * 300, 730);
  }
}

// How many apples? The box beside the two apples shows 2 once the child finds it.
void latchBoard(ScreenBuilder& b) {
  Pictures apples;
  for (int i = 0; i < 2; ++i) append(apples, moved(apple(), -300 + i * 150, 0, 1.2));
  Pictures asked = apples;
  asked.push_back(box(120, -110, 220, 220, palette::white, palette::ink, 8, 30));
  asked.push_back(text("?", 120, -110, 220, 220, 150, darkenedAgainst(palette::grey, palette::white), true));
  Pictures answered = apples;
  answered.push_back(box(120, -110, 220, 220, palette::white, palette::green, 8, 30));
  append(answered, moved(numeral(2, palette::green), 230, 0, 1.2));
  b.symbol("question", {frame(asked, "", stop()), frame(answered, "", stop())});
  b.put("mc", "question", 960, 400);
  optionRow(b, 5, [](int k) { return numeral(k, cardColour(k)); }, false);
}

// Three ducks wait for their number; the cart carries the chosen numeral and drives off when it is right.
void slideBoard(ScreenBuilder& b) {
  for (int i = 0; i < 3; ++i)
    for (const auto& p : moved(animal(Animal::Duck), 330 + i * 190.0, 400, 0.8)) b.draw(p);
  const int shown[] = {1, 4, 3, 2};   // the numeral on option k
  Pictures cart = {rect(-150, -40, 300, 110, palette::orange, 20), ellipse(-90, 80, 38, 38, palette::ink),
                   ellipse(90, 80, 38, 38, palette::ink), ellipse(-90, 80, 14, 14, palette::grey),
                   ellipse(90, 80, 14, 14, palette::grey)};
  std::vector<Frame> frames = {frame(cart, "", stop())};
  for (int k = 1; k <= 4; ++k) {
    Pictures loaded = cart;
    append(loaded, moved(numeral(shown[k - 1], cardColour(k)), 0, -110, 0.9));
    frames.push_back(frame(loaded, "", stop()));
  }
  b.symbol("cart", std::move(frames));
  b.put("mc22", "cart", 1300, 400);
  optionRow(b, 4, [&](int k) { return numeral(shown[k - 1], cardColour(k)); }, false);
}

// The telephone shows two dots; the key with the numeral 2 makes it ring.
void phoneBoard(ScreenBuilder& b) {
  Pictures phone = {rect(-170, -150, 340, 300, palette::red, 50), rect(-120, -110, 240, 120, palette::white, 20),
                    ellipse(-50, -50, 26, 26, palette::blue), ellipse(50, -50, 26, 26, palette::blue),
                    rect(-200, 60, 400, 70, rgb(0xC62828), 30)};
  Pictures ringing = phone;
  for (double r : {210.0, 260.0}) ringing.push_back(ring(0, 0, r, r * 0.85, palette::sun, 10));
  ringing.push_back(star(140, -170, 40, 18, 5, palette::sun));
  b.symbol("telephone", {frame(phone, "", stop()), frame(ringing, "", stop())});
  b.put("phone", "telephone", 960, 390);
  const int shown[] = {3, 2, 4, 1};
  optionRow(b, 4, [&](int k) { return numeral(shown[k - 1], cardColour(k)); }, true);
  b.sound(tune("s_bj", 41, 1500));
}

// --- swap --------------------------------------------------------------------------

// Six cards 1, 5, 3, 4, 2, 6: the child swaps the 5 and the 2.
void swapBoard(ScreenBuilder& b) {
  const int shown[] = {1, 5, 3, 4, 2, 6};   // on a0..a5
  for (int k = 0; k <= 5; ++k) {
    int v = shown[k];
    Pictures face = {rect(-110, -122, 220, 260, palette::shadow, 30), box(-110, -130, 220, 260, palette::white, cardColour(v), 10, 30)};
    append(face, moved(numeral(v, cardColour(v)), 0, -55, 0.7));
    append(face, fit(dots(v, cardColour(v)), 0, 70, 180, 80));
    std::string sym = "num" + std::to_string(v);
    still(b, sym, face);
    b.put(nameOf('a', k), sym, 960 + (k - 2.5) * 270, 520);
  }
}

// --- choose and place ------------------------------------------------------------------

// Seven shapes above seven empty frames; frame k+1 of a frame shows shape k,
// and a hand shows the two presses. The drawer and the turntable stand
// without logic on this page: they are placed and draw nothing, so that
// nothing on the page looks as if it could be pulled or turned.
void placeBoard(ScreenBuilder& b) {
  const double pitch = 175, first = 960 - 3 * pitch;
  for (int k = 1; k <= 7; ++k) {
    std::string sym = "shape" + std::to_string(k);
    still(b, sym, kindPiece(k, 140));
    b.put(nameOf('a', k), sym, first + (k - 1) * pitch, 340);
  }
  Pictures empty = {box(-78, -78, 156, 156, rgb(0xFFFFFF, 0.8), palette::grey, 6, 24)};
  std::vector<Frame> frames = {frame(empty, "", stop())};
  for (int k = 1; k <= 7; ++k) {
    Pictures full = empty;
    append(full, kindPiece(k, 120));
    frames.push_back(frame(full, "", stop()));
  }
  b.symbol("frame_slot", std::move(frames));
  for (int m = 1; m <= 7; ++m) b.put(nameOf('b', m), "frame_slot", first + (m - 1) * pitch, 590);

  b.symbol("idle", {frame({})});
  // Where nothing else is, so that a press there reaches none of the shapes or frames.
  for (const char* name : {"zhuanpan", "chouti", "jiaoju", "bashou"}) b.put(name, "idle", 1750, 470);
  // Press the last shape, then the last frame: the hand comes from the right,
  // where nothing is, so it covers no shape, no frame and no button.
  const double last = first + 6 * pitch;
  gestureHand(b, {{last + 80, 340}, {last + 88, 590}}, 270, false);
}

const char* formName(pelmora::LineForm form) {
  switch (form) {
    case pelmora::LineForm::Strict: return "strict";
    case pelmora::LineForm::Lenient: return "lenient";
    case pelmora::LineForm::PerLeftItem: return "per left item";
  }
  return "";
}

std::string lineNarration(Theme theme, int variant) {
  // The things counted, as the board's variant draws them.
  const char* things = variant == 1 ? "squares" : variant == 2 ? "stars" : "dots";
  std::string say;
  switch (theme) {
    case Theme::DotsToNumerals: say = std::string("Join each group of ") + things + " to its number with a line."; break;
    case Theme::NumeralsToDots: say = std::string("Join each number to the group that has that many ") + things + "."; break;
    case Theme::Shapes: say = "Join each shape to its outline with a line."; break;
  }
  return say + " " + kPressTick;
}

// The same task in one short sentence, for a chain's first screen.
std::string lineIntro(Theme theme) {
  switch (theme) {
    case Theme::DotsToNumerals: return "Join each group to its number.";
    case Theme::NumeralsToDots: return "Join each number to its group.";
    case Theme::Shapes: return "Join each shape to its outline.";
  }
  return "";
}

}  // namespace

void registerSelectionBoards() {
  forEachScreen<LineMember, LineBoard>({pelmora::lineMembers()}, kLineBoards, [](const LineMember& row, const LineBoard& L) {
    claimBoard(row.run, std::string(row.screen), std::string("line matching, ") + formName(row.form), Says{lineIntro(L.theme), lineNarration(L.theme, L.variant)},
               [&L](ScreenBuilder& b) { lineBoard(b, L); });
  });
  claimBoards({
      {18, "game1", "line matching by frames and alpha",
       {"Join the apples to their numbers.", "Join the two apples to the number two. Join the one apple to the number one. Then press the tick."}, frameLineBoard},
      {9, "game4", "click order, dots 20 down to 1",
       "Press the dots from twenty down to one, and see what they make. Then press the tick.", dotsBoard},
      {9, "game1", "click order, dots 20 down to 1 and round, pen",
       {"Join the dots, and make a fish.", "Press the dots from twenty down to one. Last, press twenty once more. The lines make a fish! Then press the tick."}, fishDotsBoard},
      {3, "game4", "click order, the frog's way",
       "Help the frog across the pond. Press the lily pads from one to ten, in order. Then press the tick.", frogBoard},
      {12, "game3", "click order, vanishing cards",
       "Press the numbers from one to fifteen, in order. Each one goes away. Then press the tick.", vanishingBoard},
      {2, "game3", "choose one, display",
       "How many apples are there? Press the right number. Then press the tick.", latchBoard},
      {9, "baobao", "choose one, slide",
       {"Count the ducks.", "How many ducks are there? Press the right number. The cart takes it to them. Then press the tick."}, slideBoard},
      {4, "game4", "choose one, instant answer",
       "The telephone shows two dots. Press the key with the right number, and the telephone rings.", phoneBoard},
      {4, "game3", "swap into order",
       "Two numbers are in the wrong place. Press them both, and they swap. Make the numbers go from one to six. Then press the tick.", swapBoard},
      {13, "renzhi2", "choose and place",
       "Press a " + pieceWord(pieceLookOf(13, "renzhi2"), true) + ". Then press an empty frame. It goes into the frame.", placeBoard},
  });
}

}  // namespace gen
