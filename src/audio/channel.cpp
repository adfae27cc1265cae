/*
 * Keeps playing sounds on the mixer's clock and tells the sink when to start and stop them. A
 * channel enters playing_ in play() and gets its length in begin(), at once or through
 * startReady() when its samples are finished later. It leaves through detach(), either stopped or
 * taken by takeEnded(), and from then on reports a stored position.
 */
#include "audio/channel.h"

#include <algorithm>
#include <atomic>

namespace pelmora {

namespace {

// Numbered across the process, not per mixer: a sink that outlives one
// runtime, or serves two, keys its sounds by these numbers.
uint64_t newChannelId() {
  // The first number given is 1, so 0 stays the mark of a channel that no mixer ever played.
  static std::atomic<uint64_t> last{0};
  return ++last;
}

}  // namespace

std::shared_ptr<Channel> Channel::silent(std::string symbol) {
  auto c = std::make_shared<Channel>();
  c->symbol_ = std::move(symbol);
  return c;
}

// While waiting the length is still 0, so the position is not capped by it. Otherwise a channel
// started at 1000 from 200 stands at 700 when the clock reads 1500, or at 600 if that is its
// length.
int Channel::position() const {
  if (!mixer_) return finalPosition_;
  const int64_t at = from_ + (mixer_->now() - startedAt_);
  return static_cast<int>(waiting_ ? at : std::min<int64_t>(at, length_));
}

void Channel::stop() {
  if (mixer_) mixer_->stop(*this);
}

Mixer::~Mixer() {
  // Callers may hold channels longer than the mixer lives; without this their position() and
  // stop() would follow a dangling pointer.
  for (auto& c : playing_) c->mixer_ = nullptr;
}

ChannelRef Mixer::play(Scope scope, const package::SoundDef& sound, const PreparedRef& samples, int fromMs) {
  auto c = std::make_shared<Channel>();
  c->mixer_ = this;
  c->id_ = newChannelId();
  c->symbol_ = sound.name;
  c->scope_ = std::move(scope);
  c->startedAt_ = clock_;
  c->from_ = std::max(fromMs, 0);
  playing_.push_back(c);
  if (samples && !samples->ready()) {
    c->waiting_ = samples;
    c->def_ = sound;
    ++waiting_;
    return c;
  }
  begin(*c, sound, samples);
  return c;
}

// A sound played at 1000 from 0 and ready at 1300 starts in the sink at 300. If its end has passed
// already, the sink is not called, but the channel stays in playing_ so that takeEnded() still
// delivers it.
void Mixer::begin(Channel& c, const package::SoundDef& sound, const PreparedRef& samples) {
  c.length_ = samples ? samples->lengthMs() : 0;
  c.from_ = std::min(c.from_, c.length_);
  // Late by as much as the sound took to make: it is heard from where it would be now.
  const int64_t at = std::min<int64_t>(c.from_ + (clock_ - c.startedAt_), c.length_);
  if (sink_ && samples && at < c.length_) sink_->start(c.id_, sound, samples, static_cast<int>(at));
}

void Mixer::startReady() {
  if (waiting_ == 0) return;
  // Walks a copy, so that a change to playing_ during a start cannot invalidate the loop.
  for (const auto& c : std::vector<ChannelRef>(playing_)) {
    if (!c->waiting_ || !c->waiting_->ready()) continue;
    PreparedRef samples = std::exchange(c->waiting_, nullptr);
    --waiting_;
    begin(*c, std::exchange(c->def_, {}), samples);
  }
}

void Mixer::detach(Channel& c, int finalPosition) {
  if (c.waiting_) {
    c.waiting_ = nullptr;
    c.def_ = {};
    --waiting_;
  }
  c.finalPosition_ = finalPosition;
  c.mixer_ = nullptr;
  if (sink_) sink_->stop(c.id_);
  // This may drop the last reference to `c`, so nothing may touch it afterwards.
  std::erase_if(playing_, [&](const ChannelRef& r) { return r.get() == &c; });
}

void Mixer::stop(Channel& c) {
  if (c.mixer_ != this) return;
  c.onComplete_ = nullptr;
  // The position is computed before detach() clears the mixer pointer it depends on.
  detach(c, c.position());
}

std::optional<int64_t> Mixer::nextEnd() const {
  std::optional<int64_t> best;
  for (const auto& c : playing_) {
    if (c->waiting_) continue;
    // Started at 1000 from 200 with length 700, a channel ends at 1500. Waiting ones are skipped
    // because their length is not known yet.
    int64_t end = c->startedAt_ + (c->length_ - c->from_);
    if (!best || end < *best) best = end;
  }
  return best;
}

// Hands out one channel per call, so a caller repeats it until null. On equal ends the one played
// first wins, and its completion is left for the caller to take.
ChannelRef Mixer::takeEnded(int64_t now) {
  ChannelRef best;
  int64_t bestEnd = 0;
  for (const auto& c : playing_) {
    if (c->waiting_) continue;
    int64_t end = c->startedAt_ + (c->length_ - c->from_);
    if (end <= now && (!best || end < bestEnd)) {
      best = c;
      bestEnd = end;
    }
  }
  if (best) detach(*best, best->length_);
  return best;
}

void Mixer::dropScope(const ScopeToken* scope) {
  // Collected first, because stop() erases from playing_.
  std::vector<ChannelRef> victims;
  for (const auto& c : playing_)
    if (c->scope_.get() == scope) victims.push_back(c);
  for (const auto& c : victims) stop(*c);
}

}  // namespace pelmora
