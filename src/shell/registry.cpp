#include "shell/registry.h"

#include "shell/home.h"
#include "shell/startup.h"

namespace pelmora {

void Registry::add(const std::string& path, MakeLogic make) { makers_[path] = std::move(make); }

std::unique_ptr<ScreenLogic> Registry::make(Screen& screen) const {
  auto it = makers_.find(screen.path());
  return it == makers_.end() ? nullptr : it->second(screen);
}

const Registry& screens() {
  static const Registry registry = [] {
    Registry r;
    r.add<Startup>("pelmora");
    r.add<Home>("main");
    return r;
  }();
  return registry;
}

}  // namespace pelmora
