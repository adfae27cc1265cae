#include <array>

#include "selection/frame_line_matching.h"

namespace pelmora {

namespace {

// run, screen, pairs, policy
const std::array<FrameLineMember, 1> kMembers{{
    {18, "game1", 2, RearmPolicy::RestartOnly},
}};

}  // namespace

std::span<const FrameLineMember> frameLineMembers() { return kMembers; }

}  // namespace pelmora
