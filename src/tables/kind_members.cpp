/*
 * Holds one row of rules for each screen judged by kind, split into members and the screens that
 * reuse a member's game. The short names below exist to keep the rows readable, and each row fills
 * the fields of KindMember strictly by position. Callers either walk one list through its span or
 * look up a single screen in both with kindRowOf.
 */
#include "tables/kind_members.h"

#include <array>

#include "tables/screen_rows.h"

namespace pelmora {

namespace {

// These fill two neighbouring columns of the same type, drop test first, so a swap compiles
// unnoticed. Run 5 baobao has Pt, Box: the drop goes by the slot's registration point, the
// judgement by overlapping boxes.
constexpr HitTest Box = HitTest::Box;
constexpr HitTest Pt = HitTest::Point;
constexpr PairEntry Piece = PairEntry::Piece;
// Used by run 3 game3 alone, which has a count of 6. Rows without a count carry Piece only to fill
// the column, as the entry matters just where there is a count.
constexpr PairEntry Slot = PairEntry::Slot;
// Used by run 12 game4 alone, whose restart therefore leaves the judge button as it is.
constexpr RearmPolicy AF = RearmPolicy::AfterFeedback;
constexpr RearmPolicy AFR = RearmPolicy::AfterFeedbackAndRestart;
constexpr RearmPolicy RO = RearmPolicy::RestartOnly;
// Serves three columns: as the count it selects the lenient rule, as a scale it means that none is
// set. Do not write 0 instead, since that is a value: run 9 game3 sets all three, with 9, 0.45 and
// 0.72.
constexpr std::nullopt_t none = std::nullopt;
// Two pairs of names for the last two columns, both plain bool. Written in the wrong order, quiet,
// visible would still compile and mean hidden slots with traces on.
constexpr bool visible = true, hidden = false, traces = true, quiet = false;

// run, screen, drop test, judge test, count, pair entry, policy, snap
// scale, restart scale, slots, traces
const std::array<KindMember, 41> kMembers{{
    {1, "game2", Box, Box, none, Piece, AFR, 0.35, 1.0, visible, quiet},
    {2, "baobao", Box, Box, none, Piece, RO, none, none, hidden, quiet},
    {2, "game4", Box, Box, none, Piece, AFR, none, none, hidden, quiet},
    {3, "game1", Box, Box, 10, Piece, AFR, none, none, hidden, quiet},
    {3, "game3", Box, Box, 6, Slot, AFR, none, none, hidden, quiet},
    {5, "baobao", Pt, Box, none, Piece, RO, none, none, hidden, quiet},
    {5, "game1", Box, Box, none, Piece, RO, none, none, hidden, quiet},
    {5, "game2", Box, Box, none, Piece, RO, none, none, hidden, quiet},
    {5, "game3", Pt, Pt, none, Piece, RO, none, none, hidden, quiet},
    {6, "game4", Box, Box, none, Piece, RO, none, none, hidden, quiet},
    {7, "game1", Box, Box, none, Piece, RO, none, none, hidden, quiet},
    {7, "game2", Box, Box, none, Piece, RO, none, none, hidden, quiet},
    {7, "game4", Box, Box, none, Piece, RO, none, none, hidden, quiet},
    {8, "baobao", Box, Box, none, Piece, RO, none, none, hidden, quiet},
    {8, "game1", Box, Box, none, Piece, RO, none, none, hidden, quiet},
    {8, "game2", Box, Box, none, Piece, RO, none, none, hidden, quiet},
    {8, "game4", Box, Box, none, Piece, RO, none, none, hidden, quiet},
    {9, "game3", Box, Box, 9, Piece, RO, 0.45, 0.72, hidden, quiet},
    {10, "baobao", Box, Box, none, Piece, RO, none, none, visible, quiet},
    {10, "game4", Box, Box, none, Piece, RO, none, none, hidden, quiet},
    {11, "baobao", Box, Box, none, Piece, RO, none, none, hidden, quiet},
    {11, "game3", Box, Box, none, Piece, RO, none, none, hidden, quiet},
    {11, "game4", Box, Box, none, Piece, RO, none, none, hidden, quiet},
    {12, "baobao", Box, Box, 3, Piece, RO, none, none, hidden, traces},
    {12, "game2", Box, Box, 5, Piece, AFR, none, none, hidden, traces},
    {12, "game4", Box, Box, 5, Piece, AF, none, none, hidden, traces},
    {14, "game3", Box, Box, none, Piece, RO, none, none, hidden, quiet},
    {15, "baobao", Box, Box, none, Piece, RO, none, none, hidden, quiet},
    {15, "game3", Box, Box, none, Piece, RO, none, none, hidden, quiet},
    {16, "game1", Box, Box, none, Piece, RO, none, none, hidden, quiet},
    {16, "game3", Box, Box, none, Piece, RO, none, none, hidden, quiet},
    {17, "renzhi1", Box, Box, none, Piece, RO, none, none, visible, quiet},
    {18, "baobao", Box, Box, none, Piece, RO, none, none, hidden, quiet},
    {18, "game2", Box, Box, none, Piece, RO, none, none, visible, quiet},
    {18, "game4", Box, Box, none, Piece, RO, none, none, visible, quiet},
    {19, "game1", Box, Box, none, Piece, RO, none, none, hidden, quiet},
    {19, "game2", Box, Box, none, Piece, RO, none, none, hidden, quiet},
    {19, "game3", Box, Box, none, Piece, RO, none, none, hidden, quiet},
    {19, "game4", Box, Box, none, Piece, RO, none, none, hidden, quiet},
    {22, "game4", Box, Box, none, Piece, RO, none, none, hidden, quiet},
    {24, "game2", Box, Box, none, Piece, RO, none, none, hidden, quiet},
}};

// Each plays the plain game of the member named beside it, with its own lesson's pieces.
const std::array<KindMember, 5> kReuses{{
    {5, "game4", Box, Box, none, Piece, RO, none, none, hidden, quiet},    // as run 11 game4
    {7, "baobao", Box, Box, none, Piece, RO, none, none, hidden, quiet},   // as run 11 baobao
    {11, "game1", Box, Box, none, Piece, RO, none, none, hidden, quiet},   // as run 5 game1
    {11, "game2", Box, Box, none, Piece, RO, none, none, hidden, quiet},   // as run 5 game2
    {17, "game4", Box, Box, none, Piece, RO, none, none, hidden, quiet},   // as run 11 game4
}};

}  // namespace

// The span views the static table itself, so it stays valid as long as the program runs.
std::span<const KindMember> kindMembers() { return kMembers; }
// Reuse rows repeat their model's values in full and are not linked to it: a change to run 11
// game4 has to be made by hand in run 5 game4 and run 17 game4 as well.
std::span<const KindMember> kindReuses() { return kReuses; }

// Run 5 game4 has no member row and is found among the reuses; run 5 renzhi1 is in neither list
// and gives null. No screen stands in both lists, so the order of the search does not matter; keep
// it so when adding a row.
const KindMember* kindRowOf(int run, std::string_view screen) { return rowOf({kindMembers(), kindReuses()}, run, screen); }

}  // namespace pelmora
