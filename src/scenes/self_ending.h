// Clips that end their own animation with a step at one of their frames;
// the runtime runs the step when the clip's timeline enters that frame.
#pragma once

namespace pelmora {

class Clip;

// Timeline_10 and Timeline_13: the picture that holds the clip goes back to
// its rest frame 1 and stops there, which also takes the clip away.
void backToRest(Clip& clip);
// wrong: stops and takes itself off the top-level clip of its screen.
void takeOffTop(Clip& clip);

}  // namespace pelmora
