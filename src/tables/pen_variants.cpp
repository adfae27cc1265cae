/*
 * Describes how the pens of each pen screen behave, one row a screen, and looks a row up by run
 * and screen name. The rows stand in two tables: screens with a variant of their own, and screens
 * that play as one of those. penVariantOf searches both, so its caller need not know which table a
 * screen is in.
 */
#include "tables/pen_variants.h"

#include <array>

#include "tables/screen_rows.h"

namespace pelmora {

namespace {

constexpr ArmingForm Gated = ArmingForm::Gated;
constexpr ArmingForm AtPickUp = ArmingForm::AtPickUp;
// In the rows below both gated forms go with flag and the other forms with noFlag, because a gated
// pen needs a held flag to consult.
constexpr ArmingForm AtPickUpGated = ArmingForm::AtPickUpGated;
constexpr ArmingForm WhileHeld = ArmingForm::WhileHeld;
constexpr ArmingForm NoArming = ArmingForm::None;
constexpr PenRestart Leaves = PenRestart::Leaves;
constexpr PenRestart PutsDown = PenRestart::PutsDown;
constexpr PenRestart FirstFrame = PenRestart::PutsDownFirstFrame;
// Paired with AtPickUp in the rows below: there a put-down alone leaves the items answering, so
// the restart has to disarm them as well.
constexpr PenRestart Disarms = PenRestart::PutsDownDisarms;
constexpr PenNext NextLeaves = PenNext::Leaves;
constexpr PenNext NextPutsDown = PenNext::PutsDown;
// The rows for renzhi2, game4 and baobao take this value, in step with hasNextButton, which is
// false for those kinds.
constexpr PenNext NoNext = PenNext::Absent;
// The row columns are positional, and two swapped bools would still compile; these names make such
// a slip visible.
constexpr bool flag = true, noFlag = false, raise = true, stays = false, stageTick = true, ownTick = false;

// Leaves first at 0 and last at -1, which is what PenSet::single() tests for. single("a1") is
// therefore one pen whose whole name is a1.
constexpr PenSet single(std::string_view name) { return {name}; }
// Both ends count: row("a", 0, 2) is a0, a1 and a2. Keep last at or above first, or the set reads
// as a single pen.
constexpr PenSet row(std::string_view prefix, int first, int last) { return {prefix, first, last}; }

// run, screen, pens, swatches, held flag, arming form, raise, restart, next, follow tick
const std::array<PenVariant, 26> kVariants{{
    {1, "game3", row("a", 0, 2), 0, noFlag, AtPickUp, stays, Leaves, NextLeaves, ownTick},
    {3, "baobao", single("pen1"), 3, flag, Gated, stays, FirstFrame, NoNext, ownTick},
    {4, "baobao", single("pen"), 0, flag, Gated, stays, PutsDown, NoNext, ownTick},
    {4, "game2", single("pen"), 0, noFlag, WhileHeld, stays, Leaves, NextLeaves, ownTick},
    {6, "game1", row("a", 1, 4), 0, flag, Gated, stays, Leaves, NextLeaves, ownTick},
    {7, "game3", single("pen1"), 6, flag, Gated, stays, PutsDown, NextPutsDown, ownTick},
    {8, "game3", single("pen"), 0, flag, Gated, stays, PutsDown, NextPutsDown, ownTick},
    {9, "game1", single("pen"), 0, noFlag, NoArming, stays, PutsDown, NextPutsDown, ownTick},
    {10, "game3", row("a", 1, 9), 0, flag, Gated, stays, PutsDown, NextLeaves, ownTick},
    {10, "renzhi2", single("pen"), 0, flag, Gated, stays, PutsDown, NoNext, ownTick},
    {12, "game1", row("a", 0, 3), 0, noFlag, AtPickUp, stays, PutsDown, NextLeaves, ownTick},
    {13, "game2", single("pen"), 0, flag, Gated, stays, PutsDown, NextLeaves, ownTick},
    {13, "game4", row("a", 1, 8), 0, flag, Gated, stays, PutsDown, NoNext, ownTick},
    {14, "baobao", row("a", 1, 2), 0, flag, AtPickUpGated, raise, PutsDown, NoNext, ownTick},
    {15, "game1", row("a", 1, 2), 0, flag, AtPickUpGated, stays, PutsDown, NextLeaves, ownTick},
    {15, "game4", row("a", 0, 2), 0, flag, AtPickUpGated, raise, PutsDown, NoNext, stageTick},
    {16, "baobao", row("a", 1, 2), 0, flag, AtPickUpGated, raise, PutsDown, NoNext, ownTick},
    {16, "renzhi2", single("a1"), 0, noFlag, WhileHeld, raise, Leaves, NoNext, ownTick},
    {20, "game1", single("pen"), 0, noFlag, WhileHeld, stays, Leaves, NextLeaves, ownTick},
    {21, "game1", row("pen", 1, 2), 0, noFlag, AtPickUp, stays, Disarms, NextLeaves, ownTick},
    {21, "game4", row("a", 1, 5), 0, noFlag, AtPickUp, raise, PutsDown, NoNext, ownTick},
    {22, "game1", row("a", 1, 3), 0, noFlag, AtPickUp, stays, PutsDown, NextLeaves, ownTick},
    {22, "game2", row("a", 1, 5), 0, noFlag, AtPickUp, stays, PutsDown, NextLeaves, ownTick},
    {22, "game3", row("a", 1, 3), 0, noFlag, AtPickUp, stays, PutsDown, NextLeaves, ownTick},
    {23, "game4", single("pen"), 0, noFlag, WhileHeld, stays, Leaves, NoNext, ownTick},
    {24, "baobao", row("pen", 0, 3), 0, noFlag, AtPickUp, stays, Disarms, NoNext, ownTick},
}};

// Each carries the pen of the member named beside it, with its own lesson's pens.
const std::array<PenVariant, 2> kReuses{{
    {21, "game3", row("a", 0, 2), 0, noFlag, AtPickUp, stays, Leaves, NextLeaves, ownTick},   // as run 1 game3
    {21, "baobao", row("a", 1, 2), 0, flag, AtPickUpGated, raise, PutsDown, NoNext, ownTick},  // as run 16 baobao
}};

}  // namespace

std::span<const PenVariant> penVariants() { return kVariants; }
std::span<const PenVariant> penReuses() { return kReuses; }

// Variants are searched before reuses, so a screen entered in both would get its variant row. Run
// 21 "game3" is found only among the reuses; a screen in neither table gives null.
const PenVariant* penVariantOf(int run, std::string_view screen) { return rowOf({penVariants(), penReuses()}, run, screen); }

}  // namespace pelmora
