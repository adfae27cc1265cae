// The boards of the pen screens. Pens stand on their tray in the bottom
// strip; what they act on fills the board above. Cells show by a dot which
// colour they want, and carry "dui" on that colour's frame. Things a pen
// clicks lie beneath nothing that catches the pointer.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "drawer_art.h"
#include "frame.h"
#include "kind_art.h"
#include "pen_art.h"
#include "screens.h"
#include "tables/colouring_members.h"

namespace gen {

namespace {

constexpr double kLeft = 110, kTop = 190, kWidth = 1700, kHeight = 660;

using pelmora::ColouringMember;
using pelmora::PenSet;
using pelmora::PenVariant;

std::string penName(const PenSet& pens, int k) {
  return pens.single() ? std::string(pens.prefix) : std::string(pens.prefix) + std::to_string(k);
}

// Crayons (and the eraser pen `<prefix>0` where there is one) on the tray; `colourOf` gives each pen's colours.
void putPens(ScreenBuilder& b, const PenSet& pens, bool eraser, const std::function<std::vector<Colour>(int)>& colourOf) {
  int first = pens.single() ? 0 : pens.first, last = pens.single() ? 0 : pens.last;
  std::vector<Vec2> tips = tray(b, last - first + 1);
  for (int k = first; k <= last; ++k) {
    std::string sym = "pen_" + std::to_string(k);
    if (eraser && k == 0) eraserSymbol(b, sym);
    else crayonSymbol(b, sym, colourOf(k));
    Vec2 at = tips[static_cast<size_t>(k - first)];
    b.put(penName(pens, k), sym, at.x, at.y);
  }
}

// --- colouring -----------------------------------------------------------------

// How the cells stand: in rows, round a ring, or in rows whose every other column stands lower.
enum class Arrange { Grid, Ring, Zigzag };

// What a colouring board's file shows, beside its rows of the logic's tables.
struct ColourBoard {
  int run;
  const char* screen;
  int cells;
  int columns;
  const char* playsAs = nullptr;   // a screen without logic of its own: the member whose game it plays
  // Boards of the same pens and cells differ in their cells' shapes and places.
  int firstShape = 0;    // cell i takes the shape of kind 1 + (i + firstShape) % 6
  Arrange arrange = Arrange::Grid;
};

// run, screen, cells, columns of the grid, the member it plays as, the first cell's shape, how the cells stand
const ColourBoard kColourBoards[] = {
    {1, "game3", 8, 4},
    {3, "baobao", 49, 7},
    {6, "game1", 3, 3, nullptr, 0, Arrange::Ring},
    {10, "game3", 16, 8},
    {12, "game1", 6, 6},
    {13, "game4", 7, 7},
    {14, "baobao", 3, 3, nullptr, 3, Arrange::Zigzag},
    {15, "game1", 5, 5},
    {16, "baobao", 3, 3, nullptr, 1},
    {21, "game1", 8, 4, nullptr, 2, Arrange::Ring},
    {21, "game3", 8, 4, "run 1 game3", 4, Arrange::Zigzag},
    {21, "game4", 5, 5, nullptr, 1, Arrange::Ring},
    {21, "baobao", 3, 3, "run 16 baobao", 4, Arrange::Zigzag},
    {22, "game1", 25, 9},
    {22, "game2", 18, 6},
};

// A colouring board as drawn: its pens, swatches and colour frames as the logic's rows say, its grid as its own.
struct Colouring {
  int run;
  std::string screen;
  PenSet pens;
  bool plusOne;          // pen k gives frame k + 1; otherwise frame k
  int swatches;          // a single pen whose colour the swatches `a1`.. choose
  std::string cellPrefix;
  int cells;
  int columns;
  int firstShape;
  Arrange arrange;
};

Colouring colouringOf(const ColouringMember& row, const ColourBoard& own) {
  const PenVariant& pen = penOf(row.run, row.screen);
  return {row.run,     std::string(row.screen), pen.pens, row.frames == pelmora::ColourFrame::PenNumberPlusOne,
          pen.swatches, std::string(row.cellPrefix), own.cells, own.columns, own.firstShape, own.arrange};
}

// A heart on the 7 by 7 grid: red cells (2), a yellow shine (3), the rest stays white (1).
const char* const kHeart[] = {"1111111", "1221221", "2332222", "2222222", "1222221", "1122211", "1112111"};

int highestFrame(const Colouring& c) {
  if (c.swatches) return c.swatches;
  return c.plusOne ? c.pens.last + 1 : c.pens.last;
}

int rightFrame(const Colouring& c, int i) {
  if (c.swatches) return kHeart[i / 7][i % 7] - '0';
  std::vector<int> coloured;
  for (int f = 2; f <= highestFrame(c); ++f) coloured.push_back(f);
  size_t n = coloured.size();
  return coloured[(static_cast<size_t>(i) * 3 + static_cast<size_t>(i) / n) % n];
}

void colourBoard(ScreenBuilder& b, const Colouring& c) {
  double width = c.swatches ? kWidth - 300 : kWidth;
  int rows = (c.cells + c.columns - 1) / c.columns;
  double pitch = std::min({width / c.columns, kHeight / rows, 230.0});
  double size = std::round(pitch * (c.swatches ? 0.9 : 0.78));
  std::vector<Vec2> at = grid(c.cells, c.columns, kLeft + (width - pitch * c.columns) / 2, kTop + (kHeight - pitch * rows) / 2,
                              pitch * c.columns, pitch * rows);
  if (c.arrange == Arrange::Ring) {
    for (int i = 0; i < c.cells; ++i) {
      const double a = -M_PI / 2 + 2 * M_PI * i / c.cells;
      at[static_cast<size_t>(i)] = {std::round(960 + 540 * std::cos(a)), std::round(520 + 230 * std::sin(a))};
    }
  } else if (c.arrange == Arrange::Zigzag) {
    for (int i = 0; i < c.cells; ++i)
      if ((i % c.columns) % 2) at[static_cast<size_t>(i)].y += std::round(pitch * 0.4);
  }
  for (int i = 0; i < c.cells; ++i) {
    std::string sym = "cell" + std::to_string(i + 1);
    cellSymbol(b, sym, c.swatches ? 2 : 1 + (i + c.firstShape) % 6, rightFrame(c, i), highestFrame(c), size);
    b.put(c.cellPrefix + std::to_string(i + 1), sym, at[static_cast<size_t>(i)].x, at[static_cast<size_t>(i)].y);
  }
  if (c.swatches) {
    for (int k = 1; k <= c.swatches; ++k) {
      std::string sym = "swatch" + std::to_string(k);
      swatchSymbol(b, sym, frameColour(k));
      b.put("a" + std::to_string(k), sym, 1640, kTop + 120 + (k - 1) * 200);
    }
    std::vector<Colour> frames;
    for (int k = 1; k <= c.swatches; ++k) frames.push_back(frameColour(k));
    putPens(b, c.pens, false, [&](int) { return frames; });
    return;
  }
  bool eraser = c.plusOne && c.pens.first == 0;
  putPens(b, c.pens, eraser, [&](int k) { return std::vector<Colour>{frameColour(c.plusOne ? k + 1 : k)}; });
}

Says colourVoices(const Colouring& c) {
  const bool judged = !judgeNeverArmed(screenPath(c.run, c.screen));
  std::string say = c.swatches
                        ? "Pick up the crayon. Press a paint pot to choose a colour. Colour each square with the colour of its dot."
                        : std::string("Pick up a crayon. Colour each shape with the colour of its dot.") +
                              (c.plusOne && c.pens.first == 0 ? " The eraser makes a shape white again." : "");
  return {c.swatches ? "Colour the heart, square by square." : "Colour each shape.", judged ? say + " " + kPressTick : say};
}

// --- marking -------------------------------------------------------------------

struct MarkItem {
  const char* name;
  int kind;
};

struct MarkBoard {
  int run;
  const char* screen;
  std::vector<MarkItem> items;   // left to right, row by row
  int columns;
  int words;                     // a spoken-word button `c`k under item k
  Says says;
};

const MarkBoard kMarkBoards[] = {
    {4, "baobao", {{"b1", 4}, {"b2", 1}, {"b3", 2}}, 3, 3,
     {"Mark the green star.", "Press a speaker, and hear a shape's name. Pick up the red pen. Mark the green star. Then press the tick."}},
    {4, "game2", {{"b1", 1}, {"b2", 1}, {"b3", 1}, {"b4", 1}, {"b5", 3}, {"b6", 1},
                  {"b7", 1}, {"b8", 1}, {"b9", 1}, {"b10", 1}, {"b11", 1}, {"b12", 1}}, 6, 0,
     "Here are many red circles. One shape is not a circle. Pick up the red pen, and mark it. Then press the tick."},
    {20, "game1", {{"a1", 4}, {"b1", 2}, {"a2", 4}, {"b2", 2}, {"b3", 2}, {"a3", 4}}, 6, 0,
     {"Mark every green star.", "Pick up the red pen. Mark every green star. How many are there? Then press the tick."}},
    {23, "game4", {{"b1", 6}, {"b2", 6}, {"b3", 5}, {"b4", 6}}, 4, 0,
     "Look at the four shapes. One is not like the others. Pick up the red pen, and mark it. Then press the tick."},
};

void markBoard(ScreenBuilder& b, const MarkBoard& m, const PenVariant& v) {
  int n = static_cast<int>(m.items.size());
  int rows = (n + m.columns - 1) / m.columns;
  double pitch = std::min({kWidth / m.columns, kHeight / rows, 300.0});
  double size = std::round(pitch * 0.6);
  double height = pitch * rows + (m.words ? 140 : 0);
  std::vector<Vec2> at = grid(n, m.columns, kLeft + (kWidth - pitch * m.columns) / 2, kTop + (kHeight - height) / 2,
                              pitch * m.columns, pitch * rows);
  for (int i = 0; i < n; ++i) {
    const MarkItem& it = m.items[static_cast<size_t>(i)];
    std::string sym = "mark" + std::to_string(it.kind);
    if (!b.hasSymbol(sym)) markSymbol(b, sym, it.kind, size);
    b.put(it.name, sym, at[static_cast<size_t>(i)].x, at[static_cast<size_t>(i)].y);
  }
  if (m.words) {
    // A speaker under each item says its word.
    b.symbol("word", {frame({disc(0, 0, 40, 40, palette::orange, palette::white, 5),
                             polygon({{-20, -8}, {-8, -8}, {6, -22}, {6, 22}, {-8, 8}, {-20, 8}}, palette::white),
                             line({{14, -12}, {20, 0}, {14, 12}}, palette::white, 5)},
                            "", stop())});
    for (int k = 1; k <= m.words; ++k) {
      Vec2 item = at[static_cast<size_t>(k - 1)];
      b.put("c" + std::to_string(k), "word", item.x, item.y + size * 0.5 + 70);
    }
    // Each speaker says the name of the shape above it.
    for (int k = 1; k <= m.words; ++k) b.sound(speech("s_hw" + std::to_string(k), kindName(m.items[static_cast<size_t>(k - 1)].kind)));
  }
  putPens(b, v.pens, false, [](int) { return std::vector<Colour>{palette::red}; });
}

// --- dot stepping -----------------------------------------------------------------

void dotBoard(ScreenBuilder& b, const PenVariant& v) {
  // A row of mountains: the dots from 1 to 7 draw it, left to right.
  const Vec2 dots[] = {{380, 760}, {600, 420}, {820, 700}, {1040, 300}, {1260, 700}, {1480, 420}, {1700, 760}};
  // Segments first, beneath the dots: a transparent one must not catch a click meant for a dot.
  for (int k = 2; k <= 7; ++k) {
    Vec2 from = dots[k - 2], to = dots[k - 1];
    std::string sym = "segment" + std::to_string(k);
    b.symbol(sym, {frame({line({{from.x - to.x, from.y - to.y}, {0, 0}}, rgb(0x5D4037), 12)}, "", stop())});
    b.put("b" + std::to_string(k), sym, to.x, to.y);
  }
  for (int k = 1; k <= 7; ++k) {
    std::string sym = "dot" + std::to_string(k);
    b.symbol(sym, {frame({disc(0, 0, 42, 42, palette::sun, palette::ink, 5),
                          text(std::to_string(k), -42, -30, 84, 60, 44, palette::ink, true)},
                         "", stop())});
    b.put("a" + std::to_string(k), sym, dots[k - 1].x, dots[k - 1].y);
  }
  // The finished picture, for the child to see what the dots make.
  std::vector<Vec2> small;
  for (const Vec2& d : dots) small.push_back({std::round((d.x - 1040) * 0.15), std::round((d.y - 530) * 0.2)});
  b.symbol("mc22", {frame({box(-150, -70, 300, 140, palette::white, palette::grey, 4, 16), line(small, rgb(0x5D4037), 6)}, "", stop())});
  b.put("mc22", "mc22", 1640, 270);
  putPens(b, v.pens, false, [](int) { return std::vector<Colour>{palette::blue}; });
}

// --- pen and drag ------------------------------------------------------------------

void kindRow(ScreenBuilder& b, const std::vector<int>& kinds, const std::string& prefix, double x, double y, double w,
             int columns, double size, bool asSlots, bool visibleSlots) {
  int n = static_cast<int>(kinds.size());
  int rows = (n + columns - 1) / columns;
  std::vector<Vec2> at = grid(n, columns, x, y, w, rows * (size + 40));
  for (int i = 0; i < n; ++i) {
    std::string sym = "mc" + std::to_string(kinds[static_cast<size_t>(i)]);
    kindSymbol(b, sym, size);
    Vec2 p = at[static_cast<size_t>(i)];
    if (asSlots) putSlot(b, prefix + std::to_string(i + 1), sym, p, 1, size + 16, visibleSlots);
    else b.put(prefix + std::to_string(i + 1), sym, p.x, p.y);
  }
}

// A board with two tasks shows each on a mat of its own, under a band whose
// picture says what the mat asks: a crayon's scribble for the pen, a shape
// going into its outline for the drag. What a task holds starts below the band.
enum class Task { Pen, Drag };
constexpr double kBand = 64;

void taskMat(ScreenBuilder& b, double x, double y, double w, double h, Task task) {
  const Colour ground = task == Task::Pen ? rgb(0xFFF8E1) : rgb(0xE3F2FD);
  const Colour rim = task == Task::Pen ? rgb(0xFFB74D) : rgb(0x64B5F6);
  b.draw(rect(x + 6, y + 6, w, h, palette::shadow, 24));
  b.draw(box(x, y, w, h, ground, rim, 5, 24));
  b.draw(rect(x + 3, y + 3, w - 6, kBand - 3, tint(rim), 22));
  const double cx = x + w / 2, cy = y + kBand / 2;
  if (task == Task::Pen) {
    b.draw(line({{cx - 70, cy + 6}, {cx - 50, cy - 12}, {cx - 30, cy + 10}, {cx - 10, cy - 12}, {cx + 10, cy + 8}}, palette::red, 7));
    b.draw(outline({{cx + 14, cy + 10}, {cx + 24, cy - 6}, {cx + 62, cy - 26}, {cx + 70, cy - 12}, {cx + 32, cy + 8}}, palette::red,
                   darkenedAgainst(palette::red, palette::white), 3));
  } else {
    b.draw(box(cx + 14, cy - 22, 44, 44, palette::white, palette::grey, 4, 6));
    b.draw(box(cx - 70, cy - 20, 40, 40, palette::blue, palette::ink, 3, 6));
    b.draw(line({{cx - 22, cy}, {cx + 4, cy}}, palette::ink, 6));
    b.draw(polygon({{cx + 8, cy}, {cx - 4, cy - 10}, {cx - 4, cy + 10}}, palette::ink));
  }
}

void inkDragBoard(ScreenBuilder& b, const PenVariant& v) {
  taskMat(b, 90, kTop - 15, 560, 675, Task::Pen);
  taskMat(b, 690, kTop - 15, 1140, 675, Task::Drag);
  kindRow(b, {1, 1, 5}, "b", 760, 600, 1000, 3, 130, true, false);
  kindRow(b, {1, 2, 3, 4, 5, 1}, "a", 700, kTop - 15 + kBand + 20, 1120, 6, 130, false, false);
  putPens(b, v.pens, false, [](int) { return std::vector<Colour>{rgb(0xFF0000)}; });
}

void colourDragBoard(ScreenBuilder& b, const PenVariant& v) {
  taskMat(b, 80, kTop - 15, 830, 675, Task::Pen);
  taskMat(b, 940, kTop - 15, 900, 675, Task::Drag);
  std::vector<Vec2> at = grid(12, 4, 95, kTop - 15 + kBand, 800, 600);
  for (int i = 0; i < 12; ++i) {
    std::string sym = "cell" + std::to_string(i + 1);
    cellSymbol(b, sym, 1 + i % 6, 2 + (i * 2 + i / 3) % 3, 4, 130);
    b.put("b" + std::to_string(i + 1), sym, at[static_cast<size_t>(i)].x, at[static_cast<size_t>(i)].y);
  }
  kindRow(b, {4, 4, 4}, "d", 990, 640, 800, 3, 110, true, true);
  kindRow(b, {3, 4, 5, 3, 4, 5, 3, 4, 5, 3, 4, 5}, "c", 950, kTop - 15 + kBand + 10, 880, 6, 110, false, false);
  putPens(b, v.pens, false, [](int k) { return std::vector<Colour>{frameColour(k + 1)}; });
}

// The rows of the marking screen: their letters, how many each wants marked, and the pen that marks them.
const char kRows[] = "cdefghj";
const int kRowCounts[] = {3, 5, 3, 1, 3, 5, 5};
const int kRowPen[] = {1, 1, 2, 3, 3, 3, 1};
Colour rowPenColour(int pen) { return frameColour(pen + 1); }

void rowDragBoard(ScreenBuilder& b, const PenVariant& v) {
  for (int pen = 1; pen <= 3; ++pen) {
    std::string sym = "rowitem" + std::to_string(pen);
    Picture dot = disc(0, 0, 34, 34, palette::white, rowPenColour(pen), 6);
    // A thin ink rim outside the colour, so that a pale pen's dots still stand out on the mat.
    Picture rim = ring(0, 0, 38, 38, palette::ink, 2);
    b.symbol(sym, {frame({dot, rim}, "", stop()),
                   frame({dot, rim, ellipse(0, 0, 22, 22, palette::ink), line({{-12, 0}, {-3, 10}, {14, -10}}, palette::white, 6)}, "",
                         stop())});
  }
  taskMat(b, 70, kTop - 15, 760, 675, Task::Pen);
  taskMat(b, 960, kTop - 15, 880, 675, Task::Drag);
  for (int r = 0; r < 7; ++r) {
    double y = kTop - 15 + kBand + 44 + r * 86;
    // The count to mark, on a badge in the colour of the pen that marks this row.
    const Legible badge = legibleOn(rowPenColour(kRowPen[r]));
    b.draw(disc(150, y, 36, 36, badge.fill, palette::ink, 4));
    b.draw(text(std::to_string(kRowCounts[r]), 114, y - 30, 72, 60, 40, badge.text, true));
    for (int k = 1; k <= 6; ++k)
      b.put(std::string(1, kRows[r]) + std::to_string(k), "rowitem" + std::to_string(kRowPen[r]), 180 + k * 95, y);
  }
  const std::vector<int> kinds = {3, 4, 5, 2, 3, 4, 1, 2, 3, 4, 5, 6};
  kindRow(b, kinds, "b", 1000, 580, 820, 6, 96, true, false);
  kindRow(b, kinds, "a", 1000, kTop - 15 + kBand + 10, 820, 6, 96, false, false);
  putPens(b, v.pens, true, [](int k) { return std::vector<Colour>{rowPenColour(k)}; });
}

// --- drawing ---------------------------------------------------------------------------

void paper(ScreenBuilder& b, double x, double w) {
  b.draw(rect(x + 8, kTop + 8, w, kHeight - 20, palette::shadow, 12));
  b.draw(box(x, kTop, w, kHeight - 20, palette::white, palette::grey, 4, 12));
}

void redInkBoard(ScreenBuilder& b, const PenVariant& v) {
  paper(b, kLeft, 1230);
  // The drawer of the teaching aids as its own screens show it; here nothing on it reacts.
  std::vector<std::string> aids;
  const char* const counters[] = {"counter_red", "counter_blue", "counter_yellow", "counter_green"};
  for (int k = 0; k < 11; ++k) aids.push_back(counters[k % 4]);
  drawer::placeDrawer(b, aids, {});
  putPens(b, v.pens, false, [](int) { return std::vector<Colour>{rgb(0xFF0000)}; });
}

void swatchInkBoard(ScreenBuilder& b, const PenVariant& v) {
  paper(b, kLeft, 1440);
  const std::array<uint32_t, 6> inks = {0xFFFFFF, 0x009900, 0x00CCFF, 0x0000CC, 0xFF0000, 0xCC00FF};
  std::vector<Colour> frames;
  for (int k = 1; k <= v.swatches; ++k) {
    std::string sym = "swatch" + std::to_string(k);
    swatchSymbol(b, sym, rgb(inks.at(static_cast<size_t>(k - 1))));
    b.put("a" + std::to_string(k), sym, 1700, kTop + 50 + (k - 1) * 108);
    frames.push_back(rgb(inks.at(static_cast<size_t>(k - 1))));
  }
  putPens(b, v.pens, false, [&](int) { return frames; });
}

void paintBoard(ScreenBuilder& b, const PenVariant& v) {
  paper(b, kLeft, kWidth);
  putPens(b, v.pens, true, [](int k) { return std::vector<Colour>{rgb(k == 1 ? 0xFF0000 : 0x0066FF)}; });
}

// A pen board of its own, drawn with the screen's pen row.
struct PenBoardRow {
  int run;
  const char* screen;
  const char* mechanic;
  Says says;
  void (*build)(ScreenBuilder&, const PenVariant&);
};

}  // namespace

void registerPenBoards() {
  forEachScreen<ColouringMember, ColourBoard>(
      {pelmora::colouringMembers(), pelmora::colouringReuses()}, kColourBoards, [](const ColouringMember& row, const ColourBoard& own) {
        const Colouring c = colouringOf(row, own);
        claimBoard(c.run, c.screen, own.playsAs ? std::string("pen colours cells as ") + own.playsAs : "pen colours cells",
                   colourVoices(c), [c](ScreenBuilder& b) { colourBoard(b, c); });
      });
  for (const MarkBoard& m : kMarkBoards)
    claimBoard(m.run, m.screen, "pen marks items", m.says, [&m, &v = penOf(m.run, m.screen)](ScreenBuilder& b) { markBoard(b, m, v); });
  auto one = [](int run, const char* screen) { return pieceWord(pieceLookOf(run, screen), true); };
  const PenBoardRow rows[] = {
      {13, "game2", "pen steps along dots",
       "Pick up the blue pen. Press the dots in order, from one up to seven. What do the lines make? Then press the tick.", dotBoard},
      {8, "game3", "pen ink and drag match",
       "Put each " + one(8, "game3") + " on the place with the same shape. You can draw with the red pen, too. Then press the tick.", inkDragBoard},
      {22, "game3", "pen colours and drag match",
       "Colour each shape with the colour of its dot. Drag the green star " + pieceWord(pieceLookOf(22, "game3")) + " onto their places. Then press the tick.", colourDragBoard},
      {24, "baobao", "pen marks rows and drag match",
       {"Colour the circles, and place the shapes.",
        "Each row has a number. Colour that many circles, with the pen of that colour. Next, put each " + one(24, "baobao") + " on its place. Then press the tick."}, rowDragBoard},
      {10, "renzhi2", "pen draws red ink",
       "Pick up the red pen, and draw on the paper.", redInkBoard},
      {7, "game3", "pen draws ink, swatches",
       "Pick up the crayon. Press a paint pot to choose a colour, and draw a picture on the paper.", swatchInkBoard},
      {15, "game4", "pen paints, eraser",
       "Pick up the red or the blue brush, and paint on the paper. The eraser takes paint away.", paintBoard},
  };
  for (const PenBoardRow& r : rows)
    claimBoard(r.run, r.screen, r.mechanic, r.says, [build = r.build, &v = penOf(r.run, r.screen)](ScreenBuilder& b) { build(b, v); });
}

}  // namespace gen
