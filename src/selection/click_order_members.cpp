/*
 * Holds the click-order rows in a fixed table and finds one by run and screen. The accepted
 * answers are written in the form the joined record takes: digits for Number entries, whole
 * instance names for Name entries, with commas and no spaces.
 */
#include <array>

#include "selection/click_order.h"

namespace pelmora {

namespace {

constexpr RearmPolicy RO = RearmPolicy::RestartOnly;
constexpr RearmPolicy AFR = RearmPolicy::AfterFeedbackAndRestart;
constexpr NextReset plain = NextReset::None;
constexpr NextReset resets = NextReset::AsRestart;
// A row that stops before this last field has no pen, since the field defaults to false.
constexpr bool pen = true;
constexpr std::nullopt_t none = std::nullopt;

// run, screen, items, entry, a repeated click, polyline width, overlay beneath, answers, policy, next,
// clip played when right, vanish, restart alpha, record traced, length traced, pen
const std::array<ClickOrderMember, 4> kMembers{{
    {9, "game4", "a1..a20", Entry::Number, Repeat::Nothing, 5, "",
     {"20,19,18,17,16,15,14,13,12,11,10,9,8,7,6,5,4,3,2,1", ""}, RO, plain, "", false, none, true, false},
    {9, "game1", "a1..a20", Entry::Number, Repeat::ClosingLoop, 3, "",
     {"20,19,18,17,16,15,14,13,12,11,10,9,8,7,6,5,4,3,2,1,20", "20,19,18,17,16,15,14,13,12,11,10,9,8,7,6,5,4,3,2,1"}, AFR,
     resets, "", false, none, true, true, pen},
    {3, "game4", "a1..a5 b1..b5 c1..c5 d1..d5 e1..e5 f1..f5 g1..g4 h1..h4", Entry::Name, Repeat::Again, 5, "qingwa",
     {"a1,b2,c3,d3,e4,f3,g2,h2,g3,h4", ""}, RO, plain, "qingwa", false, none, true, false},
    {12, "game3", "a1..a9 b1..b14 c1..c12", Entry::Name, Repeat::Again, 0, "",
     {"a1,c1,b1,c2,b2,b3,a2,b6,a5,a4,b8,a7,c10,b11,c12", ""}, RO, plain, "", true, 0.6, false, false},
}};

}  // namespace

std::span<const ClickOrderMember> clickOrderMembers() { return kMembers; }

// Both keys are compared, since game4 occurs under runs 9 and 3. The result points into the static
// table, so it stays valid; it is null when no row fits.
const ClickOrderMember* clickOrderRowOf(int run, std::string_view screen) {
  for (const auto& m : kMembers)
    if (m.run == run && m.screen == screen) return &m;
  return nullptr;
}

}  // namespace pelmora
