#include <array>

#include "selection/choose_and_place.h"

namespace pelmora {

namespace {

// run, screen, sources, slots
const std::array<PlaceMember, 1> kMembers{{
    {13, "renzhi2", 7, 7},
}};

}  // namespace

std::span<const PlaceMember> placeMembers() { return kMembers; }

}  // namespace pelmora
