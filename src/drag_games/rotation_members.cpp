#include "drag_games/rotation_game.h"

#include <array>

namespace pelmora {

namespace {

constexpr RotationDrop Snap = RotationDrop::SnapByKind;
constexpr RotationDrop Free = RotationDrop::None;

// run, screen, pieces, slots, step, release, raise on press
constexpr std::array<RotationMember, 8> kMembers{{
    {17, "baobao", 4, 4, 90, Snap, true},
    {17, "game1", 4, 4, 90, Snap, false},
    {17, "game3", 4, 4, 90, Snap, false},
    {19, "baobao", 28, 0, 30, Free, false},
    {22, "baobao", 17, 0, 30, Free, false},
    {23, "game1", 4, 4, 90, Snap, false},
    {23, "game2", 6, 0, 15, Free, false},
    // Its six slots are made transparent and take part in nothing.
    {23, "game3", 6, 6, -60, Free, false},
}};

}  // namespace

std::span<const RotationMember> rotationMembers() { return kMembers; }

}  // namespace pelmora
