/*
 * Holds the zone games' boards as a constant table and hands it out as a read-only view.
 */
#include "drag_games/zone_game.h"

namespace pelmora {

namespace {

// The zone numbers run in piece order: in run 16, {1, 1, 1, 2, 2, 3, 3} gives a1 to a3 zone a, a4
// and a5 zone b.
const std::vector<ZoneMember> kMembers{
    {1, "baobao", ZoneRule::SameKind, "a", 6, {"b1", "b2"}, {}, {}, RearmPolicy::AfterFeedback, true, false},
    {1, "game1", ZoneRule::PointInZone, "b", 12, {"a1", "a2", "a3", "a4"}, {1, 1, 1, 3, 3, 3, 3, 4, 4, 4, 2, 2}, {},
     RearmPolicy::AfterFeedback, true, false},
    {16, "game2", ZoneRule::PointInZone, "a", 7, {"a", "b", "c"}, {1, 1, 1, 2, 2, 3, 3}, {},
     RearmPolicy::AfterFeedbackAndRestart, false, false},
    {1, "game4", ZoneRule::NameList, "a", 11, {"mb1", "mb2"}, {}, {"a1,a2", "a3,a4,a5,a6"},
     RearmPolicy::AfterFeedbackAndRestart, true, true},
};

}  // namespace

std::span<const ZoneMember> zoneMembers() { return kMembers; }

}  // namespace pelmora
