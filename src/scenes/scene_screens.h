// The screens whose logic lives in this folder, and the frame steps of the
// clips that end their own animations.
#pragma once

namespace pelmora {
class Registry;
class Runtime;
void registerSceneScreens(Registry& r);
void registerSceneFrameSteps(Runtime& rt);
}  // namespace pelmora
