// Zone boards: the areas the rules test are big, plainly drawn places (a
// basket, a pond, a box) that show what belongs in them; the pieces lie in
// rows above them. Zones are placed first, so a piece always takes the press.
#include <cmath>
#include <string>

#include "drag_game_boards.h"
#include "kind_art.h"

namespace gen {

using namespace art;

namespace {

const Colour kBasketRim = rgb(0x6D4C41);
const Colour kPondEdge = rgb(0x4FC3F7);

Pictures basket(double w, double h, Colour weave) {
  Pictures p = {polygon({{-w / 2, -h / 2 + 30}, {w / 2, -h / 2 + 30}, {w / 2 - 40, h / 2}, {-w / 2 + 40, h / 2}}, weave)};
  for (int i = 1; i < 4; ++i) {
    const double y = -h / 2 + 30 + i * (h - 30) / 4;
    p.push_back(line({{-w / 2 + 10 + 40.0 * i / 4, y}, {w / 2 - 10 - 40.0 * i / 4, y}}, kBasketRim, 6));
  }
  p.push_back(rect(-w / 2 - 10, -h / 2 + 14, w + 20, 30, kBasketRim, 14));
  return p;
}

// A place of the board: a rounded area in a light colour, with a picture
// of what goes there in its corner. A piece's ring takes the colour of the
// edge of the place it belongs in.
Pictures place(double w, double h, Colour fill, Colour edge, const Pictures& hint) {
  Pictures p = {box(-w / 2, -h / 2, w, h, fill, edge, 8, 40)};
  append(p, moved(hint, -w / 2 + 78, -h / 2 + 78, 0.62));
  return p;
}


Pictures pond(double w, double h) {
  return {ellipse(0, 0, w / 2, h / 2, kPondEdge), ellipse(0, 0, w / 2 - 24, h / 2 - 20, rgb(0x81D4FA))};
}

// Run 1, fourth exercise: two baskets; two pieces of one kind go in each.
void sameKind(ScreenBuilder& b) {
  still(b, "basket", basket(500, 320, rgb(0xD7A86E)));
  // Close enough that one piece can lie over both.
  b.put("b1", "basket", 690, 660);
  b.put("b2", "basket", 1230, 660);
  const char* kinds[] = {"mc1", "mc2", "mc1", "mc3", "mc4", "mc2"};
  auto at = spread(6, 300, 240);
  for (int k = 0; k < 6; ++k) {
    kindSymbol(b, kinds[k], 130);
    b.put("a" + std::to_string(k + 1), kinds[k], at[static_cast<size_t>(k)].x, at[static_cast<size_t>(k)].y);
  }
}

// Run 1, first game: apples to the basket, fish to the pond, balls to the
// toy box, flowers to the pot.
void fourPlaces(ScreenBuilder& b) {
  Pictures apples = basket(380, 290, rgb(0xD7A86E));
  append(apples, moved(apple(), 0, 10, 0.6));
  still(b, "z_apples", apples);
  still(b, "z_pond", pond(400, 290));
  still(b, "z_toys", place(380, 290, rgb(0xC8E6C9), palette::green, ball(palette::blue)));
  still(b, "z_pot", place(380, 290, rgb(0xFFF59D), palette::orange, flower(palette::purple)));
  const double y = 665;
  b.put("a1", "z_apples", 270, y);
  b.put("a2", "z_pond", 735, y);
  b.put("a3", "z_toys", 1195, y);
  b.put("a4", "z_pot", 1655, y);
  still(b, "p_apple", token(apple(), 0.85, kBasketRim));
  still(b, "p_ball", token(ball(palette::blue), 0.62, palette::green));
  still(b, "p_flower", token(moved(flower(palette::purple), 0, -35), 0.8, palette::orange));
  still(b, "p_fish", token(animal(Animal::Fish), 0.5, kPondEdge));
  // b1..b3 apples, b4..b7 balls, b8..b10 flowers, b11, b12 fish, mixed along two rows.
  const char* look[] = {"p_apple", "p_apple", "p_apple", "p_ball", "p_ball", "p_ball", "p_ball",
                        "p_flower", "p_flower", "p_flower", "p_fish", "p_fish"};
  const int slotOf[] = {0, 7, 3, 1, 9, 5, 10, 2, 6, 11, 4, 8};
  auto at = rows(12, 6, 265, 250, 150);
  for (int k = 0; k < 12; ++k) {
    Vec2 p = at[static_cast<size_t>(slotOf[k])];
    b.put("b" + std::to_string(k + 1), look[k], p.x, p.y);
  }
}

// Run 16, second game: chicks to the nest, fish to the pond, rabbits to the hutch.
void threeHomes(ScreenBuilder& b) {
  still(b, "z_nest", place(460, 300, rgb(0xFFF8E1), palette::sun, animal(Animal::Chick)));
  still(b, "z_pond", pond(460, 300));
  still(b, "z_hutch", place(460, 300, rgb(0xD7CCC8), kBasketRim, animal(Animal::Rabbit)));
  b.put("a", "z_nest", 400, 650);
  b.put("b", "z_pond", 960, 650);
  b.put("c", "z_hutch", 1520, 650);
  still(b, "p_chick", token(animal(Animal::Chick), 0.5, palette::sun));
  still(b, "p_fish", token(animal(Animal::Fish), 0.5, kPondEdge));
  still(b, "p_rabbit", token(animal(Animal::Rabbit), 0.42, kBasketRim));
  const char* look[] = {"p_chick", "p_chick", "p_chick", "p_fish", "p_fish", "p_rabbit", "p_rabbit"};
  const int slotOf[] = {0, 4, 2, 5, 1, 3, 6};
  auto at = spread(7, 310, 225);
  for (int k = 0; k < 7; ++k) {
    Vec2 p = at[static_cast<size_t>(slotOf[k])];
    b.put("a" + std::to_string(k + 1), look[k], p.x, p.y);
  }
}

// Run 1, fourth game: the two red balls to the toy box, the four fish to
// the pond; the other five stay out. The box and the pond appear when their
// buttons are pressed, with a sparkle; each button is the place it shows,
// small, with a finger pressing it.
void revealedPlaces(ScreenBuilder& b) {
  const Pictures toyBox = place(460, 300, rgb(0xFFCDD2), palette::red, ball(palette::red)), water = pond(560, 300);
  still(b, "z_box", toyBox);
  still(b, "z_pond", water);
  // Close enough that one piece can lie over both.
  b.put("mb1", "z_box", 650, 680);
  b.put("mb2", "z_pond", 1240, 680);
  std::vector<Frame> sparkle = {frame({})};
  for (int f = 2; f <= 14; ++f) {
    Pictures p;
    const double grow = 0.6 + 0.05 * f;
    for (int i = 0; i < 10; ++i) {
      const double a = i * M_PI / 5 + f * 0.15;
      p.push_back(star(std::round(300 * grow * std::cos(a)), std::round(170 * grow * std::sin(a)), 30, 13, 5, palette::sun));
    }
    sparkle.push_back(frame(p, "", f == 14 ? gotoAndStop(1) : FrameAction{}));
  }
  resting(b, "sparkle", sparkle);
  b.put("mc1", "sparkle", 650, 680, 0.8);
  b.put("mc2", "sparkle", 1240, 680);
  auto button = [](const Pictures& zone, const Pictures& what, Colour edge) {
    Pictures p = {rect(-132, -107, 270, 230, palette::shadow, 30), box(-135, -115, 270, 230, palette::white, edge, 10, 30)};
    append(p, moved(zone, 0, -10, 0.42));
    append(p, moved(what, 0, -10, 0.6));
    append(p, moved(pointingHand(), 84, 44, 0.5));
    return p;
  };
  still(b, "btn_box", button(toyBox, ball(palette::red), palette::red));
  still(b, "btn_pond", button(water, animal(Animal::Fish), kPondEdge));
  b.put("b1", "btn_box", 190, 680);
  b.put("b2", "btn_pond", 1730, 680);
  still(b, "p_ball", token(ball(palette::red), 0.62, palette::red));
  still(b, "p_fish", token(animal(Animal::Fish), 0.5, kPondEdge));
  still(b, "p_sun", token(sun(), 0.42, palette::sun));
  still(b, "p_flower", token(moved(flower(palette::orange), 0, -35), 0.8, palette::orange));
  still(b, "p_star", token(star5(palette::sun, 80), 0.8, palette::sun));
  const char* look[] = {"p_ball", "p_ball", "p_fish", "p_fish", "p_fish", "p_fish",
                        "p_sun", "p_flower", "p_star", "p_sun", "p_flower"};
  const int slotOf[] = {2, 8, 0, 4, 10, 6, 1, 3, 5, 7, 9};
  auto at = rows(11, 6, 265, 250, 150);
  for (int k = 0; k < 11; ++k) {
    Vec2 p = at[static_cast<size_t>(slotOf[k])];
    b.put("a" + std::to_string(k + 1), look[k], p.x, p.y);
  }
}

}  // namespace

void registerZoneBoards() {
  const std::string pieces = pieceWord(pieceLookOf(1, "baobao"));
  claimBoard(1, "baobao", "zone: two of a kind",
             {"Put the same " + pieces + " together.", "Put two " + pieces + " that are the same into each basket. Then press the tick."}, sameKind);
  claimBoard(1, "game1", "zone: point in zone", {"Put each thing where it belongs.",
              "Apples go in the basket. Fish go in the pond. Balls go in the green box. Flowers go in the yellow box. Then press the tick."},
             fourPlaces);
  claimBoard(16, "game2", "zone: point in zone", "Chicks go to the nest. Fish go to the pond. Rabbits go to the hutch. Then press the tick.", threeHomes);
  claimBoard(1, "game4", "zone: name lists, reveal", "Press the corner buttons, and see the box and the pond. Put two red balls in the box. Put four fish in the pond. Then press the tick.", revealedPlaces);
}

}  // namespace gen
