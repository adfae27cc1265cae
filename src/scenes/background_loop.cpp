/*
 * Starts passes of a background sound and switches a screen between loop and narration, with the
 * button's frame as the only state: 1 means off.
 */
#include "scenes/background_loop.h"

#include "shell/activity_frame.h"

namespace pelmora {

void BackgroundLoop::restart(int fromMs, std::function<void()> ended) {
  stop();
  pass_ = sound_.play(fromMs);
  // Each pass is a new channel, so the handler has to be attached again every time.
  if (pass_) pass_->onComplete(std::move(ended));
}

void narrationSilencesLoop(ActivityFrame& frame, BackgroundLoop& loop, const std::function<void()>& over) {
  Clip& button = frame.need(kNarrationButton);
  if (button.currentFrame() == 1) {
    frame.stopVoice();
    button.gotoAndStop(2);
    frame.playNarration();
    loop.stop();
    if (frame.voice()) frame.voice()->onComplete(over);
  } else {
    button.gotoAndStop(1);
    frame.stopVoice();
    loop.restart(0, over);
  }
}

}  // namespace pelmora
