// A library sound of a screen, ready to play on new channels.
#pragma once

#include <memory>

#include "audio/channel.h"

namespace pelmora {

class Runtime;

class Sound {
 public:
  Sound() = default;
  Sound(Runtime& runtime, Scope scope, std::shared_ptr<const Assets> assets, const package::SoundDef* def,
        PreparedRef samples)
      : runtime_(&runtime), scope_(std::move(scope)), assets_(std::move(assets)), def_(def), samples_(std::move(samples)) {}

  // Starts the sound from `fromMs` on a new channel owned by the screen that made it;
  // a silent channel when the sound is empty or its screen is gone.
  ChannelRef play(int fromMs = 0) const;
  const std::string& name() const { return def_ ? def_->name : none_; }
  // As long as its samples: waits for a sound still being made.
  int length() const { return samples_ ? samples_->lengthMs() : 0; }
  explicit operator bool() const { return def_ != nullptr; }

 private:
  Runtime* runtime_ = nullptr;
  Scope scope_;
  std::shared_ptr<const Assets> assets_;
  const package::SoundDef* def_ = nullptr;
  PreparedRef samples_;
  static inline const std::string none_;
};

// Stops a channel if there is one: "stop the current voice".
inline void stopChannel(const ChannelRef& c) {
  if (c) c->stop();
}

}  // namespace pelmora
