/*
 * Checks when per-frame handlers run and when they stop. A test attaches handlers to a display
 * object through the runtime's ticker, advances time by whole frames and reads a trace or a call
 * count. A handler depends on its target, its scope and its identity, and the tests end each of
 * these in turn, some of them while a frame is being dispatched.
 */
#include "scene/ticker.h"

#include <gtest/gtest.h>

#include "support/temp_app.h"

namespace pelmora::test {
namespace {

using Trace = std::vector<std::string>;

struct Owner {
  Scope scope() const { return s; }
  void onFrame() { ++frames; }
  Scope s = makeScope("owner");
  int frames = 0;
};

class TickerTest : public ::testing::Test {
 protected:
  TickHandler noting(const std::string& what) {
    return lambda<>(scope, [this, what] { trace.push_back(what); });
  }
  TempApp app;
  std::unique_ptr<Runtime> rt = app.runtime();
  Scope scope = makeScope("test");
  // Held as every display object is, by a shared pointer.
  ObjectRef targetRef = std::make_shared<DisplayObject>(), otherRef = std::make_shared<DisplayObject>();
  // Members are initialised in order of declaration, so these references must stay below the
  // pointers they are bound to.
  DisplayObject &target = *targetRef, &other = *otherRef;
  Trace trace;
};

TEST_F(TickerTest, AFrameHandlerRunsOnceEveryFrame) {
  std::vector<int64_t> at;
  rt->ticker().add(target, lambda<>(scope, [&] { at.push_back(rt->now()); }));
  // Five and a half frames of 40 ms make 220 ms; the half frame must not produce a sixth call.
  rt->advance(5 * rt->frameMs() + rt->frameMs() / 2);
  EXPECT_EQ(at, (std::vector<int64_t>{40, 80, 120, 160, 200}));
}

TEST_F(TickerTest, AHandlerIsAttachedOncePerTargetAndOneRemovalEndsIt) {
  Owner o;
  for (int i = 0; i < 3; ++i) rt->ticker().add(target, bind(&o, &Owner::onFrame));
  rt->ticker().add(other, bind(&o, &Owner::onFrame));
  EXPECT_EQ(rt->counters().ticks, 2u);
  rt->advance(rt->frameMs());
  EXPECT_EQ(o.frames, 2);
  rt->ticker().remove(target, &o, &Owner::onFrame);
  rt->advance(rt->frameMs());
  // Removal is per target: the handler on `other` still runs, adding one to the 2 counted before.
  EXPECT_EQ(o.frames, 3);
}

TEST_F(TickerTest, AHandlerRemovedMidTickDoesNotRunAndItsNeighbourDoes) {
  Owner victim;
  rt->ticker().add(target, lambda<>(scope, [&] {
    trace.push_back("first");
    rt->ticker().remove(target, &victim, &Owner::onFrame);
  }));
  rt->ticker().add(target, bind(&victim, &Owner::onFrame));
  rt->ticker().add(target, noting("third"));
  rt->advance(rt->frameMs());
  EXPECT_EQ(trace, (Trace{"first", "third"}));
  EXPECT_EQ(victim.frames, 0);
}

TEST_F(TickerTest, AHandlerCanRemoveItself) {
  Owner o;
  rt->ticker().add(target, lambda<>(scope, [&] {
    trace.push_back("once");
    rt->ticker().remove(target, &o, &Owner::onFrame);
  }));
  rt->ticker().add(target, bind(&o, &Owner::onFrame));
  rt->ticker().add(target, noting("after"));
  rt->advance(2 * rt->frameMs());
  EXPECT_EQ(trace, (Trace{"once", "after", "once", "after"}));
}

TEST_F(TickerTest, AHandlerAddedDuringATickFirstRunsOnTheNextFrame) {
  bool added = false;
  rt->ticker().add(target, lambda<>(scope, [&] {
    trace.push_back("adder");
    // Attached in the middle of a frame, the new handler must wait for the next one; the flag
    // keeps later frames from adding more.
    if (!added) rt->ticker().add(target, noting("added"));
    added = true;
  }));
  rt->advance(rt->frameMs());
  EXPECT_EQ(trace, (Trace{"adder"}));
  rt->advance(rt->frameMs());
  EXPECT_EQ(trace, (Trace{"adder", "adder", "added"}));
}

TEST_F(TickerTest, AHandlerEndsWithItsTargetAndANewTargetGetsItsOwn) {
  Owner o;
  rt->ticker().add(target, bind(&o, &Owner::onFrame));
  // Drops the only owner, so the object dies here and `target` must not be used any more. Its
  // handler goes with it, without a call to remove.
  targetRef.reset();
  EXPECT_EQ(rt->counters().ticks, 0u);
  rt->advance(rt->frameMs());
  EXPECT_EQ(o.frames, 0);
  auto next = std::make_shared<DisplayObject>();
  EXPECT_FALSE(rt->ticker().has(*next, HandlerKey::of(&o, &Owner::onFrame)));
  rt->ticker().add(*next, bind(&o, &Owner::onFrame));
  rt->advance(rt->frameMs());
  EXPECT_EQ(o.frames, 1);
}

TEST_F(TickerTest, AHandlerBoundAtAnAddressThatALaterScopeReusesIsAnotherHandler) {
  // One object standing for two at the same address, a part of an unloaded
  // screen and a part of the screen loaded after it.
  Owner o;
  rt->ticker().add(target, bind(&o, &Owner::onFrame));
  Scope earlier = o.s;
  // Object and method stay the same and only the scope changes, yet has() finds nothing and add()
  // makes a second entry. The removal below takes the later one, so one call remains.
  o.s = makeScope("later");
  EXPECT_FALSE(rt->ticker().has(target, HandlerKey::of(&o, &Owner::onFrame)));
  rt->ticker().add(target, bind(&o, &Owner::onFrame));
  EXPECT_EQ(rt->counters().ticks, 2u);
  rt->ticker().remove(target, &o, &Owner::onFrame);
  rt->advance(rt->frameMs());
  EXPECT_EQ(o.frames, 1) << "the earlier handler stays";
}

TEST_F(TickerTest, HandlersOfADeadScopeNeitherRunNorCount) {
  Counters before = rt->counters();
  rt->ticker().add(target, noting("old"));
  // What an unload does, while one of the scope's handlers still runs.
  scope->alive = false;
  rt->ticker().dropScope(scope.get());
  // Attaching under a scope already marked dead has no effect, even on another target and after
  // dropScope has run.
  rt->ticker().add(other, noting("late"));
  rt->advance(3 * rt->frameMs());
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(rt->counters(), before);
}

}  // namespace
}  // namespace pelmora::test
