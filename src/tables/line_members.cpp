/*
 * Holds one row for each line-matching screen and finds a row by run and screen name. lineMembers
 * gives the table in its written order, and lineRowOf points into that same table, whose rows last
 * as long as the program.
 */
#include "tables/line_members.h"

#include <array>

#include "tables/screen_rows.h"

namespace pelmora {

namespace {

constexpr PairKey R = PairKey::RightItem;
constexpr PairKey L = PairKey::LeftItem;
constexpr JoinedItem Loses = JoinedItem::LosesHandler;
constexpr JoinedItem Through = JoinedItem::ClickThrough;
constexpr LineForm Strict = LineForm::Strict;
constexpr LineForm Lenient = LineForm::Lenient;
constexpr LineForm PerLeft = LineForm::PerLeftItem;
constexpr RearmPolicy RO = RearmPolicy::RestartOnly;
constexpr bool arms = true, resetsOnly = false;

// run, screen, pair lists keyed by, a joined item, judge form, policy, next
const std::array<LineMember, 13> kMembers{{
    {4, "game1", R, Loses, Strict, RO, arms},
    {6, "baobao", R, Loses, Lenient, RO, resetsOnly},   // no next
    {6, "game2", R, Loses, Strict, RO, arms},
    {6, "game3", R, Loses, Strict, RO, arms},
    {10, "game1", R, Through, Lenient, RO, arms},
    {10, "game2", L, Loses, PerLeft, RO, arms},         // b6 belongs with no left item
    {14, "game1", R, Loses, Lenient, RO, arms},
    {14, "game2", R, Loses, Lenient, RO, arms},
    {15, "game2", R, Through, Lenient, RO, arms},
    {17, "game2", R, Through, Lenient, RO, arms},
    {20, "baobao", R, Through, Lenient, RO, resetsOnly},  // no next
    {21, "game2", R, Loses, Lenient, RO, resetsOnly},
    {24, "game3", R, Loses, Lenient, RO, arms},
}};

}  // namespace

std::span<const LineMember> lineMembers() { return kMembers; }

// The run is not the lesson number: run 10 is lesson 18. Run 10 with "game2" gives the PerLeft
// row, while run 10 with "game3" matches nothing and gives null, so test the result before use.
const LineMember* lineRowOf(int run, std::string_view screen) { return rowOf({lineMembers()}, run, screen); }

}  // namespace pelmora
