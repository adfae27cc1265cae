// Which logic runs a loaded screen, by the screen's path.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "scene/screen.h"
#include "shell/screen_claims.h"

namespace pelmora {

using MakeLogic = std::function<std::unique_ptr<ScreenLogic>(Screen&)>;

class Registry {
 public:
  // A path is claimed once: a second claim throws.
  void add(const std::string& path, MakeLogic make) { makers_.claim(path, std::move(make)); }
  template <class T, class... Args>
  void add(const std::string& path, Args... args) {
    add(path, [=](Screen& s) { return std::make_unique<T>(s, args...); });
  }
  bool has(const std::string& path) const { return makers_.has(path); }
  // The logic of a screen, or none for screens that only play (feedback animations).
  std::unique_ptr<ScreenLogic> make(Screen& screen) const;
  size_t size() const { return makers_.size(); }

 private:
  ScreenClaims<MakeLogic> makers_;
};

// The start-up screen, the home screen, the pickers and the lesson menus.
void registerShellScreens(Registry& r);
// Every activity screen that no mechanic has claimed gets its frame alone; registered last.
void registerFrameOnly(Registry& r);

}  // namespace pelmora
