// A loaded screen: its assets, its top-level clip, its scope and its logic.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "package/assets.h"
#include "scene/clip.h"
#include "scene/loader_slot.h"
#include "scene/sound.h"
#include "scene/timer.h"

namespace pelmora {

class Runtime;
class ScreenLogic;

class Screen {
 public:
  Screen(Runtime& runtime, std::shared_ptr<const Assets> assets, LoaderSlot& holder);
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  Runtime& runtime() const { return runtime_; }
  const std::string& path() const { return assets_->path; }
  const std::string& folder() const { return assets_->folder; }
  const Assets& assets() const { return *assets_; }
  const std::shared_ptr<const Assets>& assetsRef() const { return assets_; }
  const Scope& scope() const { return scope_; }
  bool alive() const { return scope_->alive; }
  Clip& root() const { return *root_; }
  const ClipRef& rootRef() const { return root_; }
  LoaderSlot* holder() const { return holder_; }
  // The screen that owns the slot holding this one; null for the root screen.
  Screen* opener() const;
  ScreenLogic* logic() const { return logic_.get(); }

  Sound sound(std::string_view symbol) const;
  ClipRef createInstance(std::string_view className) const;

 private:
  friend class Runtime;
  Runtime& runtime_;
  std::shared_ptr<const Assets> assets_;
  Scope scope_;
  ClipRef root_;
  LoaderSlot* holder_;
  std::unique_ptr<ScreenLogic> logic_;
  // Made ready when the screen loads; let go when it is unloaded.
  std::map<std::string, PreparedRef, std::less<>> sounds_;
};

// The logic of one screen. Each handler reaches the screen's instances by
// name; what it asks for and the file lacks ends the handler with a log line.
class ScreenLogic {
 public:
  explicit ScreenLogic(Screen& screen) : screen_(screen) {}
  virtual ~ScreenLogic() = default;
  ScreenLogic(const ScreenLogic&) = delete;
  ScreenLogic& operator=(const ScreenLogic&) = delete;

  // The start-up steps; run once, when the screen starts.
  virtual void start() {}
  // A named step of a clip's frame; false when the screen has no such step.
  virtual bool frameStep(std::string_view, Clip&) { return false; }

  const Scope& scope() const { return screen_.scope(); }
  Screen& screen() const { return screen_; }
  Runtime& rt() const { return screen_.runtime(); }
  Clip& root() const { return screen_.root(); }

  // A clip placed on the top-level clip (or inside `in`), by instance name.
  Clip& need(std::string_view name) const;
  Clip& need(const Container& in, std::string_view name) const;
  Clip* find(std::string_view name) const;
  Sound sound(std::string_view symbol) const { return screen_.sound(symbol); }
  SlotRef makeSlot() const;
  TimerId setTimeout(int64_t ms, std::function<void()> fn) const;
  TimerId setInterval(int64_t ms, std::function<void()> fn) const;
  void log(std::string line) const;
  // Runs one start-up step on its own: what it asks for and the file lacks
  // ends that step with a log line, and the steps after it still run, so
  // that a screen missing one sound or instance keeps its way out.
  void step(const std::function<void()>& fn) const;

 private:
  Screen& screen_;
};

}  // namespace pelmora
