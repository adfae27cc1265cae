// The two ways to run the same runtime: in a window with sound, or headless
// on virtual time. main() picks one at start.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace pelmora {

class Runtime;

// The screen every run boots.
inline constexpr const char* kRootScreen = "pelmora";

// What the command line asks of a run.
struct AppOptions {
  bool headless = false;
  std::optional<std::filesystem::path> assets;   // the application folder
  std::optional<std::string> script;             // headless: a script file, "-" for standard input
  int64_t runMs = -1;                            // headless without a script: how long to run
  int64_t quitAfterMs = -1;                      // window: end by itself after this much real time
  std::optional<uint64_t> seed;
  int windowWidth = 1280;
  int windowHeight = 720;
  bool fullscreen = false;
  bool labels = false;                           // show every screen's corner label, for testers
  bool log = false;                              // window: echo the debug log on standard output
  bool help = false;
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Runs until the application ends; the process's exit status.
  virtual int run(Runtime& rt) = 0;
};

std::unique_ptr<Backend> makeHeadlessBackend(const AppOptions& options);

}  // namespace pelmora
