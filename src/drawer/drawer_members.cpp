#include "drawer/drawer_members.h"

#include <array>

namespace pelmora {

namespace {

constexpr std::nullopt_t still = std::nullopt;

// run, screen, aids, turn step, work layer beneath, that picture click-through, targets, pen
const std::array<DrawerRow, 21> kMembers{{
    {1, "renzhi2", 18, still},
    {4, "renzhi2", 12, still},
    {6, "renzhi2", 60, still},
    {7, "renzhi2", 15, still},
    {8, "renzhi2", 30, still},
    {9, "renzhi2", 49, still},
    {11, "renzhi2", 4, still},
    {12, "renzhi2", 27, still},
    {18, "renzhi2", 21, still},
    {19, "renzhi2", 28, still},
    {20, "renzhi2", 56, still},
    {21, "renzhi2", 10, still},
    // The first teaching page's drawer starts hidden; its copies pass beneath `dd`.
    {10, "renzhi1", 4, still, "dd"},
    {2, "renzhi2", 20, 90},
    {3, "renzhi2", 21, 90},
    {15, "renzhi2", 4, 90, "ren", true},
    {17, "renzhi2", 9, 90},
    {22, "renzhi2", 15, 45},
    {24, "renzhi2", 10, 90},
    {5, "renzhi2", 25, still, {}, false, 25},
    {16, "renzhi2", 27, still, {}, false, 0, true},
}};

const std::array<DrawerRow, 1> kReuses{{
    {23, "renzhi2", 12, 90},   // as run 24 renzhi2
}};

}  // namespace

std::span<const DrawerRow> drawerMembers() { return kMembers; }
std::span<const DrawerRow> drawerReuses() { return kReuses; }

const DrawerRow* drawerRowOf(int run, std::string_view screen) {
  for (auto rows : {drawerMembers(), drawerReuses()})
    for (const auto& r : rows)
      if (r.run == run && r.screen == screen) return &r;
  return nullptr;
}

}  // namespace pelmora
