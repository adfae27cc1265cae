/*
 * Supplies the single dice screen: run 20 game3, two tokens, the face due 3000 ms after the click.
 */
#include "drag_games/dice_game.h"

#include <array>

namespace pelmora {

namespace {

constexpr std::array<DiceMember, 1> kMembers{{{20, "game3", 2, 3000}}};

}  // namespace

std::span<const DiceMember> diceMembers() { return kMembers; }

}  // namespace pelmora
