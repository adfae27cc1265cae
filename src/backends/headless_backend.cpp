/*
 * Runs the application without a window, on virtual time that moves only when told to. The script
 * is read and parsed in full before the boot, so a bad one ends the run with status 2 and no step
 * taken. Then the steps run, followed by any extra time asked for. Status 1 means that a step
 * failed or the runtime reports a fatal error.
 */
#include <iostream>
#include <iterator>

#include "backends/backend.h"
#include "backends/script.h"
#include "rendering/renderer.h"
#include "scene/runtime.h"

namespace pelmora {

namespace {

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(AppOptions options) : options_(std::move(options)) {}

  int run(Runtime& rt) override {
    rt.log().setEcho([](const std::string& line) { std::cout << line << '\n'; });
    Renderer renderer(rt.stage().width(), rt.stage().height());
    std::vector<ScriptStep> steps;
    if (options_.script) {
      std::string text;
      if (*options_.script == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
      } else {
        std::string error;
        auto read = readScriptFile(*options_.script, &error);
        if (!read) {
          std::cerr << "pelmora: " << error << '\n';
          return 2;
        }
        text = std::move(*read);
      }
      auto parsed = parseScript(text);
      if (auto* e = std::get_if<std::string>(&parsed)) {
        std::cerr << "pelmora: " << *e << '\n';
        return 2;
      }
      steps = std::get<std::vector<ScriptStep>>(std::move(parsed));
    }
    rt.boot(kRootScreen);
    // With no script the steps are empty and this succeeds at once, leaving the run to runMs.
    const bool ran = runScript(rt, renderer, steps, std::cerr);
    if (ran && options_.runMs > 0) rt.advance(options_.runMs);
    std::cout.flush();
    if (rt.fatal()) {
      std::cerr << "pelmora: " << *rt.fatal() << '\n';
      return 1;
    }
    return ran ? 0 : 1;
  }

 private:
  AppOptions options_;
};

}  // namespace

std::unique_ptr<Backend> makeHeadlessBackend(const AppOptions& options) {
  return std::make_unique<HeadlessBackend>(options);
}

}  // namespace pelmora
