/*
 * Describes the one plane screen: fourteen pieces and five planes, hence ten seats.
 */
#include "drag_games/plane_game.h"

#include <array>

namespace pelmora {

namespace {

constexpr std::array<PlaneMember, 1> kMembers{{{2, "game1", 14, 5}}};

}  // namespace

std::span<const PlaneMember> planeMembers() { return kMembers; }

}  // namespace pelmora
