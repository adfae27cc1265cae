// The boards of the drag games screens.
#include "frame.h"
#include "screens.h"

namespace gen {

void registerDragGameBoards() {}

}  // namespace gen
