/*
 * Keeps timers in an unsorted list and hands them out one at a time, earliest due first and, on a
 * tie, in order of booking. takeDue() only returns the function; the caller runs it.
 */
#include "scene/timer.h"

#include <algorithm>

namespace pelmora {

// A handler that has just unloaded its own screen may still ask for a
// timer; booking it would outlive the unload, so it is never booked.
TimerId Timers::once(Scope scope, int64_t now, int64_t delayMs, std::function<void()> fn) {
  // A dead scope still gets a fresh id, which cancel() and pending() simply do not find.
  TimerId id = ++nextId_;
  if (!alive(scope)) return id;
  entries_.push_back({id, std::move(scope), now + std::max<int64_t>(delayMs, 0), 0, ++nextSeq_, std::move(fn)});
  return id;
}

TimerId Timers::every(Scope scope, int64_t now, int64_t intervalMs, std::function<void()> fn) {
  TimerId id = ++nextId_;
  if (!alive(scope)) return id;
  // At least 1, because takeDue() reads an interval of 0 as a one-shot.
  int64_t iv = std::max<int64_t>(intervalMs, 1);
  entries_.push_back({id, std::move(scope), now + iv, iv, ++nextSeq_, std::move(fn)});
  return id;
}

void Timers::cancel(TimerId id) {
  std::erase_if(entries_, [&](const Entry& e) { return e.id == id; });
}

bool Timers::pending(TimerId id) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
}

std::optional<int64_t> Timers::nextDue() const {
  std::optional<int64_t> best;
  for (const auto& e : entries_)
    if (!best || e.due < *best) best = e.due;
  return best;
}

std::function<void()> Timers::takeDue(int64_t now, Scope* scopeOut) {
  auto best = entries_.end();
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->due > now) continue;
    if (best == entries_.end() || it->due < best->due || (it->due == best->due && it->seq < best->seq)) best = it;
  }
  if (best == entries_.end()) return {};
  // A copy, since the entry may be erased below, or by the handler itself when it cancels its
  // timer.
  std::function<void()> fn = best->fn;
  if (scopeOut) *scopeOut = best->scope;
  if (best->interval > 0) {
    // Counts from the due time, not from `now`, so lateness does not add up: an interval of 40 due
    // at 100 and taken at 130 is next due at 140.
    best->due += best->interval;
    best->seq = ++nextSeq_;
  } else {
    entries_.erase(best);
  }
  return fn;
}

void Timers::dropScope(const ScopeToken* scope) {
  std::erase_if(entries_, [&](const Entry& e) { return e.scope.get() == scope; });
}

}  // namespace pelmora
