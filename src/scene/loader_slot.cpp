/*
 * Carries a slot from request to shown screen and back. load() clears the slot and queues a read
 * with the runtime, which later fills screen_ if the ticket still matches; discarded screens go to
 * the runtime to be ended and freed.
 */
#include "scene/loader_slot.h"

#include <algorithm>

#include "scene/runtime.h"
#include "scene/screen.h"

namespace pelmora {

LoaderSlot::LoaderSlot(Runtime& runtime, Scope owner, std::string folder)
    : runtime_(runtime), owner_(std::move(owner)), folder_(std::move(folder)) {}

LoaderSlot::~LoaderSlot() {
  ++ticket_;
  if (screen_) runtime_.retire(std::move(screen_));
}

void LoaderSlot::load(const std::string& path) {
  request_ = path;
  discardShown();
  ++ticket_;
  // Set before the request, because requestLoad() changes it to Reading when it accepts the path;
  // a refused path leaves the slot Empty.
  state_ = State::Empty;
  runtime_.requestLoad(*this, ticket_);
}

void LoaderSlot::unload() {
  ++ticket_;
  discardShown();
  state_ = State::Empty;
}

void LoaderSlot::discardShown() {
  if (!screen_) return;
  // Emptying screen_ first makes shown() and content() answer null while the screen is being
  // ended, and a nested call returns at once.
  std::unique_ptr<Screen> s = std::move(screen_);
  removeChild(s->root());
  runtime_.retire(std::move(s));
}

Clip* LoaderSlot::content() const { return screen_ ? &screen_->root() : nullptr; }

void LoaderSlot::onComplete(Callback<> handler) {
  if (!alive(handler.scope)) return;
  for (const auto& e : complete_)
    if (e->handler.key == handler.key) return;
  noteListenerOf(*handler.scope);
  complete_.push_back(std::make_shared<CompleteEntry>(CompleteEntry{std::move(handler)}));
}

void LoaderSlot::offComplete(const HandlerKey& key) {
  std::erase_if(complete_, [&](const auto& e) {
    if (!(e->handler.key == key)) return false;
    // Runtime::complete() may be going through a copy of this list; the flag reaches that copy.
    e->removed = true;
    return true;
  });
}

size_t LoaderSlot::listenersOf(const ScopeToken* scope) const {
  return Container::listenersOf(scope) + static_cast<size_t>(std::count_if(complete_.begin(), complete_.end(), [&](const auto& e) {
           return e->handler.scope.get() == scope;
         }));
}

void LoaderSlot::dropListenersOf(const ScopeToken* scope) {
  Container::dropListenersOf(scope);
  std::erase_if(complete_, [&](const auto& e) {
    if (e->handler.scope.get() != scope) return false;
    e->removed = true;
    return true;
  });
}

}  // namespace pelmora
