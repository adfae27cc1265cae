/*
 * Keeps the listener list that send() reads: entries join through listen() and leave by key or
 * with their scope, flagged so that a send already running passes over them.
 */
#include "scene/event_bus.h"

#include <algorithm>

namespace pelmora {

void EventBus::listen(const std::string& event, Callback<> handler) {
  // One made by a scope that is already unloaded would outlive it.
  if (!alive(handler.scope)) return;
  // The same key on the same event is kept once, so a repeated listen() does not make one send
  // call the handler twice.
  for (const auto& e : entries_)
    if (e->event == event && e->handler.key == handler.key) return;
  entries_.push_back(std::make_shared<Entry>(Entry{event, std::move(handler)}));
}

void EventBus::unlisten(const std::string& event, const HandlerKey& key) {
  std::erase_if(entries_, [&](const auto& e) {
    if (e->event != event || !(e->handler.key == key)) return false;
    e->removed = true;
    return true;
  });
}

void EventBus::dropScope(const ScopeToken* scope) {
  std::erase_if(entries_, [&](const auto& e) {
    if (e->handler.scope.get() != scope) return false;
    e->removed = true;
    return true;
  });
}

}  // namespace pelmora
