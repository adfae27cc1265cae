// The sound bank: a screen's sounds are made when it loads, shared with any
// live screen that has the same sound, and let go with the last screen that has them.
#include "runtime/sound_bank.h"

#include <gtest/gtest.h>

#include <cstring>

#include "runtime/speech.h"
#include "support/sound_fixtures.h"
#include "support/temp_app.h"

namespace pelmora::test {
namespace {

package::SoundDef saying(const std::string& name, const std::string& words, double volume = 1) {
  package::SoundDef s;
  s.name = name;
  s.say = words;
  s.volume = volume;
  return s;
}

package::SoundDef fromFile(const std::string& name, const std::string& file) {
  package::SoundDef s;
  s.name = name;
  s.file = file;
  return s;
}

// A sink that wants samples, keeping each sound as its 16-bit samples.
class SampleSink : public AudioSink {
 public:
  bool wantsSamples() const override { return true; }
  // Counts the sounds made, since the tests read converted to tell a shared sound from one made
  // again. The samples are 16 bits wide, hence two bytes each.
  std::vector<uint8_t> convert(const Pcm& pcm) override {
    ++converted;
    std::vector<uint8_t> out(pcm.samples.size() * 2);
    std::memcpy(out.data(), pcm.samples.data(), out.size());
    return out;
  }
  // Keeping the reference keeps the sound alive after its screen has gone, which the test of
  // sounds made again relies on.
  void start(uint64_t, const package::SoundDef&, const PreparedRef& samples, int) override { played.push_back(samples); }
  void stop(uint64_t) override {}
  int converted = 0;
  std::vector<PreparedRef> played;
};

class SoundBankTest : public ::testing::Test {
 protected:
  // Screens "a" and "b" with the same notes and words under other names and
  // volumes, and "c" with sounds of its own; the root screen holds two slots.
  void SetUp() override {
    app.write("root", screenWith({}, {}));
    auto b = beep("tone_b", 300);
    b.volume = 0.2;
    app.write("a", screenWith({}, {}, {beep("tone", 300), saying("words", "Hello there.")}));
    app.write("b", screenWith({}, {}, {b, saying("same_words", "Hello there.", 0.4)}));
    app.write("c", screenWith({}, {}, {beep("tone", 200), saying("words", "Something else.")}));
    // Registered before boot, because the slots exist only once the root screen has started; load
    // therefore needs a boot first.
    app.onStart("root", [this](TestLogic& l) {
      for (SlotRef* s : {&one, &two}) {
        *s = l.makeSlot();
        l.root().addChild(*s);
      }
    });
  }
  void boot(AudioSink* sink = nullptr, bool background = false) {
    rt = app.scriptedRuntime();
    // The way of making and the sink are both set before boot, so that they are in place before
    // any screen loads a sound.
    if (background) rt->sounds().makeInBackground();
    rt->setAudioSink(sink);
    rt->boot("root");
  }
  static Screen* screenOf(const SlotRef& slot) { return slot->shown(); }
  void load(SlotRef& slot, const std::string& path) {
    slot->load(path);
    rt->advance(0);
  }

  TempApp app;
  std::unique_ptr<Runtime> rt;
  SlotRef one, two;
};

TEST_F(SoundBankTest, LiveScreensShareTheSameSoundsAndTheLastOneToGoLetsThemGo) {
  SampleSink sink;
  boot(&sink);
  load(one, "a");
  EXPECT_EQ(rt->sounds().liveSounds(), 2u);
  EXPECT_EQ(sink.converted, 2);
  load(two, "b");
  EXPECT_EQ(rt->sounds().liveSounds(), 2u) << "the same notes and words, whatever their names and volumes";
  EXPECT_EQ(sink.converted, 2) << "made once";
  EXPECT_GT(rt->sounds().liveBytes(), 0u);
  one->unload();
  rt->advance(0);
  EXPECT_EQ(rt->sounds().liveSounds(), 2u) << "b still has them";
  load(one, "c");
  // c uses a's names for another note and other words, so its two sounds are added to the two that
  // b holds.
  EXPECT_EQ(rt->sounds().liveSounds(), 4u);
  two->unload();
  one->unload();
  rt->advance(0);
  EXPECT_EQ(rt->sounds().liveSounds(), 0u);
  EXPECT_EQ(rt->sounds().liveBytes(), 0u);
}

TEST_F(SoundBankTest, ASoundMadeAgainAfterItWentIsANewOneAndWhatPlaysKeepsItsSamples) {
  SampleSink sink;
  boot(&sink);
  load(one, "a");
  screenOf(one)->sound("words").play();
  ASSERT_EQ(sink.played.size(), 1u);
  PreparedRef first = sink.played[0];
  one->unload();
  rt->advance(0);
  EXPECT_FALSE(first->bytes().empty()) << "a sink that holds the samples keeps them";
  // Still held by what played it, it is shared again.
  load(one, "a");
  EXPECT_EQ(screenOf(one)->sound("words").length(), first->lengthMs());
  // Two from the first load and then the tone again: the words were still held through first and
  // played, so they were shared.
  EXPECT_EQ(sink.converted, 3) << "only the tone is made again";
  one->unload();
  rt->advance(0);
  // Read before the reset, as first is null after it.
  const uint64_t firstId = first->id();
  const int firstLength = first->lengthMs();
  first.reset();
  // played is the other holder of the words. With both gone, the next load makes the two sounds
  // anew and converted goes from 3 to 5.
  sink.played.clear();
  load(one, "a");
  screenOf(one)->sound("words").play();
  ASSERT_EQ(sink.played.size(), 1u);
  EXPECT_NE(sink.played[0]->id(), firstId) << "a new sound, not one that went";
  EXPECT_EQ(sink.played[0]->lengthMs(), firstLength);
  EXPECT_EQ(sink.converted, 5);
}

TEST_F(SoundBankTest, MadeInTheBackgroundTheSoundsAreTheSameAsMadeAtOnce) {
  app.writeText("d/bad.ogg", "not a sound");
  ASSERT_TRUE(writeTone(app.dir() / "d/good.flac", soundFixtures()[2], 250));
  app.write("d/s", screenWith({}, {}, {fromFile("good", "good.flac"), fromFile("bad", "bad.ogg"), saying("w", "Three apples.")}));
  struct Made {
    std::vector<int> lengths;
    std::vector<std::string> log;
  };
  // Loads the same screen in a new runtime, with either way of making, and returns what can be
  // told from outside. The lengths are asked for right after the load, so in the background they
  // must be right even if the making has not ended.
  auto make = [&](bool background) {
    SampleSink sink;
    boot(&sink, background);
    load(one, "d/s");
    Made m;
    for (const char* n : {"good", "bad", "w"}) m.lengths.push_back(screenOf(one)->sound(n).length());
    rt->advance(40);
    m.log = rt->log().lines();
    rt->log().takeFaults();
    // The runtime goes while the sink it was given still exists.
    rt.reset();
    return m;
  };
  const Made atOnce = make(false), inBackground = make(true);
  EXPECT_EQ(inBackground.lengths, atOnce.lengths);
  EXPECT_EQ(inBackground.log, atOnce.log);
  // The tone has the 250 ms it was written with, the unreadable file counts as 0, and the words
  // have the length that speak gives them.
  EXPECT_EQ(atOnce.lengths, (std::vector<int>{250, 0, speak("Three apples.").lengthMs()}));
  // One line for three sounds, of which one cannot be read.
  ASSERT_EQ(atOnce.log.size(), 1u);
}

}  // namespace
}  // namespace pelmora::test
