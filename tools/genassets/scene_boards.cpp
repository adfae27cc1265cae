// The boards of the scenes and the first teaching pages.
#include "frame.h"
#include "screens.h"

namespace gen {

void registerSceneBoards() {}

}  // namespace gen
