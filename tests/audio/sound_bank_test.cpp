// The sound bank: a screen's sounds are made when it loads, shared with any
// live screen that has the same sound, and let go with the last screen that has them.
#include "audio/sound_bank.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <random>
#include <stdexcept>

#include "audio/voices.h"
#include "package/folder_file.h"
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
  std::vector<uint8_t> convert(const Pcm& pcm) override {
    ++converted;
    // Two bytes for each 16-bit sample, copied as they lie in memory.
    std::vector<uint8_t> out(pcm.samples.size() * 2);
    std::memcpy(out.data(), pcm.samples.data(), out.size());
    return out;
  }
  void start(uint64_t, const package::SoundDef&, const PreparedRef& samples, int fromMs) override {
    // Keeping the reference keeps the samples alive after their screen has gone, so a test that
    // wants a sound to go must clear this list first.
    played.push_back(samples);
    playedFrom.push_back(fromMs);
  }
  void stop(uint64_t) override {}
  // A plain int that convert raises, on the worker's thread when sounds are made in the
  // background. The tests that read it make their sounds at once.
  int converted = 0;
  std::vector<PreparedRef> played;
  std::vector<int> playedFrom;
};

// A sink whose making of samples fails once, or holds the worker until let
// go, as a sound too slow to make would (it lets go by itself after a while,
// so that a bank that waits for it ends the test instead of hanging it).
class TroubledSink : public SampleSink {
 public:
  std::vector<uint8_t> convert(const Pcm& pcm) override {
    // Cleared before the throw, so one sound fails and the next is made as usual. Tests set it
    // before boot, ahead of the first sound.
    if (throwOnce) {
      throwOnce = false;
      throw std::runtime_error("out of memory for the samples");
    }
    std::unique_lock<std::mutex> hold(lock_);
    // The wait gives up the lock while it sleeps, which lets letGo take it. The predicate covers a
    // letGo that came before the wait and wake-ups without cause.
    if (holding_) gate_.wait_for(hold, std::chrono::seconds(5), [&] { return !holding_; });
    return SampleSink::convert(pcm);
  }
  // Takes no lock, so call it before boot, while no worker can be reading the flag.
  void hold() { holding_ = true; }
  void letGo() {
    {
      std::lock_guard<std::mutex> hold(lock_);
      holding_ = false;
    }
    // Notified after the inner block has released the lock, so the woken worker does not run
    // straight into it.
    gate_.notify_all();
  }
  bool throwOnce = false;

 private:
  std::mutex lock_;
  std::condition_variable gate_;
  bool holding_ = false;
};

// Two slots under one root let two screens be live together and go one at a time. A test boots
// with its sink, loads paths into the slots and reads the bank's counts through rt->sounds().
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
    // The slots are made when root starts, so after another boot one and two refer to slots of the
    // new runtime.
    app.onStart("root", [this](TestLogic& l) {
      for (SlotRef* s : {&one, &two}) {
        *s = l.makeSlot();
        l.root().addChild(*s);
      }
    });
  }
  void boot(AudioSink* sink = nullptr, bool background = false) {
    rt = app.scriptedRuntime();
    // Chosen before the sink is set and the root boots, so that no sound is made at once by
    // mistake.
    if (background) rt->sounds().makeInBackground();
    rt->setAudioSink(sink);
    rt->boot("root");
  }
  // Null while the slot shows no screen, which the random test at the end has to check for.
  static Screen* screenOf(const SlotRef& slot) { return slot->shown(); }
  void waitForWorker() {
    while (rt->sounds().busy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Counts lines, not occurrences: a line that holds the text twice adds one.
  size_t logged(const std::string& text) const {
    size_t n = 0;
    for (const auto& line : rt->log().lines()) n += line.find(text) != std::string::npos;
    return n;
  }
  void load(SlotRef& slot, const std::string& path) {
    // An advance by 0 lets the load take effect without moving the clock, so callers can use the
    // screen at once and still count time from where they were.
    slot->load(path);
    rt->advance(0);
  }

  // Members are destroyed in reverse order: the slot references, the runtime, and last the folder
  // it was made from.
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
  // Two sounds shared by a and b, of which b still holds both, and two of c's own: its tone lasts
  // 200 ms instead of 300 and its words differ, so neither is shared.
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
  // A second reference beside the one in sink.played; both have to be dropped before the sound can
  // really go.
  PreparedRef first = sink.played[0];
  one->unload();
  rt->advance(0);
  EXPECT_FALSE(first->bytes().empty()) << "a sink that holds the samples keeps them";
  // Still held by what played it, it is shared again.
  load(one, "a");
  EXPECT_EQ(screenOf(one)->sound("words").length(), first->lengthMs());
  EXPECT_EQ(sink.converted, 3) << "only the tone is made again";
  one->unload();
  rt->advance(0);
  // Copied out now, because the reference is given up two lines further on and the new sound is
  // compared with these.
  const uint64_t firstId = first->id();
  const int firstLength = first->lengthMs();
  first.reset();
  sink.played.clear();
  load(one, "a");
  screenOf(one)->sound("words").play();
  ASSERT_EQ(sink.played.size(), 1u);
  EXPECT_NE(sink.played[0]->id(), firstId) << "a new sound, not one that went";
  EXPECT_EQ(sink.played[0]->lengthMs(), firstLength);
  // Two made by the first load, the tone alone by the second, and both again by the third: 2 + 1 +
  // 2.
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
  auto make = [&](bool background) {
    SampleSink sink;
    boot(&sink, background);
    load(one, "d/s");
    Made m;
    // Asking for a length waits for a sound still being made, so the background run gives final
    // lengths here and not zeros.
    for (const char* n : {"good", "bad", "w"}) m.lengths.push_back(screenOf(one)->sound(n).length());
    rt->advance(40);
    m.log = rt->log().lines();
    rt->log().takeFaults();
    // The runtime goes while the sink it was given, a local of this lambda, is still there.
    rt.reset();
    return m;
  };
  const Made atOnce = make(false), inBackground = make(true);
  EXPECT_EQ(inBackground.lengths, atOnce.lengths);
  EXPECT_EQ(inBackground.log, atOnce.log);
  // The tone file's 250 ms, 0 for the file that is no sound, and for the spoken words the length
  // makeVoice gives when called directly.
  EXPECT_EQ(atOnce.lengths, (std::vector<int>{250, 0, makeVoice({}, "Three apples.").pcm.lengthMs()}));
  ASSERT_EQ(atOnce.log.size(), 1u);
}

TEST_F(SoundBankTest, ASoundFileThatIsNoFileOfTheFolderIsRefusedAtOnceAndStaysSilent) {
  TempApp elsewhere;
  ASSERT_TRUE(writeTone(elsewhere.dir() / "out.flac", soundFixtures()[2], 250));
  ASSERT_TRUE(writeTone(elsewhere.dir() / "sub/out.flac", soundFixtures()[2], 250));
  ASSERT_TRUE(writeTone(app.dir() / "d/good.flac", soundFixtures()[2], 250));
  const auto d = app.dir() / "d";
  std::filesystem::create_symlink(elsewhere.dir() / "out.flac", d / "link_out.flac");
  std::filesystem::create_directory_symlink(elsewhere.dir() / "sub", d / "linked");
  std::filesystem::create_symlink("/etc/passwd", d / "passwd.flac");
  std::filesystem::create_symlink(d / "good.flac", d / "link_in.flac");
  // Opening a pipe that has no writer blocks by default, so a bank that opened the file before
  // looking at its kind could hang here.
  ASSERT_EQ(::mkfifo((d / "pipe.flac").c_str(), 0600), 0);
  std::filesystem::create_directories(d / "folder.flac");
  struct Case {
    const char* file;
    int ms;
    const char* refused;   // why, for a silent one
  };
  const Case cases[] = {{"link_out.flac", 0, kOutsideFolder}, {"linked/out.flac", 0, kOutsideFolder},
                        {"passwd.flac", 0, kOutsideFolder},   {"pipe.flac", 0, kNotRegular},
                        {"folder.flac", 0, kNotRegular},      {"link_in.flac", 250, nullptr},
                        {"good.flac", 250, nullptr}};
  std::vector<package::SoundDef> defs;
  // Names follow the order of the cases, s0 to s6, so defs[i] and cases[i] belong together below.
  for (const Case& c : cases) defs.push_back(fromFile("s" + std::to_string(defs.size()), c.file));
  app.write("d/s", screenWith({}, {}, defs));
  for (bool background : {false, true}) {
    SCOPED_TRACE(background ? "in the background" : "at once");
    SampleSink sink;
    boot(&sink, background);
    load(one, "d/s");
    for (size_t i = 0; i < std::size(cases); ++i)
      EXPECT_EQ(screenOf(one)->sound(defs[i].name).length(), cases[i].ms) << cases[i].file;
    rt->advance(40);
    for (const Case& c : cases) {
      if (c.ms > 0) continue;
      // The message gives the path as the screen names it, not the target of a link.
      EXPECT_EQ(logged("sound file " + (d / c.file).string() + " of d/s cannot be played (" + c.refused +
                       "); it stays silent"),
                1u)
          << c.file;
    }
    // Seven files less the two that play, with one fault for each.
    EXPECT_EQ(rt->log().faults().size(), 5u);
    rt.reset();
  }
}

TEST_F(SoundBankTest, ASoundThatFailsToBeMadeIsSilentWithOneLineAndTheOthersAreStillMade) {
  for (bool background : {false, true}) {
    SCOPED_TRACE(background ? "in the background" : "at once");
    TroubledSink sink;
    // Set anew in each round, since the first sound made uses it up.
    sink.throwOnce = true;
    boot(&sink, background);
    load(one, "a");
    EXPECT_EQ(screenOf(one)->sound("tone").length(), 0) << "the first made";
    EXPECT_EQ(screenOf(one)->sound("words").length(), makeVoice({}, "Hello there.").pcm.lengthMs());
    load(two, "c");
    // This tone lasts 200 ms, so it is a different sound from the failed 300 ms one and has to be
    // made by itself.
    EXPECT_EQ(screenOf(two)->sound("tone").length(), 200) << "the worker goes on";
    rt->advance(40);
    ASSERT_EQ(rt->log().faults().size(), 1u);
    EXPECT_EQ(rt->log().faults()[0], "sound 'tone' of a could not be made (out of memory for the samples); it stays silent");
    rt.reset();
  }
}

TEST_F(SoundBankTest, ASoundNotMadeInTimeIsSilentWithOneLineAndItsChannelStillCompletes) {
  TroubledSink sink;
  sink.hold();
  boot(&sink, true);
  // Far below the five seconds the sink can hold the worker, so it is the bank that gives up
  // first.
  rt->sounds().setWaitLimit(std::chrono::milliseconds(50));
  load(one, "a");
  const auto asked = std::chrono::steady_clock::now();
  // Waits out the 50 ms, gives the tone up and answers 0.
  EXPECT_EQ(screenOf(one)->sound("tone").length(), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(2)) << "the wait has a limit";
  bool completed = false;
  ChannelRef channel = screenOf(one)->sound("tone").play();
  // The silent tone has length 0, yet its channel sends the completion on the next advance, so
  // steps chained on a sound are not left waiting.
  channel->onComplete([&] { completed = true; });
  rt->advance(40);
  EXPECT_TRUE(completed);
  // Must come before waitForWorker, which has no limit of its own and would otherwise poll until
  // the sink's hold runs out.
  sink.letGo();
  waitForWorker();
  EXPECT_EQ(screenOf(one)->sound("tone").length(), 0) << "what was given up on stays silent, made late or not";
  // Nobody asked for the words while the worker was held, so they were not given up and are made
  // normally once it is free.
  EXPECT_EQ(screenOf(one)->sound("words").length(), makeVoice({}, "Hello there.").pcm.lengthMs());
  rt->advance(40);
  ASSERT_EQ(rt->log().faults().size(), 1u);
  EXPECT_EQ(rt->log().faults()[0], "sound 'tone' of a was not made in time; it stays silent");
}

TEST_F(SoundBankTest, APlayOfASoundStillBeingMadeHoldsNothingUpAndIsHeardFromWhereItWouldBe) {
  TroubledSink sink;
  sink.hold();
  boot(&sink, true);
  load(one, "a");
  bool completed = false;
  // Unlike length(), play does not wait. No length is asked for before letGo, because that would
  // hold the test up.
  ChannelRef tone = screenOf(one)->sound("tone").play();
  tone->onComplete([&] { completed = true; });
  // Had the play waited for the worker, the tone would be made by now.
  EXPECT_TRUE(tone->waiting());
  rt->advance(120);
  EXPECT_TRUE(tone->waiting()) << "the clock goes on without it";
  EXPECT_TRUE(sink.played.empty());
  EXPECT_EQ(tone->position(), 120);
  sink.letGo();
  waitForWorker();
  rt->advance(40);
  EXPECT_FALSE(tone->waiting());
  // The tone is found ready at the start of the advance from 120 to 160, so it is heard from 120
  // and not from 0 or 160.
  EXPECT_EQ(sink.playedFrom, (std::vector<int>{120})) << "late, from where it would be when it was found ready";
  EXPECT_EQ(tone->length(), 300);
  // The clock stands at 120 + 40 = 160, so this brings it to 299, one short of the tone's 300 ms.
  rt->advance(299 - 160);
  EXPECT_FALSE(completed);
  rt->advance(1);
  EXPECT_TRUE(completed) << "it ends when it would have ended";
  EXPECT_TRUE(rt->log().faults().empty());
}

// Loads, unloads, plays and lengths asked for in a random order while the
// worker makes and drops the same sounds; run under ThreadSanitizer by scripts/tsan.
TEST_F(SoundBankTest, LoadsUnloadsAndPlaysOverlapWithTheWorkerRunning) {
  // Lengths by screen path and sound name, taken first from a runtime that makes its sounds at
  // once, as the measure for the background run.
  std::map<std::string, std::map<std::string, int>> expected;
  {
    boot();
    for (const char* path : {"a", "b", "c"}) {
      load(one, path);
      for (const auto& [name, def] : screenOf(one)->assets().file.sounds) expected[path][name] = screenOf(one)->sound(name).length();
    }
    rt.reset();
  }
  SampleSink sink;
  boot(&sink, true);
  // A fixed seed repeats the same steps in each run; how they interleave with the worker still
  // varies.
  std::mt19937 random(7);
  const char* paths[] = {"a", "b", "c"};
  for (int step = 0; step < 400; ++step) {
    SlotRef& slot = random() % 2 ? one : two;
    // One step in four loads and one in four unloads, on average; the rest measure or play a sound
    // of whatever the slot shows.
    switch (random() % 4) {
      case 0: slot->load(paths[random() % 3]); break;
      case 1: slot->unload(); break;
      default:
        if (Screen* s = screenOf(slot)) {
          // Looked up by the path of the screen shown, so the check does not depend on which load
          // was asked for last.
          const auto& want = expected.at(s->path());
          // Each of the three screens has two sounds, so the remainder is never taken by zero.
          auto it = std::next(want.begin(), static_cast<long>(random() % want.size()));
          if (random() % 2) EXPECT_EQ(s->sound(it->first).length(), it->second) << s->path() << " " << it->first;
          else s->sound(it->first).play();
        }
    }
    // Moves on by 0, 20 or 40 ms, so some steps follow one another with no time between them.
    rt->advance(random() % 3 * 20);
  }
  one->unload();
  two->unload();
  rt->advance(0);
  waitForWorker();
  // The sink's references would keep sounds alive after both screens have gone, and the count
  // below could not reach 0.
  sink.played.clear();
  EXPECT_EQ(rt->sounds().liveSounds(), 0u);
  EXPECT_TRUE(rt->log().faults().empty());
}

}  // namespace
}  // namespace pelmora::test
