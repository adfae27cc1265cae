#include "scenes/background_loop.h"

#include "shell/activity_frame.h"

namespace pelmora {

void BackgroundLoop::restart(int fromMs, std::function<void()> ended) {
  stop();
  sc2 = sound_.play(fromMs);
  if (sc2) sc2->onComplete(std::move(ended));
}

void narrationSilencesLoop(ActivityFrame& frame, BackgroundLoop& loop, const std::function<void()>& over) {
  Clip& button = frame.need("yindao");
  if (button.currentFrame() == 1) {
    frame.stopVoice();
    button.gotoAndStop(2);
    frame.playNarration();
    loop.stop();
    if (frame.sc) frame.sc->onComplete(over);
  } else {
    button.gotoAndStop(1);
    frame.stopVoice();
    loop.restart(0, over);
  }
}

}  // namespace pelmora
