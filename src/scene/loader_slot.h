// A loader slot: a place in a screen that shows at most one loaded screen.
// A load discards what the slot showed at once and reads the file on a
// later turn; an unload discards the shown screen with every screen nested
// in it and ends everything they started.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scene/callback.h"
#include "scene/container.h"

namespace pelmora {

class Clip;
class Runtime;
class Screen;

class LoaderSlot : public Container {
 public:
  enum class State { Empty, Reading, Showing };

  LoaderSlot(Runtime& runtime, Scope owner, std::string folder);
  ~LoaderSlot() override;

  // `path` without a folder is resolved against the owner's folder.
  void load(const std::string& path);
  void unload();

  State state() const { return state_; }
  Screen* shown() const { return screen_.get(); }
  Clip* content() const;   // the shown screen's top-level clip
  const std::string& request() const { return request_; }
  const Scope& owner() const { return owner_; }
  const std::string& folder() const { return folder_; }

  // Runs once per completed load, after the loaded screen has started.
  void onComplete(Callback<> handler);
  void offComplete(const HandlerKey& key);
  template <class T>
  void offComplete(T* self, void (T::*member)()) { offComplete(HandlerKey::of(self, member)); }
  size_t completeListeners() const { return complete_.size(); }

  size_t listenersOf(const ScopeToken* scope) const override;
  void dropListenersOf(const ScopeToken* scope) override;

 private:
  friend class Runtime;
  struct CompleteEntry {
    Callback<> handler;
    bool removed = false;
  };
  void discardShown();

  Runtime& runtime_;
  Scope owner_;
  std::string folder_;
  std::string request_;
  State state_ = State::Empty;
  uint64_t ticket_ = 0;   // a later load or unload makes an earlier read stale
  std::unique_ptr<Screen> screen_;
  std::vector<std::shared_ptr<CompleteEntry>> complete_;
};

using SlotRef = std::shared_ptr<LoaderSlot>;

}  // namespace pelmora
