#include <array>

#include "selection/choose_one.h"

namespace pelmora {

namespace {

constexpr RearmPolicy RO = RearmPolicy::RestartOnly;
constexpr bool slides = true, stays = false;

// run, screen, options, display clip, right option, choice, policy, slide
const std::array<ChooseOneMember, 3> kMembers{{
    {2, "game3", 5, "mc", 2, Choice::Latch, RO, stays},
    {9, "baobao", 4, "mc22", 3, Choice::Show, RO, slides},
    {4, "game4", 4, "phone", 2, Choice::Answer, std::nullopt, stays},
}};

}  // namespace

std::span<const ChooseOneMember> chooseOneMembers() { return kMembers; }

}  // namespace pelmora
