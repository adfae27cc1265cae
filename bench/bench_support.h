// The real application, headless, brought to its home screen for the benchmarks.
#pragma once

#include <cstdlib>
#include <iostream>
#include <memory>

#include "app/app.h"
#include "scene/runtime.h"

namespace pelmora::bench {

inline std::filesystem::path appDir() {
  auto dir = findAppDir(std::nullopt, "");
  if (!dir) {
    std::cerr << "no application folder\n";
    std::exit(2);
  }
  return *dir;
}

// A runtime showing the home screen with the first picker ("menu1") in its slot.
inline std::unique_ptr<Runtime> atHome() {
  auto rt = makeRuntime(appDir(), 1);
  rt->boot(kRootScreen);
  rt->advance(2000);
  bool shown = false;
  for (Screen* s : rt->liveScreens()) shown = shown || s->path() == "menu1";
  if (!shown) {
    std::cerr << "the home screen did not show menu1\n";
    std::exit(2);
  }
  return rt;
}

}  // namespace pelmora::bench
