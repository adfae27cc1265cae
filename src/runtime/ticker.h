// Per-frame handlers, on display objects or on the stage. One handler is
// attached once per target, however often it is added.
#pragma once

#include <memory>
#include <vector>

#include "runtime/callback.h"

namespace pelmora {

class DisplayObject;

using TickHandler = Callback<>;

class Ticker {
 public:
  void add(const DisplayObject& target, TickHandler handler);
  void remove(const DisplayObject& target, const HandlerKey& key);
  template <class T>
  void remove(const DisplayObject& target, T* self, void (T::*member)()) {
    remove(target, HandlerKey::of(self, member));
  }
  bool has(const DisplayObject& target, const HandlerKey& key) const;

  // Runs every handler attached before the call, in order of attaching;
  // one removed meanwhile does not run.
  template <class Guard>
  void tick(Guard&& guard) {
    auto snapshot = entries_;
    for (const auto& e : snapshot)
      if (!e->removed && alive(e->handler.scope)) guard(e->handler.scope, e->handler.fn);
  }

  size_t count() const { return entries_.size(); }
  void dropScope(const ScopeToken* scope);

 private:
  struct Entry {
    const DisplayObject* target;
    TickHandler handler;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace pelmora
