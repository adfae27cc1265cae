// The boards of the pen screens.
#include "frame.h"
#include "screens.h"

namespace gen {

void registerPenBoards() {}

}  // namespace gen
