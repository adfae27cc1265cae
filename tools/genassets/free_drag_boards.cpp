// Free-dragging boards: things a child likes to move about, on tokens at
// least 130 px across, with a picture behind them that invites arranging
// (a garden, plates, a pond, a number line). The two snap pages show their
// places plainly; their pieces jump onto any of them.
#include <string>

#include "drag_game_boards.h"
#include "kind_art.h"

namespace gen {

using namespace art;

namespace {

const Colour kColours[] = {palette::red, palette::blue, palette::sun, palette::green, palette::purple, palette::orange,
                           rgb(0x00897B)};

void putAll(ScreenBuilder& b, const std::vector<std::string>& symbols, const std::vector<Vec2>& at) {
  for (size_t k = 0; k < symbols.size(); ++k) b.put("a" + std::to_string(k + 1), symbols[k], at[k].x, at[k].y);
}

std::vector<std::string> repeat(const std::vector<std::string>& looks, size_t n) {
  std::vector<std::string> out;
  for (size_t k = 0; k < n; ++k) out.push_back(looks[k % looks.size()]);
  return out;
}

// Run 3, first teaching page: four animals, four houses; any animal may go into any house.
void animalHouses(ScreenBuilder& b) {
  still(b, "home", moved(house(), 0, -20, 0.95));
  auto houses = spread(4, 650, 380);
  for (int n = 1; n <= 4; ++n) b.put("b" + std::to_string(n), "home", houses[static_cast<size_t>(n - 1)].x, houses[static_cast<size_t>(n - 1)].y);
  const Animal who[] = {Animal::Duck, Animal::Rabbit, Animal::Cat, Animal::Pig};
  std::vector<std::string> looks;
  for (int k = 0; k < 4; ++k) {
    looks.push_back("pet" + std::to_string(k + 1));
    still(b, looks.back(), token(animal(who[k]), 0.5, kColours[k]));
  }
  putAll(b, looks, spread(4, 300, 380));
}

// Run 5, first teaching page: see teaching_boards.cpp, where the snowy page keeps its art.

// Run 13, first game: seven flowers to plant in the beds, each in a hole dug for it.
void garden(ScreenBuilder& b) {
  for (int i = 0; i < 3; ++i) b.draw(rect(260 + i * 500, 560, 400, 240, rgb(0x8D6E63), 40));
  const int holes[] = {3, 2, 2};
  for (int i = 0; i < 3; ++i)
    for (Vec2 h : spread(static_cast<size_t>(holes[i]), 680, 125, 460 + i * 500)) b.draw(ellipse(h.x, h.y, 48, 26, rgb(0x4E342E)));
  std::vector<std::string> looks;
  for (int k = 0; k < 7; ++k) {
    looks.push_back("flower" + std::to_string(k + 1));
    still(b, looks.back(), token(moved(flower(kColours[k]), 0, -40), 1.0, kColours[k]));
  }
  putAll(b, looks, spread(7, 320, 235));
}

// Run 13, third game: twenty-one strawberries to share out on three plates.
Pictures strawberry() {
  return {polygon({{-45, -30}, {45, -30}, {30, 30}, {0, 60}, {-30, 30}}, palette::red),
          polygon({{-35, -32}, {-15, -55}, {0, -35}, {15, -55}, {35, -32}}, palette::green), ellipse(-15, 0, 4, 6, palette::sun),
          ellipse(12, 10, 4, 6, palette::sun), ellipse(0, 30, 4, 6, palette::sun)};
}
// Each plate shows seven places, so that the berries share out evenly.
void plates(ScreenBuilder& b) {
  for (int i = 0; i < 3; ++i) {
    b.draw(disc(420 + i * 540, 700, 230, 120, palette::white, rgb(0xB0BEC5), 8));
    for (Vec2 p : rows(7, 4, 655, 95, 90, 420 + i * 540)) b.draw(ring(p.x, p.y, 30, 22, rgb(0xEF9A9A), 5));
  }
  still(b, "berry", token(strawberry(), 1.0, palette::red));
  putAll(b, repeat({"berry"}, 21), rows(21, 11, 255, 155, 160));
}

// Run 14, second teaching page: three friends hop from lily pad to lily pad;
// the drawer at the side is only a picture.
void lilyPads(ScreenBuilder& b) {
  b.draw(ellipse(960, 640, 830, 170, rgb(0x81D4FA)));
  still(b, "pad", {ellipse(0, 0, 95, 60, rgb(0x66BB6A)), polygon({{0, 0}, {60, -45}, {90, -10}}, rgb(0x81D4FA))});
  auto pads = spread(7, 640, 225, 960);
  for (int n = 1; n <= 7; ++n) b.put("b" + std::to_string(n), "pad", pads[static_cast<size_t>(n - 1)].x, pads[static_cast<size_t>(n - 1)].y);
  // The drawer's body, its handle and the turntable stand here without logic: placed, they draw nothing.
  still(b, "idle", {});
  for (const char* name : {"chouti", "bashou", "zhuanpan"}) b.put(name, "idle", 110, 460);
  const Animal who[] = {Animal::Frog, Animal::Duck, Animal::Fish};
  std::vector<std::string> looks;
  for (int k = 0; k < 3; ++k) {
    looks.push_back("friend" + std::to_string(k + 1));
    still(b, looks.back(), token(animal(who[k]), 0.5, kColours[k + 2]));
  }
  putAll(b, looks, spread(3, 310, 300, 960));
}

// Run 16, fourth game: circles, squares and triangles to sort into three
// trays, each tray marked with the shape it takes, in that shape's colour.
void shapes(ScreenBuilder& b) {
  const Colour colours[] = {palette::red, palette::blue, palette::sun};
  const std::vector<std::vector<Vec2>> marks = {kindOutline(1, 0, 0, 70), kindOutline(2, 0, 0, 64), kindOutline(3, 0, 0, 70)};
  for (int i = 0; i < 3; ++i) {
    b.draw(box(180 + i * 540, 560, 480, 260, tint(colours[i]), shade(colours[i]), 6, 30));
    std::vector<Vec2> m = marks[static_cast<size_t>(i)];
    for (Vec2& p : m) p = {p.x + 230 + i * 540, p.y + 610};
    b.draw(outline(m, colours[i], palette::ink, 4));
  }
  still(b, "circle", {disc(0, 0, 62, 62, palette::red, palette::ink, 4)});
  still(b, "square", {box(-60, -60, 120, 120, palette::blue, palette::ink, 4, 6)});
  still(b, "triangle", {outline({{0, -66}, {66, 56}, {-66, 56}}, palette::sun, palette::ink, 4)});
  putAll(b, repeat({"circle", "square", "triangle"}, 18), rows(18, 9, 270, 185, 160));
}

// Run 18, third game: ten fish to bring into the pond. Its timeline has a
// second frame, which the screen never shows.
void fishPond(ScreenBuilder& b) {
  b.draw(ellipse(960, 660, 640, 170, rgb(0x4FC3F7)));
  b.draw(ellipse(960, 660, 590, 140, rgb(0x81D4FA)));
  // A ripple for each fish to swim to.
  for (Vec2 p : rows(10, 5, 610, 210, 100)) b.draw(ring(p.x, p.y, 62, 34, rgb(0xFFFFFF, 0.8), 5));
  for (int k = 0; k < 5; ++k) still(b, "fish" + std::to_string(k + 1), token(animal(Animal::Fish), 0.5, kColours[k]));
  putAll(b, repeat({"fish1", "fish2", "fish3", "fish4", "fish5"}, 10), rows(10, 5, 270, 300, 160));
  b.root().frames.push_back(b.root().frames.front());
}

// Run 18, first teaching page: twenty-five beads of five colours to thread.
void beads(ScreenBuilder& b) {
  b.draw(line({{160, 760}, {1760, 760}}, rgb(0x8D6E63), 8));
  std::vector<std::string> looks;
  for (int k = 0; k < 5; ++k) {
    looks.push_back("bead" + std::to_string(k + 1));
    still(b, looks.back(), {disc(0, 0, 62, 62, kColours[k], palette::ink, 4), ellipse(0, 0, 14, 14, palette::white),
                            ellipse(-25, -25, 12, 8, rgb(0xFFFFFF, 0.6))});
  }
  putAll(b, repeat(looks, 25), rows(25, 9, 260, 185, 165));
}

// Run 19, first teaching page: the numbers 1 to 10 to lay along the line.
void numberLine(ScreenBuilder& b) {
  b.draw(line({{150, 700}, {1770, 700}}, palette::ink, 8));
  for (int k = 0; k < 10; ++k) b.draw(ellipse(222 + k * 164, 700, 14, 14, palette::ink));
  const int order[] = {4, 9, 1, 7, 3, 10, 6, 2, 8, 5};
  std::vector<std::string> looks;
  for (int k = 0; k < 10; ++k) {
    looks.push_back("number" + std::to_string(order[k]));
    if (!b.hasSymbol(looks.back())) still(b, looks.back(), moved(numeral(order[k], kColours[order[k] % 7]), 0, 0, 0.85));
  }
  putAll(b, looks, rows(10, 5, 290, 300, 170));
}

// The fourth exercises of runs 23 and 13: four animals to bring home, each
// home drawn on the ground and ringed in the colour of its animal's token;
// the four pictures b1..b4 over the homes are made transparent and do nothing.
struct Home {
  Animal who;
  Colour colour;
  Pictures look;   // about 220 by 150, centred
};

void farm(ScreenBuilder& b, const std::vector<Home>& homes, Colour ground) {
  b.draw(rect(0, 540, kStageW, 320, ground));
  still(b, "spare", {box(-70, -70, 140, 140, rgb(0xFFFFFF, 0.5), palette::grey, 4, 20)});
  auto spare = spread(4, 700, 420);
  for (size_t n = 0; n < 4; ++n) {
    for (const Picture& p : moved(homes[n].look, spare[n].x, spare[n].y)) b.draw(p);
    b.draw(ring(spare[n].x, spare[n].y, 120, 84, homes[n].colour, 8));
    b.put("b" + std::to_string(n + 1), "spare", spare[n].x, spare[n].y);
  }
  std::vector<std::string> looks;
  for (size_t k = 0; k < homes.size(); ++k) {
    looks.push_back("farm" + std::to_string(k + 1));
    still(b, looks.back(), token(animal(homes[k].who), 0.5, homes[k].colour));
  }
  // Never above their own homes, so that each has somewhere to go.
  const size_t at[] = {2, 0, 3, 1};
  const auto row = spread(homes.size(), 320, 330);
  std::vector<Vec2> start;
  for (size_t k = 0; k < homes.size(); ++k) start.push_back(row[at[k]]);
  putAll(b, looks, start);
}

Pictures straw(Colour c) { return {ellipse(0, 20, 100, 50, c), ellipse(-40, 6, 40, 18, rgb(0xFFF59D)), ellipse(30, 10, 46, 20, rgb(0xFFF59D))}; }
Pictures mud() { return {ellipse(0, 10, 105, 60, rgb(0x8D6E63)), ellipse(-30, 0, 36, 18, rgb(0x6D4C41))}; }
Pictures cave() { return {ellipse(0, 30, 110, 90, rgb(0x9E9E9E)), ellipse(0, 50, 60, 50, rgb(0x424242))}; }
Pictures water() { return {ellipse(0, 10, 110, 60, rgb(0x4FC3F7)), ellipse(0, 10, 86, 42, rgb(0x81D4FA))}; }
Pictures hutch() { return {rect(-90, -50, 180, 120, rgb(0xD7CCC8), 16), rect(-60, -20, 120, 90, rgb(0x5D4037), 40)}; }

}  // namespace

void registerFreeDragBoards() {
  claimBoard(3, "renzhi1", "free drag, snap on overlap", {"Bring each animal into a house.", "Drag each of the four animals into a house."}, animalHouses);
  claimBoard(13, "game1", "free drag", {"Plant the seven flowers.", "Plant the seven flowers. Drag each one into a hole in the flower beds."}, garden);
  claimBoard(13, "game3", "free drag", "Share the strawberries out on the three plates. Put the same number on each plate.", plates);
  claimBoard(14, "renzhi2", "free drag, snap on overlap", "Help the three friends hop from lily pad to lily pad.", lilyPads);
  claimBoard(16, "game4", "free drag", "Sort the shapes into the trays. Circles, squares and triangles each go in a tray of their own.", shapes);
  claimBoard(18, "game3", "free drag", "Bring the ten fish into the pond.", fishPond);
  claimBoard(18, "renzhi1", "free drag", {"Thread the beads on the string.", "Thread the beads. Drag them onto the string, colour by colour."}, beads);
  claimBoard(19, "renzhi1", "free drag", {"Lay the numbers in order.", "Lay the numbers from one to ten along the line, in order."}, numberLine);
  claimBoard(23, "baobao", "free drag",
             {"Bring each animal home.", "Bring the cat, the pig, the chick and the bear home. Each home has the colour of its animal."}, [](ScreenBuilder& b) {
    farm(b,
         {{Animal::Cat, palette::orange, straw(rgb(0xFFCC80))}, {Animal::Pig, rgb(0x6D4C41), mud()},
          {Animal::Chick, palette::sun, straw(rgb(0xFFE082))}, {Animal::Bear, rgb(0x616161), cave()}},
         rgb(0xAED581));
  });
  claimBoard(13, "baobao", "free drag as run 23 baobao",
             {"Bring each animal home.", "Bring the rabbit, the duck, the frog and the bird home. Each home has the colour of its animal."}, [](ScreenBuilder& b) {
    farm(b,
         {{Animal::Rabbit, rgb(0x5D4037), hutch()}, {Animal::Duck, palette::blue, water()},
          {Animal::Frog, palette::green, {ellipse(0, 10, 100, 56, rgb(0x66BB6A)), polygon({{0, 10}, {90, -20}, {96, 30}}, rgb(0xAED581))}},
          {Animal::Bird, rgb(0x8D6E63), {ellipse(0, 20, 90, 44, rgb(0x8D6E63)), ellipse(0, 8, 64, 26, rgb(0x5D4037))}}},
         rgb(0xC5E1A5));
  });
}

}  // namespace gen
