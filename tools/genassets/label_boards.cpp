// Label boards. The slot-frame game: each slot shows, faint, the animal
// that belongs there, and on frame n + 1 the animal of piece n; that frame
// is labelled "dui" on the slot it belongs to, every other frame with a
// label of its own. The free-piece game: socks to lay out freely beside six
// pegs whose pictures read "dui".
#include <string>

#include "drag_game_boards.h"

namespace gen {

using namespace art;

namespace {

// Draws two drag boards and registers each under its lesson screen. Both name the pieces a1, a2,
// ... and the targets b1, b2, ..., and carry the answer in the frame label "dui". An animal slot
// has a frame for each piece, one of them right; a peg has a single frame. Small index tables mix
// the starting places.
const Animal kAnimals[] = {Animal::Duck, Animal::Rabbit, Animal::Fish, Animal::Cat, Animal::Pig, Animal::Bear};
// Paired with kAnimals by index: animal n takes entry n - 1 of both, on the piece and in the slot
// frames alike.
const Colour kRings[] = {palette::sun, rgb(0xBDBDBD), rgb(0x4FC3F7), palette::orange, rgb(0xF48FB1), rgb(0x8D6E63)};

// Works on its own copy and recolours only a fill or stroke that is there, so an unfilled outline
// stays unfilled.
Pictures silhouette(Pictures p) {
  for (auto& pic : p) {
    if (pic.fill) pic.fill = rgb(0x78909C, 0.35);
    if (pic.stroke) pic.stroke = rgb(0x78909C, 0.5);
  }
  return p;
}

// Run 9, second game.
void animalSlots(ScreenBuilder& b) {
  for (int n = 1; n <= 6; ++n) {
    const size_t i = static_cast<size_t>(n - 1);
    still(b, "animal" + std::to_string(n), token(animal(kAnimals[i]), 0.5, kRings[i]));
  }
  // Piece numbers from 1, by slot: slot 1 wants piece 3, so it shows a faint fish, and its frame 4
  // is "dui" while its frame 2 is "p1".
  const int rightPiece[] = {3, 5, 1, 6, 2, 4};
  const Pictures frameBox = {box(-110, -110, 220, 220, rgb(0xFFFFFF, 0.6), rgb(0x90A4AE), 6, 30)};
  auto places = spread(6, 650, 270);
  for (int s = 1; s <= 6; ++s) {
    const int right = rightPiece[s - 1];
    std::vector<Frame> frames;
    Pictures empty = frameBox;
    append(empty, silhouette(moved(animal(kAnimals[static_cast<size_t>(right - 1)]), 0, 0, 0.6)));
    frames.push_back(frame(empty, "empty"));
    for (int n = 1; n <= 6; ++n) {
      Pictures shown = frameBox;
      append(shown, token(animal(kAnimals[static_cast<size_t>(n - 1)]), 0.5, kRings[static_cast<size_t>(n - 1)], 150));
      frames.push_back(frame(shown, n == right ? "dui" : "p" + std::to_string(n), stop()));
    }
    const std::string sym = "slot" + std::to_string(s);
    resting(b, sym, frames);
    b.put("b" + std::to_string(s), sym, places[static_cast<size_t>(s - 1)].x, places[static_cast<size_t>(s - 1)].y);
  }
  auto homes = spread(6, 300, 240);
  // Indexes into homes from 0, each used once so that no two animals share a place: animal 1
  // starts at homes[2].
  const int homeOf[] = {2, 5, 0, 4, 1, 3};
  for (int n = 1; n <= 6; ++n) {
    Vec2 at = homes[static_cast<size_t>(homeOf[n - 1])];
    b.put("a" + std::to_string(n), "animal" + std::to_string(n), at.x, at.y);
  }
}

Pictures sock(Colour c) {
  return {polygon({{-22, -60}, {22, -60}, {22, 20}, {55, 30}, {55, 60}, {-22, 60}}, c), rect(-26, -66, 52, 18, palette::white, 6)};
}

// Run 24, first game.
void socks(ScreenBuilder& b) {
  const Colour colours[] = {palette::red, palette::blue, palette::sun, palette::green, palette::purple, palette::orange};
  b.draw(line({{120, 560}, {1800, 560}}, rgb(0x8D6E63), 6));
  auto pegs = spread(6, 640, 270);
  for (int k = 0; k < 6; ++k) {
    const std::string sym = "peg" + std::to_string(k + 1);
    resting(b, sym, {frame({rect(-12, -80, 24, 50, rgb(0xA1887F), 6), disc(0, 10, 70, 70, rgb(0xFFFFFF, 0.7), colours[k], 8),
                            ellipse(0, 10, 26, 26, colours[k])},
                           "dui")});
    b.put("b" + std::to_string(k + 1), sym, pegs[static_cast<size_t>(k)].x, pegs[static_cast<size_t>(k)].y);
  }
  // The toe reaches 55 to the right but the cuff only 26 to the left; moving by -16 makes that 39
  // and 42, about centred on the token.
  for (int k = 0; k < 6; ++k) still(b, "sock" + std::to_string(k + 1), token(moved(sock(colours[k]), -16, 0), 0.8, colours[k]));
  const int slotOf[] = {0, 7, 3, 10, 5, 1, 8, 2, 11, 4, 6, 9};
  auto at = rows(12, 6, 260, 250, 150);
  for (int n = 0; n < 12; ++n) {
    Vec2 p = at[static_cast<size_t>(slotOf[n])];
    // Twelve socks from six symbols make two of each colour: a1 and a7 are both sock1, at places 0
    // and 8.
    b.put("a" + std::to_string(n + 1), "sock" + std::to_string(n % 6 + 1), p.x, p.y);
  }
}

}  // namespace

void registerLabelBoards() {
  claimBoard(9, "game2", "slot frames, labels", "Drag each animal into the frame that shows it. Then press the tick.", animalSlots);
  claimBoard(24, "game1", "free pieces, label rule", {"Hang each sock under its peg.", "Drag each sock under the peg of the same colour. Then press the tick."}, socks);
}

}  // namespace gen
