// The boards of the drawer screens.
#include "frame.h"
#include "screens.h"

namespace gen {

void registerDrawerBoards() {}

}  // namespace gen
