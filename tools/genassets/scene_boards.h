// Shared by the boards of the scenes and the first teaching pages.
#pragma once

#include <string>

#include "frame.h"

namespace gen {

void registerTeachingBoards();

// Clips that end their own animation (self_ending.cpp). A clip of `frames`
// frames that plays from frame 1 and, on its last frame, runs the step of
// its own name: Timeline_10 (80 frames) and Timeline_13 (60 frames) send
// the picture holding them back to rest.
void addReturningClip(ScreenBuilder& b, const std::string& name, int frames, const std::vector<Picture>& look);

}  // namespace gen
