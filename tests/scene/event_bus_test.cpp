/*
 * Checks delivery through the runtime's event bus: a send calls the listeners of that name in the
 * order they were attached and returns after them. Handlers made by the fixture write to `trace`,
 * so order is compared as well as count, while `Owner` only counts calls. Removal by key and
 * removal by scope are both tried, including from inside a running send.
 */
#include "scene/event_bus.h"

#include <gtest/gtest.h>

#include "support/temp_app.h"

namespace pelmora::test {
namespace {

using Trace = std::vector<std::string>;

// A handler given as object and method has an identity, which lets the bus recognise a repeat and
// find the one to remove.
struct Owner {
  Scope scope() const { return s; }
  void heard() { ++calls; }
  Scope s = makeScope("owner");
  int calls = 0;
};

class EventBusTest : public ::testing::Test {
 protected:
  Callback<> noting(const std::string& what, const Scope& s = nullptr) {
    return lambda<>(s ? s : scope, [this, what] { trace.push_back(what); });
  }
  // The runtime is made from `app`, so `app` has to be declared first; members are destroyed in
  // reverse, which ends the runtime first.
  TempApp app;
  std::unique_ptr<Runtime> rt = app.runtime();
  Scope scope = makeScope("test");
  Trace trace;
};

TEST_F(EventBusTest, EveryListenerHearsTheEventBeforeTheSendReturns) {
  rt->bus().listen("xiezai", noting("menu"));
  rt->bus().listen("other", noting("other"));
  rt->bus().listen("xiezai", noting("second"));
  trace.push_back("before");
  rt->send("xiezai");
  trace.push_back("after");
  EXPECT_EQ(trace, (Trace{"before", "menu", "second", "after"}));
}

TEST_F(EventBusTest, AListenerIsAttachedOncePerEventAndOneRemovalEndsIt) {
  Owner o;
  for (int i = 0; i < 3; ++i) rt->bus().listen("xiezai", bind(&o, &Owner::heard));
  rt->bus().listen("other", bind(&o, &Owner::heard));
  rt->send("xiezai");
  EXPECT_EQ(o.calls, 1);
  // Only the "xiezai" entry goes. The same pair stays attached to "other", so `calls` ends at 2.
  rt->bus().unlisten("xiezai", HandlerKey::of(&o, &Owner::heard));
  rt->send("xiezai");
  rt->send("other");
  EXPECT_EQ(o.calls, 2);
}

TEST_F(EventBusTest, AListenerRemovedMidSendIsNotHeardAndItsNeighbourIs) {
  Owner victim;
  Scope doomed = makeScope("doomed");
  // It runs first because it was attached first, so both removals hit listeners that this same
  // send has yet to reach.
  rt->bus().listen("xiezai", lambda<>(scope, [&] {
    trace.push_back("first");
    rt->bus().unlisten("xiezai", HandlerKey::of(&victim, &Owner::heard));
    rt->bus().dropScope(doomed.get());
  }));
  rt->bus().listen("xiezai", bind(&victim, &Owner::heard));
  rt->bus().listen("xiezai", noting("of a dropped scope", doomed));
  rt->bus().listen("xiezai", noting("last"));
  rt->send("xiezai");
  EXPECT_EQ(trace, (Trace{"first", "last"}));
  EXPECT_EQ(victim.calls, 0);
}

TEST_F(EventBusTest, ListenersOfADeadScopeAreNeitherHeardNorCounted) {
  Counters before = rt->counters();
  rt->bus().listen("xiezai", noting("old"));
  // What an unload does, while one of the scope's handlers still runs.
  scope->alive = false;
  rt->bus().dropScope(scope.get());
  // Listening with a dead scope adds nothing, so the counters still equal those taken before the
  // first listen.
  rt->bus().listen("xiezai", noting("late"));
  rt->send("xiezai");
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(rt->counters(), before);
}

}  // namespace
}  // namespace pelmora::test
