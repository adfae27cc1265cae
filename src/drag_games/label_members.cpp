/*
 * Lists both label games: run 9 game2 switches its six slots, run 24 game1 reads six clips beside
 * twelve free pieces.
 */
#include "drag_games/label_game.h"

#include <array>

namespace pelmora {

namespace {

constexpr std::array<LabelMember, 2> kMembers{{
    {9, "game2", 6, 6, true, RearmPolicy::AfterFeedback},
    {24, "game1", 12, 6, false, RearmPolicy::AfterFeedbackAndRestart},
}};

}  // namespace

std::span<const LabelMember> labelMembers() { return kMembers; }

}  // namespace pelmora
