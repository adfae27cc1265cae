#include <iostream>
#include <random>

#include "app/app.h"
#include "backends/backend.h"
#ifdef PELMORA_HAVE_WINDOW
#include "window/window_backend.h"
#endif

using namespace pelmora;

int main(int argc, char** argv) {
  returnLargeBlocks();
  std::vector<std::string> args(argv + 1, argv + argc);
  auto parsed = parseArgs(args);
  if (auto* err = std::get_if<std::string>(&parsed)) {
    std::cerr << "pelmora: " << *err << "\n\n" << usage();
    return 2;
  }
  AppOptions options = std::get<AppOptions>(parsed);
  if (options.help) {
    std::cout << usage();
    return 0;
  }
  // Where the program lies, however it was started: a desktop menu starts it by a bare name.
  auto appDir = findAppDir(options.assets, "/proc/self/exe");
  if (!appDir) {
    std::cerr << "pelmora: cannot find the application folder (pelmora.json); give it with --assets DIR\n";
    return 2;
  }
  // Headless runs repeat exactly; a child at the window gets fresh surprises.
  uint64_t seed = options.seed.value_or(options.headless ? 1 : std::random_device{}());
  std::unique_ptr<Backend> backend;
  if (options.headless) {
    backend = makeHeadlessBackend(options);
  } else {
#ifdef PELMORA_HAVE_WINDOW
    backend = makeWindowBackend(options);
#else
    std::cerr << "pelmora: built without a window; run with --headless\n";
#endif
    if (!backend) return 1;
  }
  auto rt = makeRuntime(*appDir, seed, options.labels);
  return backend->run(*rt);
}
