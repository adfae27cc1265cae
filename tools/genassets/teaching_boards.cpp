// The boards of the first teaching pages with items, and of the snowy
// first teaching page. Items are raised cards (or, where an item animates
// itself, a picture on a round stand) along the bottom of the board; the
// pictures they act on stand above them. Instances that the page places
// without logic draw nothing.
#include <cmath>
#include <functional>
#include <map>

#include "scene_art.h"
#include "scene_boards.h"
#include "screens.h"

namespace gen {

using namespace art;

namespace {

const Colour kColours[] = {palette::red, palette::orange, palette::green, palette::blue, palette::purple, rgb(0x00897B),
                           rgb(0x6D4C41)};
Colour colourOf(int k) { return kColours[(k - 1) % 7]; }

std::string nameOf(const std::string& prefix, int k) { return prefix + std::to_string(k); }

// Items prefix<1>..prefix<n> in a row at height y, one picture each.
void cards(ScreenBuilder& b, int n, double y, const std::function<Pictures(int)>& icon, double gap = 330, double scale = 1,
           double centreX = 960) {
  const double first = centreX - gap * (n - 1) / 2.0;
  for (int k = 1; k <= n; ++k) {
    const std::string sym = nameOf("item", k);
    still(b, sym, card(icon(k)));
    b.put(nameOf("a", k), sym, first + (k - 1) * gap, y, scale);
  }
}

// The a-instances a<from>..a<to> that the page places and no logic reads.
// They draw nothing: a row of ornaments would be one more set to count.
void decorations(ScreenBuilder& b, int from, int to) {
  b.symbol("deco", {frame({})});
  for (int k = from; k <= to; ++k) b.put(nameOf("a", k), "deco", 960, 200);
}

// Where the one card of a page with one picture stands: level with the picture, to its
// left, so that the two read as a pair rather than a card left in a corner.
constexpr double kLoneX = 640, kLoneY = 500;

// The round stand an item that animates itself stands on, so that it looks like something to press.
const Pictures kStand = {ellipse(0, 110, 110, 26, rgb(0x000000, 0.18)), ellipse(0, 100, 100, 22, rgb(0xFFE0B2))};

Pictures shapeIcon(int k) {
  if (k == 1) return {ellipse(0, 0, 85, 85, palette::red)};
  return {polygon({{0, -90}, {95, 75}, {-95, 75}}, palette::blue)};
}

const Animal kAnimals[] = {Animal::Duck, Animal::Rabbit, Animal::Fish, Animal::Cat, Animal::Chick, Animal::Frog, Animal::Pig};

using Build = std::function<void(ScreenBuilder&)>;

struct Page {
  std::string mechanic;
  Build build;
  std::string narration;
  std::vector<std::string> words;   // what the spoken words s_hw1.. say: the word of item k
  std::string intro;                // the page's task in one short sentence
};

std::map<int, Page> pages() {
  std::map<int, Page> m;

  // Two dots bring the numeral 2 and two fish; one dot, the numeral 1 and the frog.
  m[2] = {"items reveal pictures", [](ScreenBuilder& b) {
            animation(b, "fish_swim", animal(Animal::Fish), Motion::Swim, 50);
            animation(b, "frog_hop", animal(Animal::Frog), Motion::Hop, 50);
            std::vector<Placement> inner = {place("a1", "fish_swim", -190, 10, 0.7), place("a2", "fish_swim", 20, 70, 0.7),
                                            place("a3", "frog_hop", 180, -70, 0.7)};
            b.symbol("pond", {frame({ellipse(0, 0, 380, 190, rgb(0x4FC3F7)), ellipse(0, 0, 330, 150, rgb(0x81D4FA))})}, inner);
            b.put("mc", "pond", 1240, 470);
            still(b, "num1", numeral(1, palette::green));
            still(b, "num2", numeral(2, palette::orange));
            b.put("b1", "num1", 480, 470, 1.4);
            b.put("b2", "num2", 480, 470, 1.4);
            // Each card's dots take the colour of the numeral they bring.
            cards(b, 2, 760, [](int k) { return k == 1 ? dots(2, palette::orange) : dots(1, palette::green); }, 400);
            decorations(b, 3, 7);
          }, "Press a card. Two dots bring the number two and two fish. One dot brings the number one and a frog.", {}, "Press a card, and see what comes."};

  // A circle and a triangle: each card shows its shape large, on an easel that waits empty until then.
  m[6] = {"items reveal pictures", [](ScreenBuilder& b) {
            b.draw(line({{800, 700}, {880, 240}}, rgb(0x8D6E63), 16));
            b.draw(line({{1120, 700}, {1040, 240}}, rgb(0x8D6E63), 16));
            b.draw(box(700, 220, 520, 440, palette::white, rgb(0x8D6E63), 12, 16));
            still(b, "big1", {disc(0, 0, 170, 170, palette::red, palette::white, 10)});
            still(b, "big2", {outline({{0, -190}, {200, 150}, {-200, 150}}, palette::blue, palette::white, 10)});
            b.put("b1", "big1", 960, 440);
            b.put("b2", "big2", 960, 440);
            cards(b, 2, 760, shapeIcon, 400);
            hintHand(b, {648, 760}, 90);
            decorations(b, 3, 7);
          }, "Press the circle card. A big red circle comes. Press the triangle card. A big blue triangle comes.", {}, "Press a card, and see its shape."};

  // The drum sets the ball bouncing.
  m[7] = {"item starts animation", [](ScreenBuilder& b) {
            animation(b, "ball_bounce", ball(palette::red), Motion::Bounce, 50);
            b.put("b1", "ball_bounce", 1200, 500, 1.3);
            cards(b, 1, kLoneY, [](int) { return drum(); }, 0, 1, kLoneX);
          }, "Press the drum, and the red ball bounces!", {}, "Press the drum!"};

  // The bear dances to the music.
  m[8] = {"animation, music twice", [](ScreenBuilder& b) {
            animation(b, "bear_dance", animal(Animal::Bear), Motion::Wiggle, 60);
            b.put("b1", "bear_dance", 1200, 500, 1.6);
            cards(b, 1, kLoneY, [](int) {
              return Pictures{ellipse(-25, 50, 35, 26, palette::purple), line({{8, 50}, {8, -70}, {60, -50}}, palette::purple, 12)};
            }, 0, 1, kLoneX);
            b.sound(tune("s_bj", 16, 5000));
          }, "Press the music card, and the bear dances!", {}, "Press the music card!"};

  // The rabbit card sets the rabbit hopping, the frog card the frog.
  m[9] = {"items start animations", [](ScreenBuilder& b) {
            still(b, "mound", {ellipse(0, 40, 520, 90, rgb(0x9CCC65)), ellipse(-200, 20, 60, 30, rgb(0x7CB342)),
                               ellipse(220, 30, 70, 30, rgb(0x7CB342))});
            b.put("mc", "mound", 960, 560);
            animation(b, "rabbit_hop", animal(Animal::Rabbit), Motion::Hop, 50);
            animation(b, "frog_jump", animal(Animal::Frog), Motion::Hop, 50);
            b.put("mc1", "rabbit_hop", 640, 440);
            b.put("mc2", "frog_jump", 1180, 470);
            cards(b, 2, 760, [](int k) { return animal(k == 1 ? Animal::Rabbit : Animal::Frog); }, 400);
            decorations(b, 3, 7);
          }, "Press the rabbit card. The rabbit hops. Press the frog card. The frog jumps.", {}, "Press a card, and an animal moves."};

  // Numeral k fills the basket with k apples.
  m[11] = {"items switch frames", [](ScreenBuilder& b) {
             Pictures basket = {rect(-260, -20, 520, 170, rgb(0xBCAAA4), 30), frameRect(-260, -20, 520, 170, rgb(0x6D4C41), 10, 30),
                                line({{-200, -20}, {-160, -160}, {160, -160}, {200, -20}}, rgb(0x6D4C41), 12)};
             std::vector<Frame> fs = {frame(basket, "", stop())};
             for (int k = 1; k <= 4; ++k) {
               Pictures full = basket;
               for (int i = 0; i < k; ++i) append(full, moved(apple(), -180 + i * 120, -30, 0.8));
               append(full, {text(std::to_string(k), -260, 60, 520, 90, 80, palette::ink, true)});
               fs.push_back(frame(full, "", stop()));
             }
             b.symbol("basket", std::move(fs));
             b.put("mc", "basket", 960, 440);
             cards(b, 4, 760, [](int k) { return numeral(k, colourOf(k)); }, 320);
             decorations(b, 5, 7);
           }, "Press a number card. The basket fills with that many apples. One, two, three, four!", {}, "Press a number card, and count the apples."};

  // Numeral n lights up its column: n balls, n squares and n stars, all in the numeral's colour.
  m[12] = {"items highlight pictures", [](ScreenBuilder& b) {
             const char* rows[] = {"b", "c", "d"};
             for (int r = 0; r < 3; ++r)
               for (int k = 1; k <= 3; ++k) {
                 const std::string sym = std::string(rows[r]) + "pic" + std::to_string(k);
                 twoState(b, sym, group(k, colourOf(k), r), 95);
                 b.put(nameOf(rows[r], k), sym, 560 + (k - 1) * 400, 290 + r * 150, 0.75);
               }
             cards(b, 3, 790, [](int k) { return numeral(k, colourOf(k)); }, 400, 0.85);
             decorations(b, 4, 7);
           }, "Press a number card. That many balls, squares and stars light up. Count them!", {}, "Press a number card, and count."};

  // The sun card opens the bud into a flower.
  m[13] = {"item highlights picture", [](ScreenBuilder& b) {
             Pictures bud = {line({{0, 0}, {0, 200}}, palette::green, 14), ellipse(40, 140, 40, 16, palette::green),
                             ellipse(0, -20, 45, 65, rgb(0xF06292))};
             Pictures open = {line({{0, 0}, {0, 200}}, palette::green, 14), ellipse(40, 140, 40, 16, palette::green)};
             append(open, moved(flower(rgb(0xF06292)), 0, -20, 2.2));
             b.symbol("bloom", {frame(bud, "", stop()), frame(halo(open, 150), "", stop())});
             b.put("b1", "bloom", 1200, 420);
             cards(b, 1, kLoneY, [](int) { return sun(); }, 0, 1, kLoneX);
             decorations(b, 2, 7);
           }, "Press the sun card, and the flower opens.", {}, "Press the sun card."};

  // The star card spins the windmill.
  m[15] = {"item starts animation", [](ScreenBuilder& b) {
             Pictures sails;
             for (int i = 0; i < 4; ++i) {
               double a = i * M_PI / 2;
               sails.push_back(polygon({{0, 0}, {std::round(170 * std::cos(a) - 40 * std::sin(a)), std::round(170 * std::sin(a) + 40 * std::cos(a))},
                                        {std::round(170 * std::cos(a)), std::round(170 * std::sin(a))}},
                                       colourOf(i + 1)));
             }
             sails.push_back(ellipse(0, 0, 22, 22, palette::ink));
             animation(b, "windmill", sails, Motion::Spin, 60);
             still(b, "mill", {polygon({{-50, 0}, {50, 0}, {80, 330}, {-80, 330}}, rgb(0xFFCCBC)), rect(-25, 240, 50, 90, rgb(0x6D4C41), 6)});
             b.put("tower", "mill", 1200, 320);
             b.put("mc", "windmill", 1200, 320);
             cards(b, 1, kLoneY, [](int) { return star5(palette::sun, 80); }, 0, 1, kLoneX);
           }, "Press the star card, and the windmill turns round.", {}, "Press the star card."};

  // Six animals on stands; each jumps when pressed.
  m[20] = {"items animate, music loop", [](ScreenBuilder& b) {
             for (int k = 1; k <= 6; ++k) {
               const std::string sym = nameOf("jumper", k);
               animation(b, sym, animal(kAnimals[k - 1]), Motion::Bounce, 40, kStand);
               b.put(nameOf("a", k), sym, 310 + (k - 1) * 260, 600, 0.85);
             }
             b.sound(tune("sond", 5, 5000));
           }, "Press an animal, and it jumps! A duck, a rabbit, a fish, a cat, a chick and a frog.", {}, "Press an animal, and it jumps!"};

  // A ball that spins, a star that grows, a chick that wiggles.
  m[22] = {"items animate themselves", [](ScreenBuilder& b) {
             animation(b, "self1", ball(palette::blue), Motion::Spin, 50, kStand);
             animation(b, "self2", star5(palette::sun, 90), Motion::Grow, 50, kStand);
             animation(b, "self3", animal(Animal::Chick), Motion::Wiggle, 50, kStand);
             for (int k = 1; k <= 3; ++k) b.put(nameOf("a", k), nameOf("self", k), 560 + (k - 1) * 400, 560);
           }, "Press the ball, the star or the chick. Watch it move!", {}, "Press a picture, and it moves."};

  // Numeral cards under groups of dots; the group with that many dots jumps.
  m[23] = {"items start animations", [](ScreenBuilder& b) {
             const int kinds[] = {6, 3, 1, 2, 5, 7, 4};
             for (int k = 1; k <= 7; ++k) animation(b, nameOf("md", k), dots(k, colourOf(k)), Motion::Bounce, 40);
             for (int i = 1; i <= 7; ++i) b.put(nameOf("b", i), nameOf("md", kinds[i - 1]), 240 + (i - 1) * 240, 400, 0.8);
             cards(b, 7, 700, [&](int k) { return numeral(kinds[k - 1], colourOf(kinds[k - 1])); }, 240, 0.8);
           }, "Press a number card. The group with that many dots jumps.", {}, "Press a number card."};

  // Four animal cards: each lights up its animal; the first two also say its name.
  m[1] = {"items with spoken words", [](ScreenBuilder& b) {
            for (int k = 1; k <= 4; ++k) {
              twoState(b, nameOf("pic", k), animal(kAnimals[k - 1]), 130);
              b.put(nameOf("b", k), nameOf("pic", k), 480 + (k - 1) * 320, 440, 0.9);
            }
            cards(b, 4, 760, [](int k) { return animal(kAnimals[k - 1]); }, 320);
            decorations(b, 5, 7);
          }, "Press an animal card. Its animal lights up. The duck and the rabbit say their names.", {"Duck", "Rabbit"},
          "Press an animal card."};

  // Five, two, one: the card's number says, then that many apples appear on the branch. The
  // three reveals share apples (five is b1, b2, b4, b5, b6; two is b1 and b6; one is b6; b3 is
  // never left shown), so the apples hang in one even row with b6 in its middle, above the
  // middle card, the "1", and b1 beside it: each reveal is a close group, never with a gap.
  m[4] = {"word then reveal chain", [](ScreenBuilder& b) {
            b.draw(line({{400, 372}, {700, 352}, {1200, 362}, {1520, 340}}, rgb(0x6D4C41), 22));
            still(b, "apple", apple());
            const double at[] = {1160, 560, 960, 760, 1360, 960};   // b1..b6 along the row
            for (int k = 1; k <= 6; ++k) {
              if (k != 3) b.draw(ellipse(at[k - 1], 352, 38, 16, rgb(0x43A047)));
              b.put(nameOf("b", k), "apple", at[k - 1], 440, 1.2);
            }
            const int shown[] = {5, 2, 1};
            const double cardX[] = {560, 1360, 960};
            for (int k = 1; k <= 3; ++k) {
              const std::string sym = nameOf("item", k);
              still(b, sym, card(numeral(shown[k - 1], colourOf(k))));
              b.put(nameOf("a", k), sym, cardX[k - 1], 760);
            }
            hintHand(b, {448, 760}, 90);
            decorations(b, 4, 7);
          }, "Press a number card. Listen to the number. Then count the apples that come.", {"Five", "Two", "One"},
          "Press a number card, and listen."};

  // The sun and the moon; the moon card also lights up the night sky.
  m[16] = {"items with spoken words", [](ScreenBuilder& b) {
             Pictures night = {rect(-200, -150, 400, 300, rgb(0x283593), 30), ellipse(60, -20, 80, 80, rgb(0xFFF59D)),
                               ellipse(90, -40, 70, 70, rgb(0x283593))};
             for (Vec2 at : {Vec2{-120, -90}, Vec2{-60, 60}, Vec2{-150, 40}, Vec2{130, 90}})
               night.push_back(star(at.x, at.y, 18, 8, 5, rgb(0xFFF59D)));
             twoState(b, "nightsky", night, 200);
             b.put("b2", "nightsky", 1200, 430);
             still(b, "daysky", {rect(-200, -150, 400, 300, rgb(0x81D4FA), 30)});
             b.put("day", "daysky", 700, 430);
             still(b, "daysun", moved(sun(), 0, 0, 0.8));
             b.put("daysun", "daysun", 700, 430);
             cards(b, 2, 760, [](int k) {
               if (k == 1) return moved(sun(), 0, 0, 0.75);
               return Pictures{ellipse(0, 0, 80, 80, rgb(0xFFF59D)), ellipse(35, -20, 70, 70, palette::white)};
             }, 500);
             decorations(b, 3, 7);
           }, "Press the sun card and the moon card. Listen to their names. The moon brings the night sky.", {"Sun", "Moon"},
           "Press the sun card or the moon card."};

  // The bird flies round its nest, the fish swims round its bowl; then their stars light up.
  m[24] = {"word chain, self-ending clips", [](ScreenBuilder& b) {
             addReturningClip(b, "Timeline_10", 80, animal(Animal::Bird));
             addReturningClip(b, "Timeline_13", 60, animal(Animal::Fish));
             Pictures nest = {ellipse(0, 80, 170, 60, rgb(0x8D6E63)), ellipse(0, 60, 140, 40, rgb(0x6D4C41))};
             Pictures nestWithBird = nest;
             append(nestWithBird, moved(animal(Animal::Bird), 0, 10, 0.8));
             b.symbol("nest", {frame(nestWithBird, "", stop()), frame(halo(nest, 180), "", stop())},
                      {[] {
                        Placement p = place("", "Timeline_10", 0, 0);
                        p.from = p.to = 2;
                        return p;
                      }()});
             Pictures bowl = {disc(0, 0, 170, 150, rgb(0xB3E5FC, 0.8), palette::white, 8), rect(-120, 120, 240, 30, rgb(0x90A4AE), 8)};
             Pictures bowlWithFish = bowl;
             append(bowlWithFish, moved(animal(Animal::Fish), 0, 0, 0.7));
             b.symbol("bowl", {frame(bowlWithFish, "", stop()), frame(halo(bowl, 170), "", stop())},
                      {[] {
                        Placement p = place("", "Timeline_13", 0, 0);
                        p.from = p.to = 2;
                        return p;
                      }()});
             b.put("c1", "nest", 420, 420, 0.9);
             b.put("c2", "bowl", 1500, 420, 0.9);
             for (int k = 1; k <= 3; ++k) {
               twoState(b, nameOf("spark", k), star5(colourOf(k + 1), 80), 90);
               b.put(nameOf("b", k), nameOf("spark", k), 760 + (k - 1) * 200, 265, 0.8);
             }
             // The cat of the third card, at home on its cushion between the other two homes.
             b.draw(ellipse(960, 548, 170, 42, rgb(0xC62828)));
             b.draw(ellipse(960, 540, 142, 30, rgb(0xEF5350)));
             for (const Picture& p : moved(animal(Animal::Cat), 960, 455, 0.8)) b.draw(p);
             const Animal shown[] = {Animal::Bird, Animal::Fish, Animal::Cat};
             cards(b, 3, 760, [&](int k) { return animal(shown[k - 1]); }, 400);
             decorations(b, 4, 7);
           }, "Press the bird card and the fish card. Listen to their names. Then see where each one lives.", {"Bird", "Fish"},
           "Press the bird card or the fish card."};
  return m;
}

// Sounds beyond the frame's: the item sound (an effect) and the spoken words.
void pageSounds(ScreenBuilder& b, int run, const Page& page) {
  if (run != 8 && run != 20) b.sound(pop("sond"));
  for (size_t k = 0; k < page.words.size(); ++k) b.sound(speech("s_hw" + std::to_string(k + 1), page.words[k]));
}

// The snowy page: ten pictures of a winter garden lie beneath the falling
// snow; the snowman's parts, the controls and the next page lie above it.
void snowyPage(ScreenBuilder& b) {
  setSky(b, rgb(0x9FB8D8));
  still(b, "s_ground", {rect(0, 700, kStageW, 170, rgb(0xF5FAFF)), onStage(ellipse(960, 700, 1100, 70, rgb(0xF5FAFF)))});
  still(b, "s_hill1", {onStage(ellipse(400, 720, 600, 200, rgb(0xDDEBF7)))});
  still(b, "s_hill2", {onStage(ellipse(1500, 730, 660, 220, rgb(0xDDEBF7)))});
  still(b, "s_pine", pine(true));
  still(b, "s_house", house());
  still(b, "s_moon", {ellipse(0, 0, 70, 70, rgb(0xFFF59D)), ellipse(30, -20, 60, 60, rgb(0x9FB8D8))});
  still(b, "s_fence", {rect(-200, -10, 400, 16, rgb(0x8D6E63)), rect(-200, 40, 400, 16, rgb(0x8D6E63)),
                       rect(-190, -50, 26, 130, rgb(0xA1887F), 6), rect(-13, -50, 26, 130, rgb(0xA1887F), 6),
                       rect(164, -50, 26, 130, rgb(0xA1887F), 6)});
  const struct {
    const char* symbol;
    double x, y, s;
  } below[] = {{"s_hill1", 0, 0, 1}, {"s_hill2", 0, 0, 1}, {"s_ground", 0, 0, 1}, {"s_moon", 1500, 260, 1},
               {"s_pine", 200, 560, 1.1}, {"s_pine", 380, 600, 0.8}, {"s_pine", 1760, 580, 1}, {"s_house", 1450, 590, 1},
               {"s_fence", 1000, 640, 1}, {"s_fence", 1190, 665, 0.8}};
  int k = 0;
  for (const auto& p : below) b.put(nameOf("s", ++k), p.symbol, p.x, p.y, p.s);
  // The pieces of a snowman to build.
  const Colour snow = rgb(0xFAFDFF), edge = rgb(0x90A4AE);
  still(b, "part1", {disc(0, 0, 110, 100, snow, edge, 6)});
  still(b, "part2", {disc(0, 0, 80, 75, snow, edge, 6), ellipse(0, -20, 8, 8, palette::ink), ellipse(0, 20, 8, 8, palette::ink)});
  still(b, "part3", {disc(0, 0, 58, 55, snow, edge, 6), ellipse(-18, -10, 7, 7, palette::ink), ellipse(18, -10, 7, 7, palette::ink)});
  // The hat and the carrot nose are tall and wide enough to grab like the rest.
  still(b, "part4", {rect(-45, -60, 90, 96, palette::ink, 6), rect(-68, 30, 136, 24, palette::ink, 8)});
  still(b, "part5", {polygon({{-58, 50}, {-36, 62}, {58, -58}}, palette::orange), line({{-50, 58}, {-66, 70}}, palette::green, 10)});
  const Vec2 at[] = {{480, 790}, {720, 790}, {930, 790}, {1110, 790}, {1270, 790}};
  for (int i = 1; i <= 5; ++i) b.put(nameOf("a", i), nameOf("part", i), at[i - 1].x, at[i - 1].y);
  flakeSymbols(b);
}

}  // namespace

void registerTeachingBoards() {
  for (auto& [run, page] : pages()) {
    boards().claim(screenPath(run, "renzhi1"), Board{page.mechanic, [page](ScreenBuilder& b, const LessonScreenInfo& info) {
                     page.build(b);
                     b.introduce(page.intro);
                     b.narrate(page.narration);
                     pageSounds(b, info.run, page);
                   }});
  }
  boards().claim(screenPath(5, "renzhi1"), Board{"free drag under snowfall", [](ScreenBuilder& b, const LessonScreenInfo&) {
                   snowyPage(b);
                   b.introduce("Let's build a snowman!");
                   b.narrate("It is snowing! Drag the three snowballs, the hat and the carrot. Build a snowman!");
                 }});
}

}  // namespace gen
