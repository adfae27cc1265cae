/*
 * Keeps the per-frame handlers that tick() runs from a copied list of shared entries. Erasing an
 * entry from the list alone would not reach a copy being walked, so both ways of removal also set
 * its removed flag, which tick() checks before each call.
 */
#include "runtime/ticker.h"

#include <algorithm>

namespace pelmora {

void Ticker::add(const DisplayObject& target, TickHandler handler) {
  // One made by a scope that is already unloaded would outlive it.
  if (!alive(handler.scope) || has(target, handler.key)) return;
  // The target is held as a bare pointer, compared but not followed here.
  entries_.push_back(std::make_shared<Entry>(Entry{&target, std::move(handler)}));
}

void Ticker::remove(const DisplayObject& target, const HandlerKey& key) {
  std::erase_if(entries_, [&](const auto& e) {
    if (e->target != &target || !(e->handler.key == key)) return false;
    e->removed = true;
    return true;
  });
}

bool Ticker::has(const DisplayObject& target, const HandlerKey& key) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& e) { return e->target == &target && e->handler.key == key; });
}

void Ticker::dropScope(const ScopeToken* scope) {
  std::erase_if(entries_, [&](const auto& e) {
    if (e->handler.scope.get() != scope) return false;
    e->removed = true;
    return true;
  });
}

}  // namespace pelmora
