// A background sound on a channel of its own that starts again each time
// it ends by itself. At most one pass plays at a time: every start first
// stops the pass that plays. The screen that owns it decides when it starts
// and stops; the unload of the screen ends it.
#pragma once

#include <functional>

#include "scene/sound.h"

namespace pelmora {

class BackgroundLoop {
 public:
  void make(Sound s) { sound_ = std::move(s); }
  // Stops the pass that plays, if any, and starts one from `fromMs`; `ended`
  // runs when that pass plays to its end.
  void restart(int fromMs, std::function<void()> ended);
  // Stops the pass that plays; does nothing before the first start.
  void stop() { stopChannel(pass_); }
  // Whether a pass was ever started.
  bool started() const { return pass_ != nullptr; }
  // Where the pass stands now, or where it stopped, in whole milliseconds.
  int position() const { return pass_ ? pass_->position() : 0; }

 private:
  Sound sound_;
  ChannelRef pass_;
};

}  // namespace pelmora

namespace pelmora {

class ActivityFrame;

// The narration button of a screen whose loop keeps silent under the
// narration. Turned on: stops the current voice, plays the narration, stops
// the loop, and the narration's end runs `over`. Turned off: stops the voice
// and the loop and starts the loop again from its beginning, with `over` at its end.
void narrationSilencesLoop(ActivityFrame& frame, BackgroundLoop& loop, const std::function<void()>& over);

}  // namespace pelmora
