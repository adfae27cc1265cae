// The runtime: one thread, one clock. Timers, frame ticks, sound ends and
// load completions all come from advance(); pointer input comes from
// press(), release() and move(). A test drives both by hand and gets the
// same result every run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "audio/channel.h"
#include "scene/bitmap.h"
#include "scene/clip.h"
#include "scene/debug_log.h"
#include "scene/event_bus.h"
#include "scene/ink.h"
#include "scene/loader_slot.h"
#include "scene/screen.h"
#include "scene/stage.h"
#include "scene/ticker.h"
#include "scene/timer.h"

namespace pelmora {

using LogicFactory = std::function<std::unique_ptr<ScreenLogic>(Screen&)>;

struct RuntimeOptions {
  std::filesystem::path appDir;          // the application folder holding the screen files
  std::filesystem::path voiceDir;        // the files of the texts the screens speak; "": flite speaks them all
  int stageWidth = 1920;
  int stageHeight = 1080;
  int frameMs = 40;                      // 25 frames a second
  uint64_t seed = 1;                     // for the default random source
  LogicFactory logicFor;                 // the logic of a loaded screen, or null for none
  // Screens the application cannot go on without: one that cannot be read ends it (see fatal()).
  std::vector<std::string> essential;
};

// What a screen leaves running; after an unload these return to where they were.
struct Counters {
  size_t screens = 0;
  size_t timers = 0;
  size_t ticks = 0;
  size_t stageListeners = 0;
  size_t otherListeners = 0;   // pointer listeners that screens hold on other screens' pictures
  size_t channels = 0;
  friend bool operator==(const Counters&, const Counters&) = default;
};
std::string describe(const Counters& c);

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Loads the root screen into the window's slot.
  void boot(const std::string& rootPath);
  LoaderSlot& rootSlot() { return *rootSlot_; }
  Stage& stage() { return *stage_; }
  const Scope& systemScope() const { return system_; }

  // --- time ---
  int64_t now() const { return now_; }
  int frameMs() const { return options_.frameMs; }
  uint64_t frameCount() const { return frames_; }
  // Moves the clock on by `ms`, running every load, sound end, timer and
  // frame due on the way, each as a turn of its own, in the order of their time.
  void advance(int64_t ms);
  // How long from now until the clock next has something to run: a frame,
  // a timer or a sound's end; 0 while a load waits.
  int64_t msUntilDue() const;

  TimerId setTimeout(const Scope& scope, int64_t ms, std::function<void()> fn);
  TimerId setInterval(const Scope& scope, int64_t ms, std::function<void()> fn);
  void clearTimer(TimerId id) { timers_.cancel(id); }
  Timers& timers() { return timers_; }
  Ticker& ticker() { return ticker_; }

  // --- pointer ---
  void press(Point stagePoint);
  void release(Point stagePoint);
  void move(Point stagePoint);
  Point pointer() const { return pointer_; }
  bool pointerDown() const { return pointerDown_; }
  // The object the pointer would reach at a stage point; the stage when nothing else.
  DisplayObject* hitTarget(Point stagePoint);
  // A free drag that keeps the object's offset to the pointer.
  void startDrag(DisplayObject& object);
  void stopDrag();
  DisplayObject* dragging() const { return drag_.lock().get(); }
  static constexpr int64_t kDoubleClickMs = 500;

  // --- sound, events, log, randomness ---
  Mixer& mixer() { return mixer_; }
  SoundBank& sounds() { return sounds_; }
  // The runtime lets go of its sink before it tears down its screens, so a
  // sink never hears from a runtime that is going; see also AttachedSink.
  // Set before the first screen loads: the sounds made before keep no samples for it.
  void setAudioSink(AudioSink* sink) {
    sounds_.setSink(sink);
    mixer_.setSink(sink);
  }
  EventBus& bus() { return bus_; }
  void send(const std::string& event);
  DebugLog& log() { return log_; }
  const DebugLog& log() const { return log_; }
  double random();   // uniform in [0, 1)
  void setRandom(std::function<double()> source) { random_ = std::move(source); }

  // --- loading ---
  SlotRef makeSlot(const Scope& owner, std::string folder);
  // Tests hold reads to look at a slot while it is still reading.
  void holdLoads(bool hold) { holdLoads_ = hold; }
  // Reads still to come; one that a later load or an unload has cancelled is not counted.
  size_t pendingLoads() const;
  // A screen path for `path` asked from a screen in `folder`, or none when
  // it would leave the application folder.
  std::optional<std::string> resolve(const std::string& folder, const std::string& path) const;
  const std::filesystem::path& appDir() const { return options_.appDir; }

  // --- frame steps ---
  void registerFrameStep(std::string name, std::function<void(Clip&)> step);
  void runFrameStep(Clip& clip, const std::string& name);

  // Runs a handler of a live scope; a missing asset ends the handler with a log line.
  void guard(const Scope& scope, const std::function<void()>& fn);

  void quit() { quit_ = true; }
  bool quitRequested() const { return quit_; }
  // Why the application ended on its own, when an essential screen could not be read.
  const std::optional<std::string>& fatal() const { return fatal_; }

  Counters counters() const;
  std::vector<Screen*> liveScreens() const;
  // The screen whose pictures hold the object; null for the stage and the slots' own tree.
  const Screen* shownBy(const DisplayObject& object) const;

  // Internal to slots and screens.
  void requestLoad(LoaderSlot& slot, uint64_t ticket);
  void retire(std::unique_ptr<Screen> screen);

 private:
  struct Pending {
    std::weak_ptr<LoaderSlot> slot;
    LoaderSlot* raw;
    uint64_t ticket;
    std::string path;
  };
  void endTurn();
  void logSoundFaults();
  void freeRetired();
  bool deliverLoads();
  void complete(LoaderSlot& slot, const std::string& path);
  std::shared_ptr<const Assets> read(const std::string& path, std::string* error);
  void frame();
  void kill(Screen& screen);
  void dispatch(PointerKind kind, const std::vector<ObjectRef>& chain, DisplayObject* target, Point p);
  std::vector<ObjectRef> chainOf(DisplayObject* target);
  void dragTo(Point p);

  RuntimeOptions options_;
  Scope system_;
  int64_t now_ = 0;
  int64_t nextFrameAt_;
  uint64_t frames_ = 0;
  std::shared_ptr<Stage> stage_;
  SlotRef rootSlot_;
  Timers timers_;
  Ticker ticker_;
  SoundBank sounds_;
  Mixer mixer_;
  EventBus bus_;
  DebugLog log_;
  std::mt19937_64 rng_;
  std::function<double()> random_;

  std::vector<Pending> pending_;
  bool holdLoads_ = false;
  std::map<std::string, std::shared_ptr<const Assets>> cache_;
  std::vector<std::pair<Scope, std::weak_ptr<LoaderSlot>>> slots_;
  std::vector<Screen*> live_;
  std::vector<std::unique_ptr<Screen>> graveyard_;
  std::map<std::string, std::function<void(Clip&)>> frameSteps_;

  Point pointer_;
  bool pointerDown_ = false;
  std::weak_ptr<DisplayObject> pressTarget_;
  std::weak_ptr<DisplayObject> drag_;
  Point dragOffset_;
  std::weak_ptr<DisplayObject> lastClick_;
  int64_t lastClickAt_ = 0;
  bool quit_ = false;
  std::optional<std::string> fatal_;
  bool tearingDown_ = false;
};

// Sends a runtime's sounds to a sink for as long as it lives: however a
// backend's run ends, the runtime is left without a sink that is going.
class AttachedSink {
 public:
  AttachedSink(Runtime& rt, AudioSink* sink) : rt_(rt) { rt_.setAudioSink(sink); }
  ~AttachedSink() { rt_.setAudioSink(nullptr); }
  AttachedSink(const AttachedSink&) = delete;
  AttachedSink& operator=(const AttachedSink&) = delete;

 private:
  Runtime& rt_;
};

}  // namespace pelmora
