// The monkey's checks catch what a careless screen leaves behind, and the
// script of a walk brings back the fault it found.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/app.h"
#include "app/screens.h"
#include "monkey.h"
#include "scenes/scene_screens.h"
#include "shell/activity_frame.h"
#include "support/temp_app.h"
#include "tables/lesson_runs.h"

namespace pelmora::test {
namespace {

using monkey::Checker;
using monkey::FaultKind;

// A fault counts when its kind is the same and its message holds the part anywhere. An empty part
// is found in any message, so with "" the question becomes whether there is any fault of that
// kind.
bool has(const std::vector<monkey::Fault>& faults, FaultKind kind, const std::string& part) {
  return std::any_of(faults.begin(), faults.end(),
                     [&](const monkey::Fault& f) { return f.kind == kind && f.message.find(part) != std::string::npos; });
}

// An opener with a picture, and a child whose start does what the test asks.
class Opener : public ScreenLogic {
 public:
  using ScreenLogic::ScreenLogic;
  void start() override {
    ld = makeSlot();
    root().addChild(ld);
  }
  SlotRef ld;
};

class Child : public ScreenLogic {
 public:
  // The function is taken by value and moved in, so the logic keeps its own copy for start(),
  // which runs after the constructor.
  Child(Screen& s, std::function<void(Child&)> onStart) : ScreenLogic(s), onStart_(std::move(onStart)) {}
  void start() override { onStart_(*this); }

 private:
  std::function<void(Child&)> onStart_;
};

class CheckerTest : public ::testing::Test {
 protected:
  // Path "root" gets the Opener and any other path a Child. The checker is made only once the
  // runtime has booted, and the closing step, without a pointer event, shows it the opener alone.
  void boot(std::function<void(Child&)> childStart) {
    app.write("root", screenWith({shape("pic")}, {placed("pic", "pic", 100, 100)}));
    app.write("child", screenWith({shape("piece")}, {placed("piece", "piece", 500, 500)}));
    // childStart is captured by value: the function runs again when the child is loaded, long
    // after boot has returned and its parameter is gone.
    rt = app.runtime([this, childStart](Screen& s) -> std::unique_ptr<ScreenLogic> {
      if (s.path() == "root") {
        auto logic = std::make_unique<Opener>(s);
        // The pointer is taken before the logic is handed over; from then on it is borrowed, and
        // good only while the root screen lives.
        opener = logic.get();
        return logic;
      }
      return std::make_unique<Child>(s, childStart);
    });
    rt->boot("root");
    checker = std::make_unique<Checker>(*rt);
    step(false);
  }
  // Steps and quiet calls share one counter, raised before use, so the line numbers given to the
  // checker rise by one and never repeat.
  void step(bool pointer, bool released = false) { checker->afterStep(++line, pointer, released); }
  // Quiet, then the child opens after a click, as the walk does it.
  void openChild() {
    // The quiet call comes before the load, while nothing of the child exists yet; made later, it
    // would take the child for part of the resting state.
    checker->onQuiet(++line);
    opener->ld->load("child");
    step(true);
    rt->advance(0);
    step(false);
    // A failed ASSERT returns from this helper only; the test that called it goes on.
    ASSERT_NE(opener->ld->shown(), nullptr);
  }
  // As a click would: the unload, then the end of the turn.
  void closeChild() {
    opener->ld->unload();
    rt->advance(0);
    step(true);
  }
  // The wait of 5000 is long enough for short timers to run out and far too short for one of
  // 100000, which must therefore have been cancelled by the close.
  void closeChildAndWait() {
    closeChild();
    rt->advance(5000);
    step(false);
    checker->onQuiet(++line);
  }

  // Members are destroyed in reverse order: the checker goes before the runtime it refers to, and
  // the runtime before the folder it was started from. Keep this order.
  TempApp app;
  std::unique_ptr<Runtime> rt;
  Opener* opener = nullptr;
  std::unique_ptr<Checker> checker;
  size_t line = 0;
};

TEST_F(CheckerTest, AChildThatCleansUpGivesNoFault) {
  boot([](Child& c) { c.setTimeout(100000, [] {}); });
  openChild();
  closeChildAndWait();
  for (const auto& f : checker->faults()) ADD_FAILURE() << monkey::nameOf(f.kind) << ": " << f.message;
  // The two counts show that the checks did run; without them an idle checker would pass as well.
  EXPECT_EQ(checker->report().totalsChecked, 1u);
  EXPECT_EQ(checker->report().scopesChecked, 1u);
}

TEST_F(CheckerTest, AHandlerOfAnotherScopeThatKeepsTheChildsScopeKeepsTheChildHeld) {
  // The timer belongs to the system scope, so closing the child does not end it, and its capture
  // keeps the child's scope alive. The fault is expected straight after the close, with no
  // waiting.
  boot([](Child& c) { c.rt().setTimeout(c.rt().systemScope(), 100000, [held = c.scope()] {}); });
  openChild();
  closeChild();
  EXPECT_TRUE(has(checker->faults(), FaultKind::LeftRunning,
                  "child is closed but still held: a timer, frame handler, stage event, slot or another screen refers to it"));
}

TEST_F(CheckerTest, ATimerStartedForTheChildUnderAnotherScopeBreaksTheTotals) {
  // The handler captures nothing, so the child is not held and only the totals can give it away.
  // It has to be an interval: a single timeout of 100 would be over before the 5000 of waiting
  // ends.
  boot([](Child& c) { c.rt().setInterval(c.rt().systemScope(), 100, [] {}); });
  openChild();
  closeChildAndWait();
  EXPECT_TRUE(has(checker->faults(), FaultKind::Counters, "after child closed: screens 1, timers 1"));
}

TEST_F(CheckerTest, WhatTheStepThatOpensTheChildEndsBeneathItStaysEnded) {
  // As `_next` on run 9, game1 puts a held pen down as it opens the next game:
  // the pen's follow ends in the step that asks for the child.
  boot([](Child&) {});
  TickHandler follow = lambda<>(opener->scope(), [] {});
  // The key is copied out before the handler is moved into the ticker, since it is needed below to
  // remove it.
  const HandlerKey key = follow.key;
  rt->ticker().add(opener->root(), std::move(follow));
  checker->onQuiet(++line);
  // openChild() cannot be used here, as the removal must fall between the quiet call and the step
  // that loads the child. The handler counted at the quiet moment is gone at the close, and that
  // must not be taken for a difference.
  rt->ticker().remove(opener->root(), key);
  opener->ld->load("child");
  step(true);
  rt->advance(0);
  step(false);
  ASSERT_NE(opener->ld->shown(), nullptr);
  closeChildAndWait();
  EXPECT_EQ(checker->report().totalsChecked, 1u);
  for (const auto& f : checker->faults()) ADD_FAILURE() << monkey::nameOf(f.kind) << ": " << f.message;
}

TEST_F(CheckerTest, TotalsAreNotComparedOnceThePointerMovedOn) {
  // The same interval as in the test of the totals above, where it does give a fault; here the
  // pointer's move alone makes the difference.
  boot([](Child& c) { c.rt().setInterval(c.rt().systemScope(), 100, [] {}); });
  openChild();
  closeChild();
  rt->move({1, 1});
  step(true);   // the opener may have changed on its own account since
  rt->advance(5000);
  step(false);
  checker->onQuiet(++line);
  EXPECT_EQ(checker->report().totalsChecked, 0u);
  EXPECT_FALSE(has(checker->faults(), FaultKind::Counters, ""));
}

TEST_F(CheckerTest, NoBaselineWhileAScreenHearsTheWholeStage) {
  boot([](Child& c) { c.rt().setInterval(c.rt().systemScope(), 100, [] {}); });
  // The listener belongs to the opener and is there before the quiet call in openChild(). The
  // totals are then left out, although the interval would spoil them, while the check of the
  // closed scope still runs.
  rt->stage().on(PointerKind::Move, lambda<const PointerEvent&>(opener->scope(), [](const PointerEvent&) {}));
  openChild();
  closeChildAndWait();
  EXPECT_EQ(checker->report().totalsChecked, 0u);
  EXPECT_EQ(checker->report().scopesChecked, 1u);
}

TEST_F(CheckerTest, AMissingInstanceIsAFaultOfTheScreen) {
  boot([](Child& c) { c.need("nothing"); });
  openChild();
  EXPECT_TRUE(has(checker->faults(), FaultKind::Log, "child: missing instance 'nothing'"));
}

TEST_F(CheckerTest, ADragThatOutlivesTheReleaseIsStuck) {
  boot([](Child& c) {
    Clip& piece = c.need("piece");
    // Nothing ends this drag on release, which is the carelessness wanted. The captured references
    // hold as long as the child is open.
    piece.on(PointerKind::Press, lambda<const PointerEvent&>(c.scope(), [&c, &piece](const PointerEvent&) { c.rt().startDrag(piece); }));
  });
  openChild();
  rt->press({500, 500});
  step(true);
  // While the button is down a drag is no fault; it becomes one with the step that reports the
  // release.
  EXPECT_TRUE(checker->faults().empty());
  rt->release({-300, 2000});
  step(true, true);
  EXPECT_TRUE(has(checker->faults(), FaultKind::StuckDrag, "'piece' is still dragged"));
}

// The real application, with one screen that leaves a timer of the runtime's holding on to it.
class LeakyFirstPage : public ActivityFrame {
 public:
  using ActivityFrame::ActivityFrame;
  // 1 << 30 is 1,073,741,824, so the timer does not run out during a walk and the scope stays held
  // after the page has closed.
  void startBoard() override { rt().setTimeout(rt().systemScope(), 1 << 30, [held = scope()] {}); }
};

const std::string kLeaky = "Fenlo/lession1/renzhi1";

// Both the walk and its replay get their application here, with the same seed and the same planted
// page; a difference between the two would make the script lead elsewhere.
std::unique_ptr<Runtime> plantedApp(uint64_t seed) {
  RuntimeOptions o;
  o.appDir = *findAppDir(std::nullopt, "");
  o.seed = seed;
  o.logicFor = [](Screen& s) -> std::unique_ptr<ScreenLogic> {
    if (s.path() == kLeaky) return std::make_unique<LeakyFirstPage>(s, runOfLesson(1), ScreenKind::FirstTeaching);
    return screens().make(s);
  };
  auto rt = std::make_unique<Runtime>(std::move(o));
  registerSceneFrameSteps(*rt);
  return rt;
}

TEST(MonkeyTest, FindsAPlantedLeakAndItsScriptBringsItBack) {
  auto rt = plantedApp(5);
  monkey::Options o;
  o.seed = 5;
  o.events = 1500;
  // Keeping to lesson 1 leads the walk to the planted page, which belongs to that lesson.
  o.lessons = {1};
  monkey::Monkey m(*rt, o);
  monkey::Report r = m.walk();
  auto leak = std::find_if(r.faults.begin(), r.faults.end(), [](const monkey::Fault& f) {
    return f.kind == FaultKind::LeftRunning && f.message.find(kLeaky + " is closed but still held") == 0;
  });
  ASSERT_NE(leak, r.faults.end());

  auto again = plantedApp(5);
  std::string error;
  monkey::Report replayed = monkey::replay(*again, m.scriptFor(*leak), &error);
  EXPECT_EQ(error, "");
  EXPECT_TRUE(has(replayed.faults, FaultKind::LeftRunning, leak->message));
  // The script ends at the leak, so the last fault of the replay must stand on the very line where
  // the walk met it.
  EXPECT_EQ(replayed.faults.back().line, leak->line);
}

TEST(MonkeyTest, WalksOverTheFramesAreCleanAndPassOverTheExit) {
  uint64_t skipped = 0;
  // Four walks at least; passing over the exit is rare and where it happens
  // depends on every screen's pictures, so further walks go on until one has.
  for (uint64_t seed = 1; seed <= 4 || (skipped == 0 && seed <= 16); ++seed) {
    auto rt = makeRuntime(*findAppDir(std::nullopt, ""), seed);
    monkey::Options o;
    o.seed = seed;
    o.events = 2000;
    monkey::Monkey m(*rt, o);
    monkey::Report r = m.walk();
    for (const auto& f : r.faults) ADD_FAILURE() << "seed " << seed << ", " << monkey::nameOf(f.kind) << ": " << f.message;
    EXPECT_FALSE(rt->quitRequested());
    EXPECT_GE(r.events, 2000u);
    EXPECT_GT(r.totalsChecked, 0u);
    EXPECT_TRUE(r.endQuiet);
    // Compared as text, so that a failure prints both sets of counters in words.
    EXPECT_EQ(describe(r.atEnd), describe(r.atStart));
    skipped += r.exitSkipped;
  }
  EXPECT_GT(skipped, 0u);
}

}  // namespace
}  // namespace pelmora::test
