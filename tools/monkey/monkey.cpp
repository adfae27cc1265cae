/*
 * Plays random pointer steps on the application from a seed and checks it after each one. Monkey
 * picks a step, toward a lesson screen it wants to see or at random, writes it down, has runScript
 * run it and lets Checker compare the live screens, sounds, listeners and log with what it
 * expects. When settle finds the application at rest, Checker takes the counters as the baseline
 * for the next screen opened and compares them for one that has closed. replay runs a written
 * script through the same Checker, with the quiet marks in place of settle.
 */
#include "monkey.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <functional>
#include <sstream>

#include "app/app.h"
#include "shell/activity_frame.h"
#include "tables/lesson_runs.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
#define PELMORA_MONKEY_SANITIZED 1
#include <sanitizer/common_interface_defs.h>
#endif

namespace pelmora::monkey {

const char* nameOf(FaultKind kind) {
  switch (kind) {
    case FaultKind::Crash: return "crash";
    case FaultKind::LeftRunning: return "left running";
    case FaultKind::Counters: return "counters";
    case FaultKind::Log: return "log";
    case FaultKind::StuckDrag: return "stuck drag";
    case FaultKind::Navigation: return "navigation";
    case FaultKind::Quit: return "quit";
  }
  return "?";
}

namespace {

constexpr PointerKind kPointerKinds[] = {PointerKind::Press, PointerKind::Release, PointerKind::Move,
                                         PointerKind::Click, PointerKind::DoubleClick};

// Each total at the lower of the two.
Counters lowerOf(const Counters& a, const Counters& b) {
  // Filled by position, so the order must be that of the fields in Counters. With 5 timers at the
  // quiet moment and 4 now the result is 4; with 6 now it stays at 5.
  return {std::min(a.screens, b.screens),   std::min(a.timers, b.timers),
          std::min(a.ticks, b.ticks),       std::min(a.stageListeners, b.stageListeners),
          std::min(a.otherListeners, b.otherListeners), std::min(a.channels, b.channels)};
}

int depthOf(const Screen* s) {
  int d = 0;
  for (const Screen* o = s->opener(); o; o = o->opener()) ++d;
  return d;
}

// Named pictures that show, in drawing order; the screens nested in slots are their own.
void shownInstances(DisplayObject& o, std::vector<DisplayObject*>& out) {
  auto* c = dynamic_cast<Container*>(&o);
  if (!c) return;
  for (const auto& child : c->children()) {
    if (!child->visible() || dynamic_cast<LoaderSlot*>(child.get())) continue;
    if (!child->name().empty()) out.push_back(child.get());
    shownInstances(*child, out);
  }
}

// Unlike shownInstances this visits hidden objects and the screens in slots too, since a listener
// can stay on those as well.
void forEachObject(DisplayObject& o, const std::function<void(DisplayObject&)>& fn) {
  fn(o);
  if (auto* c = dynamic_cast<Container*>(&o))
    for (const auto& child : c->children()) forEachObject(*child, fn);
}

// Points are written as whole numbers, so the walk rounds the points it makes before it sends
// them: a press run at 12.4 would be replayed at 12.
std::string text(const ScriptStep& s) {
  auto pt = [](Point p) { return std::to_string(std::lround(p.x)) + " " + std::to_string(std::lround(p.y)); };
  using K = ScriptStep::Kind;
  switch (s.kind) {
    case K::Wait: return "wait " + std::to_string(s.ms);
    case K::Press: return "press " + pt(*s.at);
    case K::Release: return "release " + pt(*s.at);
    case K::Move: return "move " + pt(*s.at);
    case K::Click: return "click " + pt(*s.at);
    case K::DoubleClick: return "dblclick " + pt(*s.at);
    case K::Drag: return "drag " + pt(*s.at) + " " + pt(*s.to);
    case K::Frame: return "frame " + s.file;
  }
  return "";
}

uint64_t pointerCallsOf(ScriptStep::Kind k) {
  using K = ScriptStep::Kind;
  switch (k) {
    case K::Move: return 1;
    case K::Press:
    case K::Release: return 2;
    case K::Click: return 3;
    case K::DoubleClick: return 5;
    case K::Drag: return 11;
    default: return 0;
  }
}

// After these steps the pointer is up, so afterStep may call anything still dragged a fault; after
// a press or a move a drag may rightly go on.
bool endsReleased(ScriptStep::Kind k) {
  using K = ScriptStep::Kind;
  return k == K::Release || k == K::Click || k == K::DoubleClick || k == K::Drag;
}

// --- the journal of a walk ----------------------------------------------------------

// Each step is in the journal before it runs, so a walk that dies (a crash,
// a sanitizer report, a timeout) leaves the steps that led there.
char gJournal[4096];

// Runs in a signal handler too, so it uses nothing but write. One call may take fewer bytes than
// asked, hence the loop; a failed write ends it silently.
void writeAll(int fd, const char* p, size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w <= 0) return;
    p += w;
    n -= static_cast<size_t>(w);
  }
}

// Says nothing while no walk has a journal open. The path is cleared once printed, so a second
// call on the way down stays silent.
void sayWhereTheStepsAre() {
  if (!gJournal[0]) return;
  const char head[] = "monkey: the walk died; the steps that led there are in ";
  writeAll(2, head, sizeof head - 1);
  writeAll(2, gJournal, std::strlen(gJournal));
  writeAll(2, "\n", 1);
  gJournal[0] = 0;
}

#ifndef PELMORA_MONKEY_SANITIZED
// The default action is put back before the signal is raised again, so the process still ends by
// that signal and its parent sees the true cause. With this handler in place the signal would come
// back here.
void onFatalSignal(int sig) {
  sayWhereTheStepsAre();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}
#endif

// One process walks many seeds, so the handlers go in once; they read gJournal when they run and
// so name the journal of the walk in progress.
void watchForDeath() {
  static bool installed = false;
  if (installed) return;
  installed = true;
#ifdef PELMORA_MONKEY_SANITIZED
  // Called after the sanitizer's report, before it ends the process.
  __sanitizer_set_death_callback(sayWhereTheStepsAre);
#else
  for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(sig, onFatalSignal);
#endif
}

}  // namespace

// --- checker ------------------------------------------------------------------

Checker::Checker(Runtime& rt) : rt_(rt) {}

void Checker::fault(FaultKind kind, std::string message, size_t line) {
  if (!reported_.insert(std::string(nameOf(kind)) + ": " + message).second) return;
  faults_.push_back({kind, std::move(message), line});
}

std::set<const ScopeToken*> Checker::liveSet() const {
  std::set<const ScopeToken*> out;
  for (Screen* s : rt_.liveScreens()) out.insert(s->scope().get());
  return out;
}

// Waits are counted apart, so they do not use up the walk's --events.
void Checker::count(const ScriptStep& step) {
  if (step.kind == ScriptStep::Kind::Wait) ++report_.waits;
  else ++report_.events;
  report_.pointerCalls += pointerCallsOf(step.kind);
}

// Finds what the step opened and closed by comparing the screens live now with live_, the set left
// by the call before. It therefore has to run after each step, and once after boot; a screen that
// opens and closes between two calls goes unseen.
void Checker::afterStep(size_t line, bool pointerStep, bool released) {
  // Totals are compared only while nothing but time has passed since the
  // closing; a quiet moment is the baseline of what the next pointer step opens.
  if (pointerStep) {
    pendingTotals_.clear();
    // The first pointer step after a quiet moment makes the count 1 and keeps the baseline; the
    // second makes it 2 and drops it, as the totals may by then have changed through either step.
    // Waits are not counted.
    if (quiet_ && ++stepsSinceQuiet_ > 1) quiet_.reset();
    // The step that asks for a screen may end something of the screens
    // beneath (a held pen's follow, put down by `_next`): that stays ended.
    // What it starts (a click sound) is over again by the next quiet moment.
    if (quiet_) quiet_->counters = lowerOf(quiet_->counters, rt_.counters());
  }

  std::map<const ScopeToken*, Live> now;
  for (Screen* s : rt_.liveScreens()) {
    // Live keeps the scope only weakly: a strong reference here would itself keep a closed scope
    // alive and make checkClosed report it.
    now[s->scope().get()] = {s->scope().get(), s->scope(), s->path()};
    if (!s->alive()) fault(FaultKind::LeftRunning, s->path() + " is dead but still counted live", line);
    else if (s->root().stage() != &rt_.stage()) fault(FaultKind::LeftRunning, s->path() + " is live but off the stage", line);
  }
  std::vector<Live> closed;
  for (const auto& [token, was] : live_) {
    auto it = now.find(token);
    // A new scope can be given the address of one that is gone, so the key alone does not prove
    // that the screen is the same; a dead scope locks to null and so differs from the new one.
    if (it == now.end() || was.scope.lock() != it->second.scope.lock()) closed.push_back(was);
  }
  const auto standing = liveSet();
  for (const auto& c : closed) {
    auto it = baselines_.find(c.key);
    if (it == baselines_.end()) continue;
    Baseline b = std::move(it->second);
    baselines_.erase(it);
    b.what = c.path;
    // Compared once the screens that stood before it opened are all that stand.
    if (b.live == standing) pendingTotals_.push_back(std::move(b));
  }
  std::erase_if(baselines_, [&](const auto& e) { return !standing.count(e.first); });
  for (Screen* s : rt_.liveScreens()) {
    auto it = live_.find(s->scope().get());
    if (it != live_.end() && it->second.scope.lock() == s->scope()) continue;
    ++report_.screensOpened;
    ++report_.opened[s->path()];
    // A screen opened right after a quiet moment carries it, to be compared when it closes.
    if (quiet_ && stepsSinceQuiet_ == 1 && s->opener() && live_.count(s->opener()->scope().get()))
      baselines_[s->scope().get()] = *quiet_;
  }
  // Not before this point: the loops above need the set of the step before, both to find what
  // opened and to see that a screen's opener already stood.
  live_ = std::move(now);
  checkClosed(line, closed);

  for (const auto& c : rt_.mixer().playing())
    if (!alive(c->scope())) fault(FaultKind::LeftRunning, "sound " + c->symbol() + " of closed " + c->ownerName() + " still plays", line);
  for (PointerKind kind : kPointerKinds)
    for (const auto& l : rt_.stage().listenersFor(kind))
      if (!l->removed && !alive(l->handler.scope))
        fault(FaultKind::LeftRunning,
              "a stage listener of closed " + (l->handler.scope ? l->handler.scope->name : std::string("?")) + " stays",
              line);

  // logSeen_ is the number of log faults already passed on. A list shorter than that means the log
  // was emptied, so reading starts at 0 again.
  const auto& faults = rt_.log().faults();
  if (faults.size() < logSeen_) logSeen_ = 0;
  for (; logSeen_ < faults.size(); ++logSeen_) fault(FaultKind::Log, faults[logSeen_], line);
  // Keeps the log from growing through a long walk. It is cleared only after the loop above has
  // read its faults, so that none is lost.
  if (rt_.log().lines().size() > 20000) {
    rt_.log().clear();
    logSeen_ = 0;
  }

  // Counts a drag when it is first seen between two steps: a long one counts once, and one that
  // starts and ends within a single step is not counted.
  if (rt_.dragging() && !dragSeen_) ++report_.drags;
  dragSeen_ = rt_.dragging() != nullptr;
  if (released && rt_.dragging()) {
    DisplayObject* d = rt_.dragging();
    fault(FaultKind::StuckDrag, "'" + d->name() + "' is still dragged after the release", line);
  }
  if (rt_.quitRequested()) fault(FaultKind::Quit, "the application ended", line);
}

void Checker::checkClosed(size_t line, const std::vector<Live>& closed) {
  for (const auto& c : closed) {
    ++report_.scopesChecked;
    // The lock succeeds only while something still holds the scope, which nothing should once its
    // screen has closed.
    Scope held = c.scope.lock();
    if (!held) continue;
    fault(FaultKind::LeftRunning, c.path + " is closed but still held: " + holdersOf(held), line);
  }
}

// Only names the holder for the message. It can search playing sounds and pointer listeners; a
// holder elsewhere, such as a timer, leaves the list empty and gets the general sentence.
std::string Checker::holdersOf(const Scope& scope) const {
  std::vector<std::string> found;
  for (const auto& c : rt_.mixer().playing())
    if (c->scope() == scope) found.push_back("sound " + c->symbol() + " plays");
  forEachObject(rt_.stage(), [&](DisplayObject& o) {
    for (PointerKind kind : kPointerKinds)
      for (const auto& l : o.listenersFor(kind))
        if (l->handler.scope == scope)
          found.push_back("a listener on '" + (o.name().empty() ? std::string("the stage") : o.name()) + "'");
  });
  if (found.empty()) return "a timer, frame handler, stage event, slot or another screen refers to it";
  std::string out;
  for (const auto& f : found) out += (out.empty() ? "" : "; ") + f;
  return out;
}

// Compares the totals for screens closed since the last pointer step, then makes this moment the
// baseline for the next. With 12 timers before a screen opened and 13 now, that is a Counters
// fault.
void Checker::onQuiet(size_t line) {
  const auto standing = liveSet();
  const Counters now = rt_.counters();
  for (const auto& b : pendingTotals_) {
    // Time alone may have opened or closed a screen since the closing, and the totals then belong
    // to another set of screens.
    if (b.live != standing) continue;
    ++report_.totalsChecked;
    if (!(now == b.counters))
      fault(FaultKind::Counters,
            "after " + b.what + " closed: " + describe(now) + "; before it opened: " + describe(b.counters), line);
  }
  pendingTotals_.clear();
  // A screen that hears the pointer on the whole stage may change under the
  // one opened above it; nothing then says what the totals should come back to.
  if (rt_.stage().listenerCount() > 0) {
    quiet_.reset();
    return;
  }
  // With the count at 0, the next pointer step makes it 1, the one value at which afterStep hands
  // this baseline to a screen.
  quiet_ = Baseline{standing, now, ""};
  stepsSinceQuiet_ = 0;
}

// --- the walk -------------------------------------------------------------------

Monkey::Monkey(Runtime& rt, Options options)
    : rt_(rt),
      options_(std::move(options)),
      renderer_(rt.stage().width(), rt.stage().height()),
      checker_(rt),
      rng_(options_.seed * 0x9E3779B97F4A7C15ull + 1) {
  plan_ = options_.lessons;
  if (plan_.empty()) {
    for (int l = 1; l <= kLessons; ++l) plan_.push_back(l);
    std::shuffle(plan_.begin(), plan_.end(), rng_);
  }
  // The events are shared out evenly over the plan, but a visit gets at least 60: 10000 events
  // over 24 lessons give 416 a visit, 1000 give 41 and so 60.
  visitBudget_ = std::max<uint64_t>(60, options_.events / plan_.size());
}

// Both ends can come up. This, chance and the shuffle all draw from rng_, so one draw more or less
// changes the rest of the walk for that seed; scripts already written are not affected.
int64_t Monkey::uniform(int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(rng_); }

bool Monkey::chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

// Each step of the walk goes through here: counted, written down, run, checked. A pointer step may
// also settle before this returns, so callers can find that time has passed and screens have
// changed. settle sends waits alone, so it does not call itself again.
void Monkey::send(const ScriptStep& step) {
  const bool pointerStep = step.kind != ScriptStep::Kind::Wait;
  checker_.count(step);
  if (pointerStep) {
    // Asked before the step runs, so the event counts for the lesson the child was in and not for
    // one the step opens.
    ++checker_.report().eventsInLesson[lessonOf(top())];
    ++visitEvents_;
    if (arrived()) ++missionEvents_;
  }
  // Written first, so that script_.size() is the line of this step for any fault it causes, and
  // the journal has it if the process dies in runScript.
  record(text(step));
  std::ostringstream err;
  try {
    runScript(rt_, renderer_, {step}, err);
  } catch (const std::exception& e) {
    checker_.faults().push_back({FaultKind::Crash, std::string("exception out of the runtime: ") + e.what(), script_.size()});
  }
  checker_.afterStep(script_.size(), pointerStep, endsReleased(step.kind));
  if (look_) {
    // Taken out before it runs, so each look is used once; a pointer step drops it without running
    // it.
    auto look = std::move(look_);
    look_ = nullptr;
    if (!pointerStep) look();
  }
  // A screen that opened after a quiet moment has closed: the child waits
  // for the click to end, and the totals are compared.
  if (pointerStep && checker_.comparing()) settle();
}

void Monkey::wait(int64_t ms) {
  ScriptStep s;
  s.kind = ScriptStep::Kind::Wait;
  s.ms = ms;
  send(s);
}

// Lets time pass until nothing moves and nothing sounds for longer than any
// one-shot delay of a screen; then the totals can be compared.
bool Monkey::settle() {
  // Seven still waits in a row (7 x 500 = 3500 ms) make a quiet moment; a change of the counters,
  // a sound or a pending load starts the count at 0 again. After 60 waits without success it gives
  // up.
  constexpr int64_t kStep = 500, kStill = 3500, kMax = 30000;
  Counters last = rt_.counters();
  int64_t still = 0;
  for (int64_t waited = 0; waited < kMax; waited += kStep) {
    wait(kStep);
    Counters c = rt_.counters();
    still = (c == last && c.channels == 0 && rt_.pendingLoads() == 0) ? still + kStep : 0;
    last = c;
    if (still >= kStill) {
      // The mark lets replay call onQuiet at the same place, so that it compares at the same
      // moment.
      record(kQuietMark);
      checker_.onQuiet(script_.size());
      return true;
    }
  }
  return false;
}

// The live screen with the longest chain of openers; at equal depth the later one in liveScreens
// wins through >=. Null when none is on the stage.
Screen* Monkey::top() const {
  Screen* best = nullptr;
  int bestDepth = -1;
  for (Screen* s : rt_.liveScreens()) {
    if (!s->alive() || s->root().stage() != &rt_.stage()) continue;
    int d = depthOf(s);
    if (d >= bestDepth) {
      best = s;
      bestDepth = d;
    }
  }
  return best;
}

int Monkey::lessonOf(const Screen* s) const {
  if (!s) return 0;
  auto ls = lessonScreenOf(s->path());
  return ls ? ls->lesson : 0;
}

// Gives a whole pixel within the stage, or nothing if the object lies outside it. Six random
// points are tried, then the centre, since the bounds can hold gaps or be covered. If all miss,
// mustHit gives nothing; otherwise the last random point is used.
std::optional<Point> Monkey::pointOn(DisplayObject& object, bool mustHit) {
  Rect b = object.bounds();
  double x0 = std::max(b.left(), 0.0), y0 = std::max(b.top(), 0.0);
  double x1 = std::min(b.right(), double(rt_.stage().width() - 1)), y1 = std::min(b.bottom(), double(rt_.stage().height() - 1));
  if (b.empty || x1 < x0 || y1 < y0) return std::nullopt;
  auto hits = [&](Point p) { return object.isAncestorOf(*rt_.hitTarget(p)); };
  Point p;
  for (int tries = 0; tries < 6; ++tries) {
    p = {double(uniform(std::lround(std::ceil(x0)), std::lround(std::floor(x1)))),
         double(uniform(std::lround(std::ceil(y0)), std::lround(std::floor(y1))))};
    if (hits(p)) return p;
  }
  Point c{std::round(b.centre().x), std::round(b.centre().y)};
  if (hits(c)) return c;
  if (mustHit) return std::nullopt;
  return p;
}

Point Monkey::pointFor(Aim aim) {
  const int w = rt_.stage().width(), h = rt_.stage().height();
  if (aim == Aim::TopScreen || aim == Aim::AnyScreen) {
    std::vector<DisplayObject*> shown;
    if (aim == Aim::TopScreen) {
      if (Screen* t = top()) shownInstances(t->root(), shown);
    } else {
      for (Screen* s : rt_.liveScreens()) shownInstances(s->root(), shown);
    }
    if (!shown.empty()) {
      DisplayObject* o = nullptr;
      // The buttons that leave a screen get a third of the others' share, so
      // that the child stays long enough to play.
      for (int tries = 0; tries < 3; ++tries) {
        // The third draw stands whatever it is: with one such button among four pictures it is
        // aimed at only if drawn three times running, 1 time in 64.
        o = shown[static_cast<size_t>(uniform(0, static_cast<int64_t>(shown.size()) - 1))];
        if (o->name() != "back" && o->name() != "_prev") break;
      }
      if (auto p = pointOn(*o, false)) return *p;
    }
    aim = Aim::Stage;
  }
  if (aim == Aim::Stage) return {double(uniform(0, w - 1)), double(uniform(0, h - 1))};
  // Off the edge of the window, near it or far away.
  const int64_t far = chance(0.2) ? 20000 : 400;
  switch (uniform(0, 3)) {
    case 0: return {double(uniform(-far, -1)), double(uniform(-far, h + far))};
    case 1: return {double(uniform(w, w + far)), double(uniform(-far, h + far))};
    case 2: return {double(uniform(-far, w + far)), double(uniform(-far, -1))};
    default: return {double(uniform(-far, w + far)), double(uniform(h, h + far))};
  }
}

Screen* Monkey::find(const std::string& path) const {
  for (Screen* s : rt_.liveScreens())
    if (s->path() == path) return s;
  return nullptr;
}

bool Monkey::hitsExit(Point p) {
  Screen* home = find("main");
  DisplayObject* exit = home ? home->root().find("back") : nullptr;
  return exit && exit->isAncestorOf(*rt_.hitTarget(p));
}

// A point for a press or a release; never on the home screen's exit, which
// would end the walk.
Point Monkey::somePoint(bool forPress) {
  // Six in ten points aim at the top screen, one at any live screen, two at the stage and one
  // outside. A press is drawn again while it hits the exit, and after 20 draws goes off the window
  // at (-10, -10).
  for (int tries = 0; tries < 20; ++tries) {
    double r = std::uniform_real_distribution<double>(0, 1)(rng_);
    Aim aim = r < 0.6 ? Aim::TopScreen : r < 0.7 ? Aim::AnyScreen : r < 0.9 ? Aim::Stage : Aim::Outside;
    Point p = pointFor(aim);
    if (!forPress || !hitsExit(p)) return p;
    ++checker_.report().exitSkipped;
  }
  return {-10, -10};
}

// True means that a click was sent, not that it did anything. The click may close the screen, so
// callers must not use it afterwards; they go on with the path they copied before.
bool Monkey::clickButton(Screen& screen, const std::string& name) {
  // A press still held would drag what it holds over the button on the way
  // there, so the child lets go first; letting go may close the screen.
  if (rt_.pointerDown()) {
    // The reference may dangle after the release, so the scope is watched weakly and tested before
    // the screen is used again.
    std::weak_ptr<ScopeToken> watch = screen.scope();
    ScriptStep r;
    r.kind = ScriptStep::Kind::Release;
    r.at = rt_.pointer();
    send(r);
    if (!alive(watch.lock())) return false;
  }
  DisplayObject* button = screen.root().find(name);
  if (!button || !button->visible()) return false;
  auto p = pointOn(*button, true);
  if (!p || hitsExit(*p)) return false;
  ScriptStep s;
  s.kind = ScriptStep::Kind::Click;
  s.at = p;
  send(s);
  return true;
}

// Loads complete when the clock next moves, so what a button of the tree
// opens or closes is looked at after the next wait; a child who clicks on
// before that makes the look moot.
void Monkey::expect(std::function<void()> look) {
  // Stored before the wait, because it is the wait's own send that runs the look. One time in five
  // no wait follows, and the next step decides: a wait runs the look, a pointer step drops it.
  look_ = std::move(look);
  if (chance(0.8)) wait(uniform(0, 300));
}

void Monkey::expectOpened(const std::string& what, const std::string& path) {
  expect([this, what, path] {
    if (find(path)) return;
    fault(FaultKind::Navigation, what + " did not open " + path);
  });
}

void Monkey::expectClosed(const std::string& what, const std::string& prefix) {
  expect([this, what, prefix] {
    // rfind from 0 tests for a beginning. A prefix that ends in a slash takes in the screens of
    // that folder, but not those of a folder whose name merely begins the same.
    for (Screen* s : rt_.liveScreens())
      if (s->path().rfind(prefix, 0) == 0) fault(FaultKind::Navigation, what + " left " + s->path() + " open");
  });
}

// Goes round the check for repeats in Checker::fault, so a button that fails five times gives five
// faults, and they count toward maxFaults.
void Monkey::fault(FaultKind kind, std::string message) {
  checker_.faults().push_back({kind, std::move(message), script_.size()});
}

// Tries one move toward the lesson whose turn it is in plan_, and within it toward the screen
// mission names. The place is read afresh from the top screen's path, so it does not matter what
// random steps opened or closed in between.
void Monkey::navigate() {
  Screen* t = top();
  if (!t) {
    wait(500);
    return;
  }
  // Only pointer steps fill the budget. planAt_ just grows and is taken modulo the plan, so after
  // the last lesson the first comes again.
  if (visitEvents_ >= visitBudget_) {
    ++planAt_;
    visitEvents_ = 0;
  }
  const int goal = plan_[planAt_ % plan_.size()];
  const std::string path = t->path();
  Screen* home = find("main");
  auto tab = [&](int lesson) { return lesson <= 12 ? "a1" : "a2"; };

  if (path == "main") {
    clickButton(*t, tab(goal));
    return;
  }
  if (path == "menu1" || path == "menu2") {
    // Compares two truths: with goal 20 on menu2 both sides are false, so this is the right
    // picker; with goal 5 there it is not.
    const bool here = (path == "menu1") == (goal <= 12);
    if (!here) {
      if (home) clickButton(*home, tab(goal));
      return;
    }
    // Half the time a quiet moment comes first, which gives the screen about to open a baseline
    // for its closing; otherwise the click may land while things still move.
    if (chance(0.5)) settle();
    if (clickButton(*t, "a" + std::to_string(goal))) expectOpened("lesson button a" + std::to_string(goal), lessonFolder(goal) + "/caidan");
    return;
  }
  auto ls = lessonScreenOf(path);
  if (!ls) {
    // A screen without buttons of the tree, such as a feedback animation: the child waits.
    wait(uniform(100, 1500));
    return;
  }
  const std::string folder = lessonFolder(ls->lesson);
  if (ls->screen == "caidan") {
    if (ls->lesson != goal || chance(0.05)) {
      if (chance(0.7) || !home) {
        if (clickButton(*t, "back")) expectClosed("the lesson menu's back", folder + "/");
      } else if (clickButton(*home, tab(goal))) {
        expectClosed("a picker tab", folder + "/");
      }
      return;
    }
    if (chance(0.1)) {
      clickButton(*t, "mubiao");
      return;
    }
    // The button's number follows from the first screen of the chain: for renzhi2 that is renzhi1,
    // second in activities, so a2.
    const auto& chain = chainTo(mission(ls->lesson));
    static const char* const activities[] = {"qingjing", "renzhi1", "game1", "baobao"};
    int k = 1;
    while (k < 4 && chain.front() != activities[k - 1]) ++k;
    if (chance(0.5)) settle();
    if (clickButton(*t, "a" + std::to_string(k)))
      expectOpened("menu button a" + std::to_string(k), folder + "/" + activities[k - 1]);
    return;
  }
  auto kind = kindOfScreen(ls->screen);
  if (!kind) return;
  auto back = [&] {
    if (!clickButton(*t, "back")) return;
    const std::string menu = folder + "/caidan";
    // back has to lead to the lesson's menu from however deep in a chain, so the other screens of
    // the folder must all have closed.
    expect([this, path, menu, folder] {
      for (Screen* s : rt_.liveScreens())
        if (s->path() != menu && s->path().rfind(folder + "/", 0) == 0)
          fault(FaultKind::Navigation, "back on " + path + " left " + s->path() + " open");
    });
  };
  auto prev = [&] {
    if (clickButton(*t, "_prev")) expectClosed("_prev", path);
  };
  if (ls->lesson != goal) {
    if (hasPrevButton(*kind) && chance(0.3)) prev();
    else back();
    return;
  }
  // On the way to the screen the child wants: on along its chain, or back.
  const std::string wanted = mission(ls->lesson);
  const auto& chain = chainTo(wanted);
  auto here = std::find(chain.begin(), chain.end(), ls->screen);
  // With game3 as the mission, game1 and game2 are on the chain and lead on by _next; game4 is
  // not, so from there the child goes back.
  if (ls->screen != wanted) {
    if (here != chain.end()) {
      if (chance(0.5)) settle();
      if (clickButton(*t, "_next")) expectOpened("_next of " + path, folder + "/" + std::string(nextPath(*kind)));
    } else if (hasPrevButton(*kind) && chance(0.5)) {
      prev();
    } else {
      back();
    }
    return;
  }
  // Each share is taken off r in turn, and a button the screen lacks takes none, which leaves more
  // for the cases after it. With all of them: 10% _prev, 10% back, 30% yindao, 30% restart or
  // fanhui, 20% jiangli.
  double r = std::uniform_real_distribution<double>(0, 1)(rng_);
  if (hasPrevButton(*kind) && (r -= 0.1) < 0) {
    prev();
  } else if ((r -= 0.1) < 0) {
    back();
  } else if ((r -= 0.3) < 0) {
    clickButton(*t, "yindao");
  } else if (hasRestartButton(*kind) && (r -= 0.3) < 0) {
    clickButton(*t, *kind == ScreenKind::SecondTeaching ? "restart" : "fanhui");
  } else if (hasJudgeButton(*kind)) {
    clickButton(*t, "jiangli");
  }
}

// The activity screen the child wants to see in a lesson: the one it has
// opened least so far; once it has played there a while, the next.
std::string Monkey::mission(int lesson) {
  // The choice stands until enough events have been sent on that very screen (send counts them
  // while arrived is true) or the lesson changes.
  if (!mission_.empty() && missionLesson_ == lesson && missionEvents_ < missionPlay_) return mission_;
  const auto& opened = checker_.report().opened;
  std::vector<std::string> fewest;
  uint64_t least = UINT64_MAX;
  for (auto name : kLessonScreens) {
    if (name == "caidan" || (name == mission_ && missionLesson_ == lesson)) continue;
    auto it = opened.find(lessonFolder(lesson) + "/" + std::string(name));
    uint64_t n = it == opened.end() ? 0 : it->second;
    // Screens with equal counts are gathered and one is drawn: for 2, 1 and 1 openings it is one
    // of the last two. The screen just played is left out above, so that the mission changes.
    if (n < least) fewest.clear();
    if (n <= least) {
      least = n;
      fewest.emplace_back(name);
    }
  }
  mission_ = fewest[static_cast<size_t>(uniform(0, static_cast<int64_t>(fewest.size()) - 1))];
  missionLesson_ = lesson;
  missionEvents_ = 0;
  missionPlay_ = static_cast<uint64_t>(uniform(10, 40));
  return mission_;
}

// The screens from a chain's first to `screen`, each opening the next.
const std::vector<std::string>& Monkey::chainTo(const std::string& screen) {
  // at throws for a screen without a chain, so a name in kLessonScreens other than caidan, which
  // mission skips, needs an entry here.
  static const std::map<std::string, std::vector<std::string>> chains = {
      {"qingjing", {"qingjing"}},
      {"renzhi1", {"renzhi1"}},
      {"renzhi2", {"renzhi1", "renzhi2"}},
      {"game1", {"game1"}},
      {"game2", {"game1", "game2"}},
      {"game3", {"game1", "game2", "game3"}},
      {"game4", {"game1", "game2", "game3", "game4"}},
      {"baobao", {"baobao"}},
  };
  return chains.at(screen);
}

void Monkey::noise() {
  using K = ScriptStep::Kind;
  auto step = [&](K kind, Point at) {
    ScriptStep s;
    s.kind = kind;
    s.at = at;
    send(s);
  };
  // Shares are taken off r in turn, as in navigate; the first eight cases make up 0.94, which
  // leaves 6% for the burst of clicks at the end. A press alone leaves the pointer down for later
  // steps, and a release may come with none held.
  double r = std::uniform_real_distribution<double>(0, 1)(rng_);
  if ((r -= 0.25) < 0) {
    step(K::Click, somePoint(true));
  } else if ((r -= 0.15) < 0) {
    for (int64_t n = uniform(1, 6); n > 0; --n) step(K::Move, somePoint(false));
  } else if ((r -= 0.08) < 0) {
    step(K::Press, somePoint(true));
  } else if ((r -= 0.08) < 0) {
    step(K::Release, somePoint(true));
  } else if ((r -= 0.10) < 0) {
    step(K::DoubleClick, somePoint(true));
  } else if ((r -= 0.17) < 0) {
    // A drag along a wobbly path, now and then pausing, let go anywhere,
    // off the window too.
    Point from = somePoint(true);
    Point to = chance(0.25) ? pointFor(Aim::Outside) : somePoint(true);
    step(K::Press, from);
    const int64_t n = uniform(1, 12);
    for (int64_t k = 1; k <= n; ++k) {
      // f runs from 1/n to 1: from x 100 to 300 in 4 moves, the first goes to 150, give or take
      // 40. The release is sent at the exact end.
      double f = double(k) / double(n);
      step(K::Move, {std::round(from.x + (to.x - from.x) * f + double(uniform(-40, 40))),
                     std::round(from.y + (to.y - from.y) * f + double(uniform(-40, 40)))});
      if (chance(0.15)) wait(uniform(0, 300));
    }
    step(K::Release, to);
  } else if ((r -= 0.05) < 0) {
    ScriptStep s;
    s.kind = K::Drag;
    s.at = somePoint(true);
    s.to = somePoint(true);
    send(s);
  } else if ((r -= 0.06) < 0) {
    Point p = somePoint(true);
    step(K::Press, p);
    wait(uniform(200, 2500));
    step(K::Release, chance(0.5) ? p : somePoint(true));
  } else {
    Point p = somePoint(true);
    for (int64_t n = uniform(2, 5); n > 0; --n) {
      step(K::Click, p);
      if (chance(0.7)) wait(uniform(0, 120));
    }
  }
}

void Monkey::waitRandomly() {
  if (!chance(0.35)) return;
  double r = std::uniform_real_distribution<double>(0, 1)(rng_);
  if (r < 0.5) wait(uniform(0, 100));
  else if (r < 0.8) wait(uniform(100, 1000));
  else if (r < 0.95) wait(uniform(1000, 3000));
  else wait(uniform(3000, 8000));
}

// Where the child wants to be it mostly plays; on the way there it mostly
// goes on.
bool Monkey::arrived() const {
  // The mission may still be one chosen for an earlier lesson, so its lesson has to match both the
  // screen's and the plan's.
  Screen* t = top();
  auto ls = t ? lessonScreenOf(t->path()) : std::nullopt;
  return ls && ls->lesson == missionLesson_ && ls->lesson == plan_[planAt_ % plan_.size()] && ls->screen == mission_;
}

void Monkey::act() {
  if (chance(arrived() ? 0.12 : 0.35)) navigate();
  else noise();
  waitRandomly();
}

// Back to the first picker by the tree's own buttons, so that the end can be
// compared with the start.
void Monkey::goHome() {
  // The limit of 20 rounds keeps a screen that cannot be left from holding up the end of the walk.
  for (int guard = 0; guard < 20; ++guard) {
    wait(200);   // a load asked for by the last click completes first
    Screen* t = top();
    if (!t) return;
    if (t->path() == "menu1") return;
    if (t->path() == "menu2" || t->path() == "main") {
      if (Screen* home = find("main")) clickButton(*home, "a1");
    } else if (!clickButton(*t, "back")) {
      wait(2000);
    }
  }
}

void Monkey::record(std::string line) {
  // Written straight to the file, with no buffer of the program's own to lose when it dies.
  if (journal_ >= 0) {
    writeAll(journal_, line.data(), line.size());
    writeAll(journal_, "\n", 1);
  }
  script_.push_back(std::move(line));
}

Report Monkey::walk() {
  if (!options_.journal.empty()) {
    journal_ = ::open(options_.journal.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // If the journal cannot be opened the path stays empty, and the walk goes on with script_
    // alone.
    std::snprintf(gJournal, sizeof gJournal, "%s", journal_ >= 0 ? options_.journal.c_str() : "");
    watchForDeath();
  }
  // These two lines count in script_, so a fault's line is also the line in the file written for
  // it.
  record("# a walk of pelmora_monkey, seed " + std::to_string(options_.seed) + "; replay it with");
  record("#   pelmora --headless --seed " + std::to_string(options_.seed) + " --script FILE");
  rt_.boot(kRootScreen);
  // Takes the screens of the boot into live_, so the first step does not count them as its own.
  checker_.afterStep(script_.size(), false, false);
  wait(2000);
  Report& r = checker_.report();
  r.seed = options_.seed;
  if (settle()) r.atStart = rt_.counters();
  while (r.events < options_.events && checker_.faults().size() < static_cast<size_t>(options_.maxFaults)) {
    act();
    if (rt_.quitRequested()) break;
    if (std::any_of(checker_.faults().begin(), checker_.faults().end(),
                    [](const Fault& f) { return f.kind == FaultKind::Crash; }))
      break;
  }
  if (!rt_.quitRequested()) {
    goHome();
    r.endQuiet = settle();
    r.atEnd = rt_.counters();
    if (r.endQuiet && !(r.atEnd == r.atStart))
      checker_.faults().push_back({FaultKind::Counters,
                                   "at the end of the walk: " + describe(r.atEnd) + "; at the start: " + describe(r.atStart),
                                   script_.size()});
  }
  r.virtualMs = rt_.now();
  r.faults = checker_.faults();
  if (journal_ >= 0) {
    ::close(journal_);
    journal_ = -1;
    // A death after this point is then not put down to a walk that has ended.
    gJournal[0] = 0;
  }
  return r;
}

std::string Monkey::scriptFor(const Fault& fault) const {
  std::string out;
  // fault.line is a count and not an index: 57 takes script_[0] to script_[56], so the step that
  // showed the fault comes last.
  for (size_t i = 0; i < fault.line && i < script_.size(); ++i) out += script_[i] + "\n";
  out += "# fault (" + std::string(nameOf(fault.kind)) + "): " + fault.message + "\n";
  return out;
}

// --- replay ------------------------------------------------------------------------

Report replay(Runtime& rt, const std::string& text, std::string* error) {
  // Boots and checks as walk does; the first wait and the settling are in the script itself. Only
  // Checker looks on here: what Monkey tests on its own, such as whether a button opened its
  // screen, is not tested again.
  Checker checker(rt);
  Renderer renderer(rt.stage().width(), rt.stage().height());
  rt.boot(kRootScreen);
  checker.afterStep(0, false, false);
  std::istringstream in(text);
  std::string line;
  size_t n = 0;
  while (std::getline(in, line)) {
    ++n;
    // Caught before parseScript, since the mark calls for a check and not for a step.
    if (line.rfind(kQuietMark, 0) == 0) {
      checker.onQuiet(n);
      continue;
    }
    auto parsed = parseScript(line);
    if (auto* e = std::get_if<std::string>(&parsed)) {
      // Ends at the first line that does not parse; the report still holds what the steps before
      // it gave.
      if (error) *error = "line " + std::to_string(n) + ": " + *e;
      break;
    }
    // Each step of a line is run and checked on its own, and their faults share the line's number.
    for (const auto& step : std::get<std::vector<ScriptStep>>(parsed)) {
      checker.count(step);
      std::ostringstream err;
      try {
        runScript(rt, renderer, {step}, err);
      } catch (const std::exception& e) {
        checker.faults().push_back({FaultKind::Crash, std::string("exception out of the runtime: ") + e.what(), n});
      }
      checker.afterStep(n, step.kind != ScriptStep::Kind::Wait, endsReleased(step.kind));
    }
  }
  Report r = checker.report();
  r.virtualMs = rt.now();
  r.faults = checker.faults();
  return r;
}

}  // namespace pelmora::monkey
