// The boards of the selection screens.
#include "frame.h"
#include "screens.h"

namespace gen {

void registerSelectionBoards() {}

}  // namespace gen
