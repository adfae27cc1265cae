/*
 * Plays a 1000 ms voice and a 90 ms click through channels and checks their positions, their
 * completions and what the audio sink is told. Time moves when a test calls rt->advance, so ends
 * can be checked to the millisecond without real waiting. The fixture boots one screen with both
 * sounds and then attaches a recording sink, which lists starts and stops in the order they
 * arrive.
 */
#include "audio/channel.h"

#include <gtest/gtest.h>

#include "scene/sound.h"
#include "support/temp_app.h"

namespace pelmora::test {
namespace {

class ChannelTest : public RuntimeTest {
 protected:
  void SetUp() override {
    app.write("s", screenWith({}, {}, {beep("voice", 1000), beep("click", 90)}));
    boot("s");
    rt->setAudioSink(&sink);
  }
  Sound sound(const std::string& name) { return logic("s").sound(name); }
  // As a member of the derived class it is destroyed before the runtime, which the base class
  // holds.
  RecordingSink sink;
};

TEST_F(ChannelTest, EveryPlayMakesANewChannelAndAnyNumberOverlap) {
  std::vector<ChannelRef> clicks;
  for (int i = 0; i < 3; ++i) {
    clicks.push_back(sound("click").play());
    rt->advance(10);
  }
  EXPECT_NE(clicks[0], clicks[1]);
  EXPECT_NE(clicks[0]->id(), clicks[2]->id());
  EXPECT_EQ(rt->counters().channels, 3u);
  rt->advance(60);   // t = 90: the first has played to its end
  EXPECT_FALSE(clicks[0]->playing());
  EXPECT_TRUE(clicks[2]->playing());
  // t = 110: the second click, started at 10, ended at 100, and the third, started at 20, ends
  // now.
  rt->advance(20);
  EXPECT_EQ(rt->counters().channels, 0u);
}

TEST_F(ChannelTest, AChannelStartsAtAPositionAndReportsWhereItIs) {
  struct Case {
    int from;
    int startsAt;   // the position it reports at once
  };
  // Starting points are clamped to the sound: 5000 becomes 1000 and -20 becomes 0.
  for (const Case& c : {Case{0, 0}, Case{400, 400}, Case{999, 999}, Case{1000, 1000}, Case{5000, 1000}, Case{-20, 0}}) {
    // The clock runs on from case to case, so ends are measured from here.
    int64_t t0 = rt->now();
    int64_t endedAt = -1;
    ChannelRef ch = sound("voice").play(c.from);
    ch->onComplete([&] { endedAt = rt->now(); });
    EXPECT_EQ(ch->position(), c.startsAt) << c.from;
    EXPECT_EQ(ch->length(), 1000);
    if (c.startsAt < 1000) {
      rt->advance(1);
      EXPECT_EQ(ch->position(), c.startsAt + 1) << c.from;
    }
    rt->advance(2000);
    // From 400 the end comes 600 ms later. From 1000 or 5000 nothing is left to play and the
    // completion comes at t0 itself, still reaching a handler set after play returned.
    EXPECT_EQ(endedAt, t0 + (1000 - c.startsAt)) << c.from;
    EXPECT_EQ(ch->position(), 1000);
  }
}

TEST_F(ChannelTest, TheRuntimeLetsGoOfItsSinkBeforeItsScreensGo) {
  // A sink may go first, as this test's does after the runtime's last use.
  sound("voice").play();
  ASSERT_EQ(sink.starts.size(), 1u);
  rt.reset();
  EXPECT_TRUE(sink.stops.empty());
}

TEST_F(ChannelTest, ANextRuntimeOnTheSameSinkNeverReusesAChannelNumber) {
  // What the first runtime left playing plays on in the sink, keyed by its number.
  sound("voice").play();
  rt.reset();
  boot("s");
  rt->setAudioSink(&sink);
  sound("voice").play();
  ASSERT_EQ(sink.starts.size(), 2u);
  EXPECT_NE(sink.starts[0].channel, sink.starts[1].channel);
}

TEST_F(ChannelTest, AnAttachedSinkHearsTheRuntimeOnlyWhileTheAttachmentLasts) {
  rt->setAudioSink(nullptr);
  RecordingSink speakers;
  ChannelRef voice;
  {
    // Leaving the inner block detaches the speakers while the voice still plays, so its later stop
    // and the click's start go unheard.
    AttachedSink attached(*rt, &speakers);
    voice = sound("voice").play();
  }
  voice->stop();
  sound("click").play();
  EXPECT_EQ(speakers.starts.size(), 1u);
  EXPECT_TRUE(speakers.stops.empty());
  EXPECT_TRUE(sink.starts.empty());
}

TEST_F(ChannelTest, OnlyASoundThatPlaysToItsEndSendsItsCompletion) {
  std::vector<std::string> ends;
  ChannelRef stopped = sound("voice").play();
  ChannelRef played = sound("voice").play();
  stopped->onComplete([&] { ends.push_back("stopped"); });
  played->onComplete([&] { ends.push_back("played"); });
  rt->advance(500);
  stopped->stop();
  stopped->stop();   // twice does nothing more
  EXPECT_FALSE(stopped->playing());
  rt->advance(499);
  EXPECT_TRUE(ends.empty());
  rt->advance(1);
  EXPECT_EQ(ends, (std::vector<std::string>{"played"}));
  // A stop freezes the position where it fell, though the clock has gone on to 1000.
  EXPECT_EQ(stopped->position(), 500);
}

TEST_F(ChannelTest, AStepChainedOnTheEndOfASoundRunsOnceAndCanPlayTheNext) {
  std::vector<std::string> trace;
  ChannelRef second;
  ChannelRef first = sound("click").play();
  first->onComplete([&] {
    trace.push_back("first ended at " + std::to_string(rt->now()));
    // Runs inside the single advance below, with the clock at the click's own end: 90 + 1000 gives
    // 1090, not a time counted from 5000.
    second = sound("voice").play();
    second->onComplete([&] { trace.push_back("second ended at " + std::to_string(rt->now())); });
  });
  rt->advance(5000);
  EXPECT_EQ(trace, (std::vector<std::string>{"first ended at 90", "second ended at 1090"}));
}

TEST_F(ChannelTest, TheSpeakersAreToldOfEveryStartAndStop) {
  ChannelRef a = sound("voice").play(250);
  ChannelRef b = sound("click").play();
  rt->advance(100);   // the click ends by itself
  a->stop();
  ASSERT_EQ(sink.starts.size(), 2u);
  EXPECT_EQ(sink.starts[0].symbol, "voice");
  EXPECT_EQ(sink.starts[0].fromMs, 250);
  EXPECT_EQ(sink.starts[1].channel, b->id());
  // A natural end is reported as a stop too, so the click, which nobody stopped, comes first.
  EXPECT_EQ(sink.stops, (std::vector<uint64_t>{b->id(), a->id()}));
}

TEST_F(ChannelTest, AnEmptySoundOrOneOfAGoneScreenPlaysASilentChannel) {
  Sound none;
  EXPECT_FALSE(none);
  EXPECT_EQ(none.length(), 0);
  EXPECT_EQ(none.name(), "");
  Sound voice = sound("voice");
  // The Sound held in voice now outlives the screen it came from.
  rt->rootSlot().unload();
  int completions = 0;
  for (const Sound& s : {none, voice}) {
    ChannelRef c = s.play(100);
    // Play gives a channel even with nothing to play, so callers can chain on it without a null
    // check, but its completion never comes.
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->playing());
    EXPECT_EQ(c->position(), 0);
    c->onComplete([&] { ++completions; });
    c->stop();
  }
  rt->advance(5000);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(rt->counters().channels, 0u);
  EXPECT_TRUE(sink.starts.empty());
}

}  // namespace
}  // namespace pelmora::test
