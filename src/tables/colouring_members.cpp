/*
 * Holds the colouring rows as two constant tables, the members and the screens that play as one of
 * them, and hands them out as spans.
 */
#include "tables/colouring_members.h"

#include <array>

namespace pelmora {

namespace {

constexpr ColourFrame Own = ColourFrame::PenNumber;
constexpr ColourFrame Next = ColourFrame::PenNumberPlusOne;
constexpr RearmPolicy AF = RearmPolicy::AfterFeedback;
constexpr RearmPolicy AFR = RearmPolicy::AfterFeedbackAndRestart;
constexpr RearmPolicy RO = RearmPolicy::RestartOnly;
constexpr std::nullopt_t never = std::nullopt;
constexpr CellTest Labels = CellTest::Labels;
// Used by run 12 game1 alone, together with Next: pen a0 paints frame 1, which this test counts as
// uncoloured, while a1 paints frame 2 and passes on to the labels.
constexpr CellTest Coloured = CellTest::ColouredThenLabels;
constexpr bool trace = true, quiet = false;

// run, screen, cell prefix, colour frames, policy, test, trace
const std::array<ColouringMember, 13> kMembers{{
    {1, "game3", "b", Next, AFR, Labels, quiet},
    {3, "baobao", "b", Own, AFR, Labels, quiet},
    {6, "game1", "b", Own, RO, Labels, trace},
    {10, "game3", "b", Own, never, Labels, quiet},
    {12, "game1", "b", Next, AF, Coloured, quiet},
    {13, "game4", "b", Own, never, Labels, quiet},
    {14, "baobao", "b", Next, never, Labels, quiet},
    {15, "game1", "b", Next, RO, Labels, quiet},
    {16, "baobao", "b", Next, RO, Labels, quiet},
    {21, "game1", "a", Next, RO, Labels, quiet},
    {21, "game4", "b", Next, RO, Labels, quiet},
    {22, "game1", "b", Next, AF, Labels, quiet},
    {22, "game2", "b", Next, AF, Labels, quiet},
}};

// The size must match the rows: one row too many does not compile, while one too few leaves an
// empty row with run 0 and no screen name.
const std::array<ColouringMember, 2> kReuses{{
    {21, "game3", "b", Next, AFR, Labels, quiet},   // as run 1 game3
    {21, "baobao", "b", Next, RO, Labels, quiet},   // as run 16 baobao
}};

}  // namespace

std::span<const ColouringMember> colouringMembers() { return kMembers; }
std::span<const ColouringMember> colouringReuses() { return kReuses; }

}  // namespace pelmora
