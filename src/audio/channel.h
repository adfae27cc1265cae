// Sound channels on the runtime's clock. Every play makes a new channel;
// a channel that plays to its end sends its completion, a stopped one
// sends nothing. An audio sink makes them heard; without one they are silent
// but keep time all the same.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "audio/scope.h"
#include "audio/sound_bank.h"
#include "package/assets.h"

namespace pelmora {

class Mixer;

class AudioSink {
 public:
  virtual ~AudioSink() = default;
  // A sink that plays samples gets every sound made into its own form by
  // convert(), which runs on the sound bank's worker thread.
  virtual bool wantsSamples() const { return false; }
  virtual std::vector<uint8_t> convert(const Pcm&) { return {}; }
  // `samples` lives at least as long as the sink holds it. No two channels
  // in the process share a number, whichever runtime they belong to.
  virtual void start(uint64_t channel, const package::SoundDef& sound, const PreparedRef& samples, int fromMs) = 0;
  virtual void stop(uint64_t channel) = 0;
};

class Channel {
 public:
  // A channel that never sounds: what playing gives where nothing may play,
  // so that a caller can stop it or chain on it like any other.
  static std::shared_ptr<Channel> silent(std::string symbol);

  uint64_t id() const { return id_; }
  const std::string& symbol() const { return symbol_; }
  const std::string& ownerName() const { return scope_ ? scope_->name : empty_; }
  const Scope& scope() const { return scope_; }
  bool playing() const { return mixer_ != nullptr; }
  // 0 while its sound is still being made.
  int length() const { return length_; }
  // Its sound is still being made: it is heard, from where it would be by
  // then, once the sound is ready, and it ends when it would have ended.
  bool waiting() const { return waiting_ != nullptr; }
  // Milliseconds into the sound: where it plays now, or where it stopped or ended.
  int position() const;
  // Silences the channel; no completion follows. Stopping twice does nothing.
  void stop();
  // The step to run when the sound plays to its end; a second call replaces the first.
  void onComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }
  // The completion step, taken out so that it runs once.
  std::function<void()> takeCompletion() { return std::exchange(onComplete_, nullptr); }

 private:
  friend class Mixer;
  Mixer* mixer_ = nullptr;
  uint64_t id_ = 0;
  std::string symbol_;
  Scope scope_;
  int64_t startedAt_ = 0;
  int from_ = 0;
  int length_ = 0;
  int finalPosition_ = 0;
  PreparedRef waiting_;
  package::SoundDef def_;   // kept only while waiting, for the sink's late start
  std::function<void()> onComplete_;
  static inline const std::string empty_;
};

using ChannelRef = std::shared_ptr<Channel>;

class Mixer {
 public:
  explicit Mixer(const int64_t& clock) : clock_(clock) {}
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Plays `samples` from `fromMs`. A sound still being made never holds up
  // the caller: its channel waits for it (see Channel::waiting).
  ChannelRef play(Scope scope, const package::SoundDef& sound, const PreparedRef& samples, int fromMs);
  // Starts the waiting channels whose sounds are ready now.
  void startReady();
  bool anyWaiting() const { return waiting_ > 0; }
  void stop(Channel& channel);

  std::optional<int64_t> nextEnd() const;
  // The channel that ends first at `now`, taken out of play; null if none.
  ChannelRef takeEnded(int64_t now);

  const std::vector<ChannelRef>& playing() const { return playing_; }
  size_t count() const { return playing_.size(); }
  void dropScope(const ScopeToken* scope);
  void setSink(AudioSink* sink) { sink_ = sink; }
  int64_t now() const { return clock_; }

 private:
  void detach(Channel& c, int finalPosition);
  void begin(Channel& c, const package::SoundDef& sound, const PreparedRef& samples);
  const int64_t& clock_;
  size_t waiting_ = 0;
  AudioSink* sink_ = nullptr;
  std::vector<ChannelRef> playing_;
};

}  // namespace pelmora
