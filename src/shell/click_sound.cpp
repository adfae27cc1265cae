/*
 * Climbs from a screen through its openers and plays the click at the first logic offering one.
 */
#include "shell/click_sound.h"

#include "scene/screen.h"

namespace pelmora {

void ClickSound::playFor(const Screen& screen) {
  for (const Screen* s = &screen; s && s->alive(); s = s->opener()) {
    if (auto* service = dynamic_cast<ClickSound*>(s->logic())) {
      service->playClick();
      return;
    }
  }
}

}  // namespace pelmora
