// The boards of the drag-and-match screens.
#include "frame.h"
#include "screens.h"

namespace gen {

void registerJudgeBoards() {}

}  // namespace gen
