// The boards of the drag-and-match screens: pieces in rows at the top of the
// board, slots in a row below, each piece an instance of its kind symbol with
// its registration point at its centre. Slots lie beneath the pieces, so a
// transparent slot never catches a press meant for a piece.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <sstream>
#include <vector>

#include "drag_game_boards.h"
#include "frame.h"
#include "kind_art.h"
#include "screens.h"
#include "tables/kind_members.h"

namespace gen {

using pelmora::KindMember;

namespace {

// What a kind board's file shows, beside its row of the logic's table.
struct KindBoard {
  int run;
  const char* screen;
  const char* pieces;             // one entry per piece: a number k is symbol mc<k>, letters name the symbol
  const char* slots;
  const char* playsAs = nullptr;  // a screen without logic of its own: the member whose game it plays
};

// run, screen, kinds of the pieces a1.., kinds of the slots b1.., the member it plays as
const KindBoard kBoards[] = {
    {1, "game2", "1 2 3 4 5", "mb1 mb2 mb3 mb4"},
    {2, "baobao", "3 4 7 8 9", "9 7 4 3 8"},
    {2, "game4", "1 2 3 4 5", "1 2 3 4 5"},
    {3, "game1", "1 2 3 4 5 6 7 8 9 10", "1 2 3 4 5 6 7 8 9 10"},
    {3, "game3", "1 2 3 4 5 6 7 8 9 10", "9 8 7 5 4 2"},
    {5, "baobao", "1 2 3 4", "1 2 3 4"},
    {5, "game1", "4 2 3 1", "4 2 3 1"},
    {5, "game2", "3 4 2 1", "3 4 2 1"},
    {5, "game3", "1 2 3 4 5 6 7 8 9", "1 6 7 8 5 9 2 3 4"},
    {5, "game4", "5 6 7 8", "6 8 5 7", "run 11 game4"},
    {6, "game4", "6 10 11 17", "10 11 17 6"},
    {7, "baobao", "6 7 8 9", "6 9 8 7", "run 11 baobao"},
    {7, "game1", "1 2 3 4", "1 4"},
    {7, "game2", "5 4 3 2 1", "1 4 2 3 5"},
    {7, "game4", "11 12 13 4 15", "4 11 15"},
    {8, "baobao", "1 2 3 4", "1 3 4"},
    {8, "game1", "1 2 3", "3"},
    {8, "game2", "1 2 3 4 5", "2 5 3"},
    {8, "game4", "1 2 3 4 5 6", "1 3 5 2 4 6"},
    {9, "game3", "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20", "19 18 17 16 14 12 11 10 8"},
    {10, "baobao", "1 2 3 4", "mb1 mb2 mb3 mb4"},
    {10, "game4", "1 2 3 4", "2 4 1 3"},
    {11, "baobao", "1 2 3 4", "1 4 3 2"},
    {11, "game1", "6 7 8 9", "9 7 6 8", "run 5 game1"},
    {11, "game2", "10 11 12 13", "11 13 10 12", "run 5 game2"},
    {11, "game3", "1 2 3 4 5", "1 2 3 4 5"},
    {11, "game4", "1 2 3 4", "1 2 3 4"},
    {12, "baobao", "1 2 3", "2 1 3"},
    {12, "game2", "1 2 2 3 3", "2 3 2 1 3"},
    {12, "game4", "1 2 3 4 5 6", "3 1 4 5 6 6"},
    {14, "game3", "1 2 3", "1 2 3"},
    {15, "baobao", "1 3 2 4", "1 3 2 4"},
    {15, "game3", "1", "1"},
    {16, "game1", "1 3 2 2", "1 3 2 2"},
    {16, "game3", "1 2 3 4 5 6", "1 2 3 4 5 6"},
    {17, "game4", "1 2 1 2", "1 2 1 2", "run 11 game4"},
    {17, "renzhi1", "1 2 3", "2"},
    {18, "baobao", "3 3 3 3 4 4 4 4 5 5 5 5", "5 5 5 5"},
    {18, "game2", "3 3 4 4 4 4 5 5 3 3 5 5", "4 4 4 4"},
    {18, "game4", "3 3 3 3 4 4 4 4 5 5 5 5", "4 4 4 4"},
    {19, "game1", "7 7 7 7 8 8 8 8", "8 8 8 8"},
    {19, "game2", "7 7 7 7 8 8 8 8", "8 8 8 8"},
    {19, "game3", "7 7 7 7 8 8 8 8", "8 8 8 8"},
    {19, "game4", "7 7 7 7 8 8 8 8", "8 8 8 8"},
    {22, "game4", "3 1 3 4 15", "3 1 3 4 15"},
    {24, "game2", "4 1 3 2 md3", "4 1 3 2 md3"},
};

std::vector<std::string> symbolsOf(const char* entries) {
  std::vector<std::string> out;
  std::istringstream in(entries);
  for (std::string e; in >> e;) out.push_back(std::isdigit(static_cast<unsigned char>(e[0])) ? "mc" + e : e);
  return out;
}

// Centres of n items in a row across the board, at most `spacing` apart.
std::vector<Vec2> row(size_t n, double y, double spacing) {
  std::vector<Vec2> out;
  double step = std::min(spacing, 1700.0 / static_cast<double>(n));
  for (size_t i = 0; i < n; ++i) out.push_back({960 + (static_cast<double>(i) - (static_cast<double>(n) - 1) / 2) * step, y});
  return out;
}

// The plain pictures a4..a7 of the judged first teaching page, which nothing
// wires, draw nothing: in the slot's row they would look like more places to drop on.
void teachingPictures(ScreenBuilder& b) {
  b.symbol("pic_none", {frame({})});
  for (int k = 4; k <= 7; ++k) b.put("a" + std::to_string(k), "pic_none", 960, 200);
  // A first teaching page has no judge button in its frame; this one judges, so it gets the games' button.
  b.symbol("btn_jiangli", {frame({box(-110, -60, 220, 120, palette::sun, palette::white, 6, 30),
                                  line({{-44, 2}, {-12, 32}, {46, -30}}, palette::green, 18)})});
  b.put("jiangli", "btn_jiangli", at::jiangli.x, at::jiangli.y);
}

// The game-frame screen has nothing to play; it shows a picture of the
// lesson's shapes to look at: a house, a tree and the sun built of them.
void shapeHouse(ScreenBuilder& b) {
  const Colour ink = palette::ink;
  b.draw(rect(180, 770, 1560, 30, rgb(0x7CB342), 15));
  b.draw(box(620, 470, 320, 300, palette::blue, ink, 6));
  b.draw(outline({{580, 470}, {980, 470}, {780, 250}}, palette::red, ink, 6));
  b.draw(box(745, 620, 80, 150, rgb(0xFDD835), ink, 5));
  b.draw(disc(680, 560, 38, 38, palette::green, ink, 5));
  b.draw(disc(880, 560, 38, 38, palette::green, ink, 5));
  b.draw(box(1238, 640, 44, 130, rgb(0x8D6E63), ink, 5));
  b.draw(outline({{1140, 660}, {1380, 660}, {1260, 330}}, palette::green, ink, 6));
  b.draw(disc(1560, 300, 85, 85, palette::sun, ink, 5));
  for (double x : {330.0, 460.0}) {
    b.draw(line({{x, 770}, {x, 640}}, palette::green, 10));
    b.draw(outline(kindOutline(5, x, 620, 90), palette::purple, ink, 4));
  }
}

// Where the pieces and slots of a board stand, and what is drawn behind the
// slots, so that screens with the same pieces are still boards of their own.
enum class Scene {
  Rows,    // pieces in a row (two where many), slots in a row below
  Shelf,   // pieces in a block on the left, slots on the shelves of a cupboard on the right
  Train,   // pieces in a row, every other kind first; slots on the wagons of a train
  Tray,    // slots on a round tray in the middle, pieces in an arc around its top (for up to eight)
};

struct Layout {
  std::vector<Vec2> homes, places;
};

Layout layoutOf(ScreenBuilder& b, Scene scene, size_t pieces, size_t slots, bool twoRows) {
  Layout l;
  switch (scene) {
    case Scene::Rows:
      if (twoRows) {
        size_t first = (pieces + 1) / 2;
        l.homes = row(first, 275, 230);
        for (auto p : row(pieces - first, 445, 230)) l.homes.push_back(p);
      } else {
        l.homes = row(pieces, 330, 230);
      }
      l.places = row(slots, twoRows ? 720 : 690, 280);
      break;
    case Scene::Shelf: {
      l.homes = rows(pieces, 4, 300, 200, 190, 560);
      const size_t perShelf = (slots + 1) / 2;
      for (size_t s = 0; s < 2; ++s) {
        const double y = 420 + s * 250;
        b.draw(rect(1160, y + 88, 640, 26, rgb(0x8D6E63), 8));
        for (auto p : spread(s == 0 ? perShelf : slots - perShelf, y, 200, 1480)) l.places.push_back(p);
      }
      b.draw(frameRect(1150, 250, 660, 560, rgb(0x6D4C41), 14, 20));
      break;
    }
    case Scene::Train: {
      // Every other home first, so that the kinds of a sorted row come mixed.
      const auto along = row(pieces, 320, 215);
      for (size_t i = 0; i < pieces; ++i) l.homes.push_back(along[(i % 2) * ((pieces + 1) / 2) + i / 2]);
      l.places = row(slots, 660, 290);
      const double first = l.places.front().x - 300;
      b.draw(rect(first - 110, 560, 220, 180, palette::red, 20));
      b.draw(rect(first - 60, 500, 70, 70, palette::ink, 8));
      b.draw(line({{first - 130, 790}, {l.places.back().x + 150, 790}}, rgb(0x6D4C41), 10));
      for (double x : {first - 60, first + 60}) b.draw(disc(x, 760, 32, 32, palette::ink, palette::grey, 6));
      for (const Vec2& p : l.places) {
        b.draw(box(p.x - 125, p.y - 100, 250, 190, rgb(0xFFE0B2), rgb(0x8D6E63), 8, 16));
        for (double dx : {-70.0, 70.0}) b.draw(disc(p.x + dx, 760, 30, 30, palette::ink, palette::grey, 6));
      }
      break;
    }
    case Scene::Tray: {
      b.draw(disc(960, 640, 470, 200, rgb(0xFFF8E1), rgb(0xBCAAA4), 12));
      for (size_t i = 0; i < slots; ++i) {
        const double a = M_PI * (0.5 + static_cast<double>(i)) / static_cast<double>(slots);
        l.places.push_back({std::round(960 - 330 * std::cos(a)), std::round(680 - 60 * std::sin(a))});
      }
      for (size_t i = 0; i < pieces; ++i) {
        const double a = M_PI * (static_cast<double>(i) + 0.5) / static_cast<double>(pieces);
        l.homes.push_back({std::round(960 - 760 * std::cos(a)), std::round(470 - 220 * std::sin(a))});
      }
      break;
    }
  }
  return l;
}

Scene sceneOf(int run, std::string_view screen) {
  // The four games of run 19 share their pieces, slots and rule; each shows them in another place.
  if (run == 19 && screen == "game2") return Scene::Shelf;
  if (run == 19 && screen == "game3") return Scene::Train;
  if (run == 19 && screen == "game4") return Scene::Tray;
  if (run == 11 && screen == "game3") return Scene::Shelf;
  if (run == 11 && screen == "game4") return Scene::Train;
  if (run == 18 && screen == "game2") return Scene::Train;
  if (run == 18 && screen == "baobao") return Scene::Shelf;
  if (run == 17 && screen == "game4") return Scene::Train;
  // The judged teaching page holds the same three shapes as run 8's first game: it sets them round a tray.
  if (run == 17 && screen == "renzhi1") return Scene::Tray;
  return Scene::Rows;
}

void kindBoard(ScreenBuilder& b, const KindMember& m, const KindBoard& k) {
  std::vector<std::string> pieces = symbolsOf(k.pieces), slots = symbolsOf(k.slots);
  // The pieces are placed at the scale that restart gives them.
  const double pieceScale = m.restartScale.value_or(1);
  // Large enough to drag as placed; a piece that shrinks when it snaps starts larger.
  double size = m.snapScale && *m.snapScale < 0.4 ? 220 : std::ceil(130 / pieceScale);
  for (const auto& s : pieces) kindSymbol(b, s, size);
  bool twoRows = pieces.size() > 10 || (pieces.size() > 6 && pieceScale < 1);
  Layout l = layoutOf(b, sceneOf(m.run, m.screen), pieces.size(), slots.size(), twoRows);
  // Pieces drawn large, so that they are still plain once shrunk onto a slot, stand further apart.
  if (size > 200 && sceneOf(m.run, m.screen) == Scene::Rows && !twoRows) l.homes = row(pieces.size(), 330, size + 80);
  const std::vector<Vec2>& homes = l.homes;
  const std::vector<Vec2>& places = l.places;

  // Slots first, beneath everything the child drags.
  for (size_t n = 0; n < slots.size(); ++n) {
    const std::string& sym = slots[n];
    Vec2 at = places[n];
    std::string name = "b" + std::to_string(n + 1);
    if (sym.rfind("mb", 0) == 0) {
      // A slot the size of the piece snapped onto it, so that what was placed fills it.
      kindSymbol(b, sym, m.snapScale ? std::ceil(size * *m.snapScale) + 16 : size);
      b.put(name, sym, at.x, at.y);
      continue;
    }
    kindSymbol(b, sym, size);
    double scale = m.snapScale.value_or(pieceScale);
    // Hidden slots become transparent at start; the look drawn beneath shows the child where to drop.
    putSlot(b, name, sym, at, scale, size * scale + 16, m.visibleSlots);
  }
  for (size_t i = 0; i < pieces.size(); ++i)
    b.put("a" + std::to_string(i + 1), pieces[i], homes[i].x, homes[i].y, pieceScale);
  if (m.screen == "renzhi1") teachingPictures(b);

  // The narration names the places' shape where they all have one.
  std::vector<std::string> names;
  for (const auto& sym : slots) {
    std::string n = "the " + kindName(kindOfSymbol(sym));
    if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
  }
  const PieceLook look = pieceLookOf(m.run, m.screen);
  const std::string one = pieceWord(look, true), many = pieceWord(look);
  std::string say = look == PieceLook::Shapes ? "Put each shape on the place that looks just like it."
                                              : "Put each " + one + " on the place with the same shape.";
  if (names.size() == 1) say += " Look for the place of " + names.front() + ".";
  if (pieces.size() > slots.size()) say += " Some " + many + " have no place.";
  b.introduce("Put each " + one + " on its place.");
  b.narrate(say + " " + kPressTick);
}

}  // namespace

void registerJudgeBoards() {
  forEachScreen<KindMember, KindBoard>({pelmora::kindMembers(), pelmora::kindReuses()}, kBoards, [](const KindMember& m, const KindBoard& k) {
    std::string mechanic = k.playsAs ? std::string("kind match as ") + k.playsAs : "kind match";
    boards().claim(screenPath(m.run, m.screen), {mechanic, [&m, &k](ScreenBuilder& b, const LessonScreenInfo&) { kindBoard(b, m, k); }});
  });
  claimBoard(14, "game4", "game frame",
             "Look at the picture. The house, the tree and the sun are made of shapes. Which shapes can you see?", shapeHouse);
}

}  // namespace gen
