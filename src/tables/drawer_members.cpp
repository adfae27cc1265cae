#include "tables/drawer_members.h"

#include <array>

#include "tables/screen_rows.h"

namespace pelmora {

namespace {

constexpr std::nullopt_t still = std::nullopt;

// run, screen, turn step, work layer beneath, that picture click-through, pen
// (a released copy snaps onto the target of its kind where the file has targets)
const std::array<DrawerRow, 21> kMembers{{
    {1, "renzhi2", still},
    {4, "renzhi2", still},
    {6, "renzhi2", still},
    {7, "renzhi2", still},
    {8, "renzhi2", still},
    {9, "renzhi2", still},
    {11, "renzhi2", still},
    {12, "renzhi2", still},
    {18, "renzhi2", still},
    {19, "renzhi2", still},
    {20, "renzhi2", still},
    {21, "renzhi2", still},
    // The first teaching page's drawer starts hidden; its copies pass beneath `dd`.
    {10, "renzhi1", still, "dd"},
    {2, "renzhi2", 90},
    {3, "renzhi2", 90},
    {15, "renzhi2", 90, "ren", true},
    {17, "renzhi2", 90},
    {22, "renzhi2", 45},
    {24, "renzhi2", 90},
    {5, "renzhi2", still},
    {16, "renzhi2", still, {}, false, true},
}};

const std::array<DrawerRow, 1> kReuses{{
    {23, "renzhi2", 90},   // as run 24 renzhi2
}};

}  // namespace

std::span<const DrawerRow> drawerMembers() { return kMembers; }
std::span<const DrawerRow> drawerReuses() { return kReuses; }

const DrawerRow* drawerRowOf(int run, std::string_view screen) { return rowOf({drawerMembers(), drawerReuses()}, run, screen); }

}  // namespace pelmora
