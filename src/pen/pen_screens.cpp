#include "pen/pen_screens.h"

#include "shell/registry.h"

namespace pelmora {

void registerPenScreens(Registry&) {}

}  // namespace pelmora
