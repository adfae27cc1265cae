// A restless child at the pointer: from a seed, it walks the lessons through
// the pickers and menus and sends long random streams of pointer actions and
// waits, written as a headless script as it goes. After every step it checks
// the runtime: nothing of a closed screen may stay held or running, the
// counters come back to where they stood once the screens opened meanwhile
// are closed, no handler fails, no drag outlives its release.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "backends/script.h"
#include "rendering/renderer.h"
#include "scene/runtime.h"

namespace pelmora::monkey {

enum class FaultKind {
  Crash,          // an exception that left the runtime
  LeftRunning,    // something of a closed screen is still held or running
  Counters,       // the totals did not come back once the screens opened meanwhile closed
  Log,            // a handler failed, or a screen file lacks what its logic asks for
  StuckDrag,      // a drag still runs after the pointer was released
  Navigation,     // a button of the lesson tree did not open or close what it should
  Quit,           // the application ended although the exit button was never pressed
};
const char* nameOf(FaultKind kind);

struct Fault {
  FaultKind kind = FaultKind::Log;
  std::string message;
  size_t line = 0;   // the script line after which it was seen (1-based)
};

// Lines of a script that carry the walk's own decisions for a replay; the
// application's script reader takes them for comments.
inline constexpr const char* kQuietMark = "#! quiet";

struct Options {
  uint64_t seed = 1;
  uint64_t events = 10000;        // pointer actions to send (waits aside)
  std::vector<int> lessons;       // lessons to visit in this order; empty: all 24, shuffled by the seed
  int maxFaults = 20;             // the walk stops once this many are found
  std::string journal;            // a file that holds every step before it runs
};

struct Report {
  uint64_t seed = 0;
  uint64_t events = 0;            // pointer actions
  uint64_t pointerCalls = 0;      // presses, releases and moves the runtime received
  uint64_t waits = 0;
  int64_t virtualMs = 0;
  uint64_t screensOpened = 0;
  std::map<std::string, uint64_t> opened;   // by screen path
  std::map<int, uint64_t> eventsInLesson;   // pointer actions while a lesson's screen was on top
  uint64_t totalsChecked = 0;     // closings whose totals were compared
  uint64_t scopesChecked = 0;     // closed screens checked for what they left
  uint64_t drags = 0;             // drags that the screens started
  uint64_t exitSkipped = 0;       // points passed over because they fell on the home screen's exit
  std::vector<Fault> faults;
  Counters atStart;               // at the first quiet moment on a picker
  Counters atEnd;                 // after the walk went home and fell quiet
  bool endQuiet = false;
};

// Watches a runtime step by step; shared by the walk and the replay.
class Checker {
 public:
  explicit Checker(Runtime& rt);
  void count(const ScriptStep& step);
  // After each step of the script (`line` is its number); `released` when
  // the step ended with the pointer up.
  void afterStep(size_t line, bool pointerStep, bool released);
  // The walk found the runtime still and silent (a kQuietMark line).
  void onQuiet(size_t line);

  // Whether a closing waits for the next quiet moment to be compared.
  bool comparing() const { return !pendingTotals_.empty(); }
  std::vector<Fault>& faults() { return faults_; }
  Report& report() { return report_; }

 private:
  struct Live {
    const ScopeToken* key = nullptr;   // a fair key while the token lives
    std::weak_ptr<ScopeToken> scope;
    std::string path;
  };
  struct Baseline {
    std::set<const ScopeToken*> live;   // the screens that stood when it was taken
    Counters counters;
    std::string what;                   // the screen that opened after it
  };
  void fault(FaultKind kind, std::string message, size_t line);
  void checkClosed(size_t line, const std::vector<Live>& closed);
  std::string holdersOf(const Scope& scope) const;
  std::set<const ScopeToken*> liveSet() const;

  Runtime& rt_;
  std::map<const ScopeToken*, Live> live_;
  size_t logSeen_ = 0;                            // fault lines of the log already reported
  std::optional<Baseline> quiet_;                  // taken at the last quiet moment, for what the next pointer step opens
  int stepsSinceQuiet_ = 0;
  std::map<const ScopeToken*, Baseline> baselines_;   // of screens opened right after a quiet moment
  std::vector<Baseline> pendingTotals_;            // closed with a baseline; compared at the next quiet moment
  std::set<std::string> reported_;
  bool dragSeen_ = false;
  std::vector<Fault> faults_;
  Report report_;
};

class Monkey {
 public:
  Monkey(Runtime& rt, Options options);
  // Boots the application and walks until the events are sent.
  Report walk();
  // The script so far, one line each, ready for `pelmora --headless --script`.
  const std::vector<std::string>& script() const { return script_; }
  // The script up to a line, with the fault written after it.
  std::string scriptFor(const Fault& fault) const;

 private:
  enum class Aim { TopScreen, AnyScreen, Stage, Outside };
  void send(const ScriptStep& step);
  void record(std::string line);
  void wait(int64_t ms);
  bool settle();
  void act();
  void navigate();
  void noise();
  std::string mission(int lesson);
  bool arrived() const;
  static const std::vector<std::string>& chainTo(const std::string& screen);
  void waitRandomly();
  Screen* top() const;
  Screen* find(const std::string& path) const;
  int lessonOf(const Screen* s) const;
  std::optional<Point> pointOn(DisplayObject& object, bool mustHit);
  Point somePoint(bool forPress);
  Point pointFor(Aim aim);
  bool hitsExit(Point p);
  bool clickButton(Screen& screen, const std::string& name);
  void expect(std::function<void()> look);
  void expectOpened(const std::string& what, const std::string& path);
  void expectClosed(const std::string& what, const std::string& prefix);
  void fault(FaultKind kind, std::string message);
  void goHome();
  int64_t uniform(int64_t lo, int64_t hi);
  bool chance(double p);

  Runtime& rt_;
  Options options_;
  Renderer renderer_;
  Checker checker_;
  std::mt19937_64 rng_;
  std::vector<std::string> script_;
  int journal_ = -1;
  std::vector<int> plan_;
  size_t planAt_ = 0;
  uint64_t visitEvents_ = 0;
  uint64_t visitBudget_ = 0;
  std::string mission_;
  int missionLesson_ = 0;
  uint64_t missionEvents_ = 0;   // played where it wanted to be
  uint64_t missionPlay_ = 0;
  std::function<void()> look_;   // what to look at after the next wait
};

// Runs a script with the same checks; `text` as written by a walk.
Report replay(Runtime& rt, const std::string& text, std::string* error);

}  // namespace pelmora::monkey
