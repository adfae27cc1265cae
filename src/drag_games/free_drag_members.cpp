/*
 * Holds the settings of the free-dragging screens in two constant tables, handed out as spans. In
 * the run 5 row, for example, five pieces have no slots and the flake layer goes to stack position
 * 10.
 */
#include "drag_games/free_drag.h"

#include <array>

namespace pelmora {

namespace {

constexpr FreeDrop Snap = FreeDrop::SnapOnOverlap;
constexpr FreeDrop Free = FreeDrop::None;
constexpr std::nullopt_t noSnow = std::nullopt;

// run, screen, pieces, slots, release, transparent slots, restart turns back,
// holds its first frame, flake layer
constexpr std::array<FreeDragMember, 10> kMembers{{
    {3, "renzhi1", 4, 4, Snap, false, false, false, noSnow},
    {5, "renzhi1", 5, 0, Free, false, false, false, 10},
    {13, "game1", 7, 0, Free, false, false, false, noSnow},
    {13, "game3", 21, 0, Free, false, false, false, noSnow},
    {14, "renzhi2", 3, 7, Snap, false, false, false, noSnow},
    {16, "game4", 18, 0, Free, false, false, false, noSnow},
    {18, "game3", 10, 0, Free, false, false, true, noSnow},
    {18, "renzhi1", 25, 0, Free, false, false, false, noSnow},
    {19, "renzhi1", 10, 0, Free, false, false, false, noSnow},
    {23, "baobao", 4, 4, Free, true, true, false, noSnow},
}};

// Plays as run 23 baobao.
constexpr std::array<FreeDragMember, 1> kReuses{{
    {13, "baobao", 4, 4, Free, true, true, false, noSnow},
}};

}  // namespace

// The span refers to a constant with static storage, so it stays valid for the whole program.
std::span<const FreeDragMember> freeDragMembers() { return kMembers; }
// The reused row repeats the values of run 23 baobao under run 13, so a change to one has to be
// made in the other as well for both to keep playing alike.
std::span<const FreeDragMember> freeDragReuses() { return kReuses; }

}  // namespace pelmora
