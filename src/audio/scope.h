// A scope is what a screen owns: every listener, timer, frame handler,
// channel and slot is registered under the scope of the screen that made
// it, so unloading a screen can end them all in one sweep.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace pelmora {

class DisplayObject;
class Screen;

struct ScopeToken {
  std::string name;
  bool alive = true;
  Screen* screen = nullptr;   // null for the runtime's own scope and for tests
  // Every object that this scope has put pointer listeners on, its own or
  // another screen's, so that an unload can end them wherever they are.
  std::vector<std::weak_ptr<DisplayObject>> listenedOn;
};

using Scope = std::shared_ptr<ScopeToken>;

inline Scope makeScope(std::string name, Screen* screen = nullptr) {
  auto s = std::make_shared<ScopeToken>();
  s->name = std::move(name);
  s->screen = screen;
  return s;
}

inline bool alive(const Scope& s) { return s && s->alive; }

}  // namespace pelmora
