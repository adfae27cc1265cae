#include "selection/selection_screens.h"

#include "shell/registry.h"

namespace pelmora {

void registerSelectionScreens(Registry&) {}

}  // namespace pelmora
