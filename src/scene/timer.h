// One-shot and repeating timers on the runtime's clock.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "audio/scope.h"

namespace pelmora {

using TimerId = uint64_t;

class Timers {
 public:
  TimerId once(Scope scope, int64_t now, int64_t delayMs, std::function<void()> fn);
  TimerId every(Scope scope, int64_t now, int64_t intervalMs, std::function<void()> fn);
  void cancel(TimerId id);
  bool pending(TimerId id) const;

  std::optional<int64_t> nextDue() const;
  // Takes the earliest timer due at `now` and returns what to run; a
  // repeating one is booked again first, so its handler may cancel it.
  std::function<void()> takeDue(int64_t now, Scope* scopeOut);

  size_t count() const { return entries_.size(); }
  void dropScope(const ScopeToken* scope);

 private:
  struct Entry {
    TimerId id;
    Scope scope;
    int64_t due;
    int64_t interval;   // 0 for one-shot
    uint64_t seq;       // orders timers due at the same moment by their making
    std::function<void()> fn;
  };
  std::vector<Entry> entries_;
  TimerId nextId_ = 0;
  uint64_t nextSeq_ = 0;
};

}  // namespace pelmora
