// A throwaway application folder of small screen files written by a test,
// with a runtime over it whose clock the test drives by hand.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "package/screen_file.h"
#include "scene/runtime.h"

namespace pelmora::test {

// The logic of a test screen: the start-up steps a test gives for its path,
// and the named frame steps it answers.
class TestLogic : public ScreenLogic {
 public:
  using Start = std::function<void(TestLogic&)>;
  TestLogic(Screen& screen, Start start) : ScreenLogic(screen), start_(std::move(start)) {}
  void start() override {
    if (start_) start_(*this);
  }
  bool frameStep(std::string_view name, Clip& clip) override;

  std::map<std::string, std::function<void(Clip&)>, std::less<>> steps;
  std::vector<std::string> trace;   // what the test's handlers saw, in order

 private:
  Start start_;
};

class TempApp {
 public:
  TempApp();
  ~TempApp();
  TempApp(const TempApp&) = delete;
  TempApp& operator=(const TempApp&) = delete;
  const std::filesystem::path& dir() const { return dir_; }
  // Writes a screen file at <dir>/<path>.json.
  void write(const std::string& path, const package::ScreenFile& screen) const;
  void writeText(const std::string& relative, const std::string& text) const;
  // The runtimes made from now on read the spoken texts' files from `folder`.
  void setVoiceFolder(std::filesystem::path folder) { voices_ = std::move(folder); }
  // A runtime over this folder, with the given logic for loaded screens.
  std::unique_ptr<Runtime> runtime(LogicFactory logic = nullptr, uint64_t seed = 1) const;

  // Start-up steps for the screen at `path`; every loaded screen gets a
  // TestLogic, with no steps where none were given. The folder must outlive
  // the runtime.
  void onStart(const std::string& path, TestLogic::Start start) { starts_[path] = std::move(start); }
  std::unique_ptr<Runtime> scriptedRuntime(uint64_t seed = 1);

 private:
  std::filesystem::path dir_;
  std::filesystem::path voices_;
  std::map<std::string, TestLogic::Start> starts_;
};

// Records what the mixer asks of the speakers.
class RecordingSink : public AudioSink {
 public:
  struct Start {
    uint64_t channel;
    std::string symbol;
    int fromMs;
  };
  void start(uint64_t channel, const package::SoundDef& sound, const PreparedRef&, int fromMs) override {
    starts.push_back({channel, sound.name, fromMs});
  }
  void stop(uint64_t channel) override { stops.push_back(channel); }
  std::vector<Start> starts;
  std::vector<uint64_t> stops;
};

// Fails the running test on every fault line in the runtime's debug log (a
// handler that threw, a missing instance, symbol, sound or label): the
// fixtures that run the real logic call it as they end, so that an error
// inside a handler cannot pass unseen as a log line.
void expectNoFaults(const Runtime& rt);

// Building blocks for small screens in tests.
package::Picture square(double x, double y, double w, double h);
package::Symbol shape(const std::string& name, double w = 100, double h = 100, int frames = 1);
package::Placement placed(const std::string& name, const std::string& symbol, double x, double y);
package::SoundDef beep(const std::string& name, int ms);
// A screen whose top-level clip places the given instances.
package::ScreenFile screenWith(std::vector<package::Symbol> symbols, std::vector<package::Placement> placements,
                               std::vector<package::SoundDef> sounds = {});
// A clip of `symbol` from `file` ("" for the top-level clip) that belongs to no screen or runtime.
ClipRef looseClip(package::ScreenFile file, const std::string& symbol = "");

// A runtime over a TempApp, with helpers for driving it.
class RuntimeTest : public ::testing::Test {
 protected:
  // Makes the runtime and loads `path` as the root screen.
  void boot(const std::string& path);
  Screen* screen(const std::string& path) const;
  TestLogic& logic(const std::string& path) const;
  // Move, press and release at one stage point.
  void clickAt(Point p);
  // Log lines that contain `text`.
  size_t logged(const std::string& text) const;

  TempApp app;
  std::unique_ptr<Runtime> rt;
};

}  // namespace pelmora::test
