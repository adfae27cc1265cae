/*
 * Registers a kind-match screen for each member and reuse row, then run 14's game4 on its own as a
 * plain game frame.
 */
#include "judge/judge_screens.h"

#include "judge/judged_frame.h"
#include "judge/kind_match.h"
#include "shell/registry.h"
#include "tables/lesson_runs.h"

namespace pelmora {

void registerJudgeScreens(Registry& r) {
  for (auto rows : {kindMembers(), kindReuses()})
    for (const KindMember& m : rows)
      r.add<KindMatch>(screenPath(m.run, m.screen), m.run, *kindOfScreen(m.screen), m);
  r.add<GameFrame>(screenPath(14, "game4"), 14, ScreenKind::Game4);
}

}  // namespace pelmora
