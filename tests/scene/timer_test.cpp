#include "scene/timer.h"

#include <gtest/gtest.h>

#include "support/temp_app.h"

namespace pelmora::test {
namespace {

using Trace = std::vector<std::string>;

class TimerTest : public ::testing::Test {
 protected:
  std::function<void()> note(const std::string& what) {
    return [this, what] { trace.push_back(what + "@" + std::to_string(rt->now())); };
  }
  TempApp app;
  std::unique_ptr<Runtime> rt = app.runtime();
  Scope scope = makeScope("test");
  Trace trace;
};

TEST_F(TimerTest, AOneShotTimerFiresOnceAtItsTime) {
  TimerId id = rt->setTimeout(scope, 1000, note("once"));
  EXPECT_TRUE(rt->timers().pending(id));
  rt->advance(999);
  EXPECT_TRUE(trace.empty());
  rt->advance(1);
  rt->advance(5000);
  EXPECT_EQ(trace, (Trace{"once@1000"}));
  EXPECT_FALSE(rt->timers().pending(id));
}

TEST_F(TimerTest, ACancelledTimerNeverFires) {
  TimerId id = rt->setTimeout(scope, 100, note("cancelled"));
  rt->setTimeout(scope, 100, note("kept"));
  rt->advance(50);
  rt->clearTimer(id);
  rt->clearTimer(id);   // twice does nothing more
  rt->advance(100);
  EXPECT_EQ(trace, (Trace{"kept@100"}));
}

TEST_F(TimerTest, ARepeatingTimerFiresEveryIntervalUntilCancelled) {
  TimerId id = 0;
  int n = 0;
  id = rt->setInterval(scope, 100, [&] {
    trace.push_back(std::to_string(rt->now()));
    if (++n == 4) rt->clearTimer(id);   // from its own handler
  });
  rt->advance(350);   // one advance covers several firings, each at its own time
  EXPECT_EQ(trace, (Trace{"100", "200", "300"}));
  rt->advance(1000);
  EXPECT_EQ(trace, (Trace{"100", "200", "300", "400"}));
  EXPECT_EQ(rt->counters().timers, 0u);
}

TEST_F(TimerTest, TimersDueTogetherFireInTheOrderTheyWereBooked) {
  // A repeating timer books its next firing when it fires.
  rt->setTimeout(scope, 200, note("a"));
  rt->setInterval(scope, 100, note("every"));
  rt->setTimeout(scope, 200, note("b"));
  rt->advance(200);
  EXPECT_EQ(trace, (Trace{"every@100", "a@200", "b@200", "every@200"}));
}

TEST_F(TimerTest, ATimerCancelledByAnotherDueWithItDoesNotFireAndItsNeighbourDoes) {
  for (bool repeating : {false, true}) {
    trace.clear();
    TimerId victim = 0;
    rt->setTimeout(scope, 100, [&] {
      trace.push_back("first");
      rt->clearTimer(victim);
    });
    victim = repeating ? rt->setInterval(scope, 100, note("victim")) : rt->setTimeout(scope, 100, note("victim"));
    rt->setTimeout(scope, 100, [&] { trace.push_back("third"); });
    rt->advance(300);
    EXPECT_EQ(trace, (Trace{"first", "third"})) << repeating;
  }
}

TEST_F(TimerTest, ATimerMadeDuringATickFirstFiresOnALaterTurn) {
  // Made during a frame: it waits until every handler of that frame has run.
  auto target = std::make_shared<DisplayObject>();
  bool made = false;
  rt->ticker().add(*target, lambda<>(scope, [&] {
    trace.push_back("tick one");
    if (!made) rt->setTimeout(scope, 0, [&] { trace.push_back("timer"); });
    made = true;
  }));
  rt->ticker().add(*target, lambda<>(scope, [&] { trace.push_back("tick two"); }));
  rt->advance(rt->frameMs());
  EXPECT_EQ(trace, (Trace{"tick one", "tick two", "timer"}));
  // Made during a timer: it runs after that handler returns, never inside it.
  trace.clear();
  rt->setTimeout(scope, 10, [&] {
    trace.push_back("outer begins");
    rt->setTimeout(scope, 0, [&] { trace.push_back("inner"); });
    trace.push_back("outer ends");
  });
  rt->advance(10);
  EXPECT_EQ(trace, (Trace{"outer begins", "outer ends", "inner"}));
}

TEST_F(TimerTest, TimersOfADeadScopeNeitherFireNorCount) {
  Counters before = rt->counters();
  rt->setTimeout(scope, 100, note("old"));
  scope->alive = false;   // as an unload leaves it, while one of its handlers still runs
  TimerId late = rt->setInterval(scope, 10, note("late"));
  EXPECT_FALSE(rt->timers().pending(late));
  rt->advance(500);
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(rt->counters(), before);
}

}  // namespace
}  // namespace pelmora::test
