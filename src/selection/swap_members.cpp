#include <array>

#include "selection/swap.h"

namespace pelmora {

namespace {

// run, screen, items, answer order, policy
const std::array<SwapMember, 1> kMembers{{
    {4, "game3", 6, "a0 a4 a2 a3 a1 a5", RearmPolicy::RestartOnly},
}};

}  // namespace

std::span<const SwapMember> swapMembers() { return kMembers; }

}  // namespace pelmora
