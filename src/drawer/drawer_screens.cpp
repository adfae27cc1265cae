#include "drawer/drawer_screens.h"

#include "shell/registry.h"

namespace pelmora {

void registerDrawerScreens(Registry&) {}

}  // namespace pelmora
