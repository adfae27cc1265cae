/*
 * Keeps the per-frame handlers as shared entries in order of attaching. remove() and dropScope()
 * flag an entry as well as erasing it, because a tick() under way works on a copy of the list and
 * would still run it. Entries whose target has died may stay listed until the next tick(), so
 * count() skips them.
 */
#include "scene/ticker.h"

#include <algorithm>

#include "scene/display_object.h"

namespace pelmora {

bool Ticker::on(const Entry& e, const DisplayObject& target) const {
  std::weak_ptr<const DisplayObject> t = target.weak_from_this();
  // Neither reference ordering before the other means both share one owner; this compares control
  // blocks, not addresses.
  return !e.target.expired() && !e.target.owner_before(t) && !t.owner_before(e.target);
}

void Ticker::add(const DisplayObject& target, TickHandler handler) {
  // One made by a scope that is already unloaded would outlive it.
  if (!alive(handler.scope) || has(target, handler.key)) return;
  entries_.push_back(std::make_shared<Entry>(Entry{target.weak_from_this(), std::move(handler)}));
}

void Ticker::remove(const DisplayObject& target, const HandlerKey& key) {
  std::erase_if(entries_, [&](const auto& e) {
    if (!on(*e, target) || !(e->handler.key == key)) return false;
    e->removed = true;
    return true;
  });
}

bool Ticker::has(const DisplayObject& target, const HandlerKey& key) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& e) { return on(*e, target) && e->handler.key == key; });
}

size_t Ticker::count() const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->target.expired(); }));
}

void Ticker::dropGone() {
  std::erase_if(entries_, [](const auto& e) { return e->target.expired(); });
}

void Ticker::dropScope(const ScopeToken* scope) {
  std::erase_if(entries_, [&](const auto& e) {
    if (e->handler.scope.get() != scope) return false;
    e->removed = true;
    return true;
  });
}

}  // namespace pelmora
