#include "scene/sound.h"

#include "scene/runtime.h"

namespace pelmora {

ChannelRef Sound::play(int fromMs) const {
  // A screen that is already unloaded plays nothing, even from a handler still running.
  if (!def_ || !runtime_ || !alive(scope_)) return Channel::silent(def_ ? def_->name : std::string());
  return runtime_->mixer().play(scope_, *def_, samples_, fromMs);
}

}  // namespace pelmora
