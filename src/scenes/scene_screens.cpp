#include "scenes/scene_screens.h"

#include "shell/registry.h"

namespace pelmora {

void registerSceneScreens(Registry&) {}
void registerSceneFrameSteps(Runtime&) {}

}  // namespace pelmora
