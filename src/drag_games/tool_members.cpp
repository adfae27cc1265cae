/*
 * Holds the two mark games, each with a pattern as long as its target count, and the three counter
 * games, whose pattern stays empty because they are judged by label.
 */
#include "drag_games/tool_game.h"

namespace pelmora {

namespace {

// Rows contain vectors, so this table is built during start-up and should not be read from another
// file's static initialisers.
const std::vector<ToolMember> kMembers{
    {2, "game2", ToolKind::Mark, "a", "b", 4, {2, 2, 1, 1}, false, RearmPolicy::AfterFeedbackAndRestart},
    {24, "game4", ToolKind::Mark, "a", "b", 3, {1, 1, 2}, false, RearmPolicy::RestartOnly},
    {3, "game2", ToolKind::Counter, "pg", "b", 8, {}, false, RearmPolicy::AfterFeedbackAndRestart},
    {20, "game2", ToolKind::Counter, "paopao", "a", 5, {}, true, RearmPolicy::AfterFeedbackAndRestart},
    {20, "game4", ToolKind::Counter, "tang", "a", 5, {}, true, RearmPolicy::AfterFeedbackAndRestart},
};

}  // namespace

std::span<const ToolMember> toolMembers() { return kMembers; }

}  // namespace pelmora
