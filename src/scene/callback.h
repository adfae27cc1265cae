// Handlers with an identity. A handler bound from an object and one of its
// member functions compares equal to every other binding of the same pair,
// which is what makes attaching twice a no-op and one removal final.
// An address can be reused once its object is gone, so a key also names
// the object's scope, which no later scope can pass for while the key
// exists: a bound object (a screen's logic or one of its parts) lives as
// long as its scope, so a later screen's part at the same address never
// looks as if it held an earlier one's handler.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>

#include "audio/scope.h"

namespace pelmora {

struct HandlerKey {
  const void* object = nullptr;
  std::weak_ptr<ScopeToken> scope;
  const std::type_info* type = nullptr;
  std::array<unsigned char, 32> fn{};
  uint64_t serial = 0;   // handlers made from lambdas are each unique

  friend bool operator==(const HandlerKey& a, const HandlerKey& b) {
    return a.object == b.object && a.serial == b.serial && a.fn == b.fn &&
           !a.scope.owner_before(b.scope) && !b.scope.owner_before(a.scope) &&
           (a.type == b.type || (a.type && b.type && *a.type == *b.type));
  }

  template <class T, class M>
  static HandlerKey of(const T* self, M member) {
    static_assert(sizeof(M) <= 32, "member function pointer too large");
    HandlerKey k;
    k.object = self;
    k.scope = self->scope();
    k.type = &typeid(M);
    std::memcpy(k.fn.data(), &member, sizeof(M));
    return k;
  }

  static HandlerKey unique() {
    static uint64_t next = 0;
    HandlerKey k;
    k.serial = ++next;
    return k;
  }
};

template <class... A>
struct Callback {
  HandlerKey key;
  Scope scope;
  std::function<void(A...)> fn;
};

// Binds a member function of an object that has a scope() (a screen's
// logic or one of its parts).
template <class T, class... A>
Callback<A...> bind(T* self, void (T::*member)(A...)) {
  return {HandlerKey::of(self, member), self->scope(), [self, member](A... args) { (self->*member)(args...); }};
}

template <class... A, class F>
Callback<A...> lambda(Scope scope, F&& fn) {
  return {HandlerKey::unique(), std::move(scope), std::function<void(A...)>(std::forward<F>(fn))};
}

}  // namespace pelmora
