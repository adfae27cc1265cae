#include "drag_games/drag_game_screens.h"

#include "shell/registry.h"

namespace pelmora {

void registerDragGameScreens(Registry&) {}

}  // namespace pelmora
