/*
 * Hands a sound to the runtime's mixer while its scope is alive.
 */
#include "runtime/sound.h"

#include "runtime/runtime.h"

namespace pelmora {

ChannelRef Sound::play(int fromMs) const {
  if (!def_ || !runtime_ || !alive(scope_)) return nullptr;
  return runtime_->mixer().play(scope_, assets_, *def_, fromMs);
}

}  // namespace pelmora
