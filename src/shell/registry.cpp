#include "shell/registry.h"

#include "drag_games/drag_game_screens.h"
#include "drawer/drawer_screens.h"
#include "judge/judge_screens.h"
#include "pen/pen_screens.h"
#include "scenes/scene_screens.h"
#include "selection/selection_screens.h"
#include "shell/activity_frame.h"
#include "shell/home.h"
#include "shell/lesson_menu.h"
#include "shell/lesson_runs.h"
#include "shell/picker.h"
#include "shell/startup.h"

namespace pelmora {

std::unique_ptr<ScreenLogic> Registry::make(Screen& screen) const {
  const MakeLogic* make = makers_.find(screen.path());
  return make ? (*make)(screen) : nullptr;
}

void registerShell(Registry& r) {
  r.add<Startup>("pelmora");
  r.add<Home>("main");
  r.add<Picker>("menu1", 1, 12);
  r.add<Picker>("menu2", 13, 24);
  for (int run = 1; run <= kLessons; ++run) r.add<LessonMenu>(screenPath(run, "caidan"));
}

// Every activity screen that no mechanic claims has its frame alone.
void registerFrameOnly(Registry& r) {
  for (int run = 1; run <= kLessons; ++run)
    for (auto name : kLessonScreens)
      if (auto kind = kindOfScreen(name); kind && !r.has(screenPath(run, name))) r.add<FrameOnly>(screenPath(run, name), run, *kind);
}

const Registry& screens() {
  static const Registry registry = [] {
    Registry r;
    registerShell(r);
    registerSceneScreens(r);
    registerJudgeScreens(r);
    registerDragGameScreens(r);
    registerPenScreens(r);
    registerDrawerScreens(r);
    registerSelectionScreens(r);
    registerFrameOnly(r);
    return r;
  }();
  return registry;
}

}  // namespace pelmora
