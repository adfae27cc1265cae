// The real application, opened at a lesson's scene or first teaching page,
// with a spy on every sound that starts and helpers that press instances
// of the opened screen at their real places.
#pragma once

#include <string>
#include <vector>

#include "scene/runtime.h"
#include "support/app_fixture.h"

namespace pelmora::test {

class SoundSpy : public AudioSink {
 public:
  struct Start {
    std::string symbol;
    int fromMs;
    int64_t at;
  };
  explicit SoundSpy(const Runtime& rt) : rt_(rt) {}
  void start(uint64_t, const package::SoundDef& sound, const PreparedRef&, int fromMs) override {
    starts.push_back({sound.name, fromMs, rt_.now()});
  }
  void stop(uint64_t) override {}
  std::vector<Start> starts;

 private:
  const Runtime& rt_;
};

class SceneFixture : public AppFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens the lesson menu of a run and lets its title voice end, so that
  // what runs now is the baseline that `back` must come back to.
  void openMenu(int run);
  // From the menu: the scene (activity 1) or the first teaching page (activity 2).
  Screen* open(int run, int activity);
  // Back on the opened screen; true when everything it started has ended.
  bool backLeavesNothing();

  // An instance of the opened screen: "b1", or "mc/a1" for a clip inside a picture.
  Clip& pic(const std::string& name) const;
  // Presses and releases at the centre of an instance, checking that a
  // pointer there reaches it and not something above it.
  void press(const std::string& name);

  // Sounds started since the last mark, in order; the click sounds left out unless asked.
  std::vector<std::string> startedSince(bool withClicks = false) const;
  void mark() { marked_ = spy->starts.size(); }
  // The channels that play a symbol now.
  std::vector<ChannelRef> channels(const std::string& symbol) const;
  int narrationFrame() { return pic("yindao").currentFrame(); }

  std::unique_ptr<SoundSpy> spy;
  Screen* page = nullptr;
  Counters baseline;

 private:
  size_t marked_ = 0;
};

}  // namespace pelmora::test
