// Per-frame handlers, on display objects or on the stage. One handler is
// attached once per target, however often it is added. A handler ends with
// its target: the target is held by a weak reference, which no later
// object at the same address can pass for.
#pragma once

#include <memory>
#include <vector>

#include "scene/callback.h"

namespace pelmora {

class DisplayObject;

using TickHandler = Callback<>;

class Ticker {
 public:
  // The target must be held by a shared pointer, as every display object is.
  void add(const DisplayObject& target, TickHandler handler);
  void remove(const DisplayObject& target, const HandlerKey& key);
  template <class T>
  void remove(const DisplayObject& target, T* self, void (T::*member)()) {
    remove(target, HandlerKey::of(self, member));
  }
  bool has(const DisplayObject& target, const HandlerKey& key) const;

  // Runs every handler attached before the call, in order of attaching;
  // one removed meanwhile, or whose target has gone, does not run.
  template <class Guard>
  void tick(Guard&& guard) {
    dropGone();
    auto snapshot = entries_;
    for (const auto& e : snapshot)
      if (!e->removed && !e->target.expired() && alive(e->handler.scope)) guard(e->handler.scope, e->handler.fn);
  }

  // Handlers whose target still exists.
  size_t count() const;
  void dropScope(const ScopeToken* scope);

 private:
  struct Entry {
    std::weak_ptr<const DisplayObject> target;
    TickHandler handler;
    bool removed = false;
  };
  bool on(const Entry& e, const DisplayObject& target) const;
  void dropGone();
  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace pelmora
