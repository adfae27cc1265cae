/*
 * Ends a clip's animation from within: one step resets the parent picture, the other removes the
 * clip from its screen.
 */
#include "scenes/self_ending.h"

#include "scene/clip.h"
#include "scene/runtime.h"

namespace pelmora {

void backToRest(Clip& clip) {
  if (auto* picture = dynamic_cast<Clip*>(clip.parent())) picture->gotoAndStop(1);
}

void takeOffTop(Clip& clip) {
  // Comes before the checks, so a clip that has to stay stands still as well.
  clip.stop();
  const Scope& scope = clip.context().scope;
  Screen* screen = scope ? scope->screen : nullptr;
  if (!screen || clip.parent() != &screen->root()) {
    if (clip.context().runtime)
      clip.context().runtime->log().write(clip.className() + " is not on the top-level clip; it stays");
    return;
  }
  screen->root().removeChild(clip);
}

}  // namespace pelmora
