/*
 * Fills one Registry by passing it through the register functions in turn, on the first call of
 * screens(). Later calls return the same object, so references to it stay good while the program
 * runs.
 */
#include "app/screens.h"

#include "drag_games/drag_game_screens.h"
#include "drawer/drawer_screens.h"
#include "judge/judge_screens.h"
#include "pen/pen_screens.h"
#include "scenes/scene_screens.h"
#include "selection/selection_screens.h"

namespace pelmora {

const Registry& screens() {
  static const Registry registry = [] {
    Registry r;
    registerShellScreens(r);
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
