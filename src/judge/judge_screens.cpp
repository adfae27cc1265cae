#include "judge/judge_screens.h"

#include "shell/registry.h"

namespace pelmora {

void registerJudgeScreens(Registry&) {}

}  // namespace pelmora
