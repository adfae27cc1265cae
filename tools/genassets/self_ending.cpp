// Clips that end their own animation with a step at one of their frames.
#include "screens.h"

namespace gen {

void addWrongClip(ScreenBuilder&) {}

}  // namespace gen
