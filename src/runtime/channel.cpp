/*
 * Times playing sounds by the mixer's clock, whether or not a sink makes them heard. A channel
 * points back at its mixer only while it plays; stopping, ending and the mixer's own destruction
 * clear that pointer, and position() then gives a stored value. stop() and takeEnded() both go
 * through detach().
 */
#include "runtime/channel.h"

#include <algorithm>

namespace pelmora {

std::shared_ptr<Channel> Channel::silent(std::string symbol) {
  auto c = std::make_shared<Channel>();
  c->symbol_ = std::move(symbol);
  return c;
}

int Channel::position() const {
  if (!mixer_) return finalPosition_;
  // Started at 5000 from 200 with a length of 1000, a channel stands at 500 when the clock reads
  // 5300, and the cap holds it at 1000 from 5800 on.
  return static_cast<int>(std::min<int64_t>(from_ + (mixer_->now() - startedAt_), length_));
}

void Channel::stop() {
  if (mixer_) mixer_->stop(*this);
}

Mixer::~Mixer() {
  for (auto& c : playing_) c->mixer_ = nullptr;
}

ChannelRef Mixer::play(Scope scope, const package::SoundDef& sound, const PreparedRef& samples, int fromMs) {
  auto c = std::make_shared<Channel>();
  c->mixer_ = this;
  c->id_ = ++nextId_;
  c->symbol_ = sound.name;
  c->scope_ = std::move(scope);
  c->startedAt_ = clock_;
  // Without samples the length is 0, so the channel is due to end at once and the sink is not
  // started.
  c->length_ = samples ? samples->lengthMs() : 0;
  c->from_ = std::clamp(fromMs, 0, c->length_);
  playing_.push_back(c);
  if (sink_ && samples) sink_->start(c->id_, sound, samples, c->from_);
  return c;
}

void Mixer::detach(Channel& c, int finalPosition) {
  c.finalPosition_ = finalPosition;
  c.mixer_ = nullptr;
  if (sink_) sink_->stop(c.id_);
  // Done last, since the list may hold the last reference to the channel.
  std::erase_if(playing_, [&](const ChannelRef& r) { return r.get() == &c; });
}

void Mixer::stop(Channel& c) {
  if (c.mixer_ != this) return;
  // A stopped sound does not complete, so its callback goes first.
  c.onComplete_ = nullptr;
  detach(c, c.position());
}

std::optional<int64_t> Mixer::nextEnd() const {
  std::optional<int64_t> best;
  for (const auto& c : playing_) {
    int64_t end = c->startedAt_ + (c->length_ - c->from_);
    if (!best || end < *best) best = end;
  }
  return best;
}

ChannelRef Mixer::takeEnded(int64_t now) {
  ChannelRef best;
  int64_t bestEnd = 0;
  for (const auto& c : playing_) {
    int64_t end = c->startedAt_ + (c->length_ - c->from_);
    // One channel is taken per call, the earliest end first; on a tie, the one that started
    // playing first.
    if (end <= now && (!best || end < bestEnd)) {
      best = c;
      bestEnd = end;
    }
  }
  if (best) detach(*best, best->length_);
  return best;
}

void Mixer::dropScope(const ScopeToken* scope) {
  // stop() erases from playing_, so the channels are gathered before any is stopped.
  std::vector<ChannelRef> victims;
  for (const auto& c : playing_)
    if (c->scope_.get() == scope) victims.push_back(c);
  for (const auto& c : victims) stop(*c);
}

}  // namespace pelmora
