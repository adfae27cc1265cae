// Stage-wide events without data, delivered to every listener before
// send() returns.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scene/callback.h"

namespace pelmora {

class EventBus {
 public:
  void listen(const std::string& event, Callback<> handler);
  void unlisten(const std::string& event, const HandlerKey& key);

  template <class Guard>
  void send(const std::string& event, Guard&& guard) {
    // Handlers may listen or unlisten while they run, which would invalidate a loop over entries_.
    // The shared copies stay valid, and a listener added during a send first hears the next one.
    std::vector<std::shared_ptr<Entry>> snapshot;
    for (const auto& e : entries_)
      if (e->event == event) snapshot.push_back(e);
    // Checked just before the call, since an earlier handler in this snapshot may have removed
    // this one or ended its scope.
    for (const auto& e : snapshot)
      if (!e->removed && alive(e->handler.scope)) guard(e->handler.scope, e->handler.fn);
  }

  size_t count() const { return entries_.size(); }
  void dropScope(const ScopeToken* scope);

 private:
  struct Entry {
    std::string event;
    Callback<> handler;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace pelmora
