// The window's audio as SDL_mixer really opens it, on SDL's disk driver:
// sounds are made in the device's own rate and channels, a sound played
// from a point starts on a whole frame of it, and runtimes that share the
// sink keep their sounds apart.
#include "window/mixer_sink.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <thread>

#include "audio/channel.h"
#include "audio/sound_bank.h"

namespace pelmora::test {
namespace {

struct Device {
  int rate;
  int channels;
  friend std::ostream& operator<<(std::ostream& o, const Device& d) { return o << d.rate << " Hz, " << d.channels << " ch"; }
};

class DiskAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("pelmora-sink-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    out = dir / "out.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  }
  void TearDown() override {
    SDL_Quit();
    std::filesystem::remove_all(dir);
  }
  // A mono WAV at `rate` whose k-th sample is k + `first`: where a sound starts shows in its first sample.
  std::filesystem::path ramp(int rate, int ms, const std::string& name = "ramp", int first = 1) {
    const auto file = dir / (name + ".wav");
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(file.c_str(), SFM_WRITE, &info);
    std::vector<short> s(static_cast<size_t>(rate) * ms / 1000);
    for (size_t k = 0; k < s.size(); ++k) s[k] = static_cast<short>(k + static_cast<size_t>(first));
    sf_write_short(f, s.data(), static_cast<sf_count_t>(s.size()));
    sf_close(f);
    return file;
  }
  std::vector<int16_t> written() const {
    std::ifstream in(out, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
  }
  std::filesystem::path dir, out;
};

class MixerSinkTest : public DiskAudioTest, public ::testing::WithParamInterface<Device> {};

TEST_P(MixerSinkTest, MakesSoundsInTheOpenedFormatAndPlaysFromAWholeFrame) {
  const Device d = GetParam();
  {
    MixerSink sink;
    ASSERT_TRUE(sink.open(d.rate, d.channels));
    EXPECT_EQ(sink.format().rate, d.rate);
    EXPECT_EQ(sink.format().channels, d.channels);

    // A tone at the bank's own rate comes out as long, in the device's frames.
    const Pcm tone = synthesizeNotes({{440, 200}}, kToneRate);
    const auto bytes = sink.convert(tone);
    EXPECT_EQ(bytes.size() % static_cast<size_t>(sink.format().frameBytes()), 0u);
    const double frames = double(bytes.size()) / sink.format().frameBytes();
    EXPECT_NEAR(frames, d.rate * 0.2, d.rate * 0.002);

    // A ramp at the device's rate, played from 100 ms: its first sample heard is the one at 100 ms.
    SoundBank bank;
    bank.setSink(&sink);
    Assets assets;
    assets.dir = dir;
    assets.root = dir;
    package::SoundDef def;
    def.name = "ramp";
    def.file = ramp(d.rate, 400).filename().string();
    def.volume = 1;
    const PreparedRef ready = bank.prepare(assets, def);
    ASSERT_EQ(ready->lengthMs(), 400);
    sink.start(1, def, ready, 100);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    sink.stop(1);
    bank.setSink(nullptr);
  }
  const auto s = written();
  size_t first = 0;
  while (first < s.size() && s[first] == 0) ++first;
  ASSERT_LT(first, s.size()) << "the device heard nothing";
  EXPECT_EQ(first % static_cast<size_t>(d.channels), 0u) << "the sound starts on a frame";
  const int expected = d.rate / 10 + 1;
  for (int c = 0; c < d.channels; ++c) EXPECT_EQ(s[first + static_cast<size_t>(c)], expected) << "channel " << c;
  EXPECT_EQ(s[first + static_cast<size_t>(d.channels)], expected + 1);
}

INSTANTIATE_TEST_SUITE_P(Devices, MixerSinkTest, ::testing::Values(Device{48000, 1}, Device{48000, 2}, Device{22050, 2}));

// Two runtimes' channels on one sink, as when a sink outlives a runtime or
// serves two: the sink must never take one runtime's channel for the other's.
class SharedSinkTest : public DiskAudioTest {
 protected:
  void SetUp() override {
    DiskAudioTest::SetUp();
    sink = std::make_unique<MixerSink>();
    ASSERT_TRUE(sink->open(48000, 2));
    bank.setSink(sink.get());
    assets.dir = dir;
    assets.root = dir;
  }
  void TearDown() override {
    bank.setSink(nullptr);
    sink.reset();   // closes the mixer while SDL's audio is still up
    DiskAudioTest::TearDown();
  }
  // A long sound with samples of its own, so that it is still playing, and told apart, when the test looks.
  PreparedRef prepare(const std::string& name) {
    package::SoundDef def;
    def.name = name;
    def.file = ramp(48000, 3000, name, 1 + static_cast<int>(defs.size()) * 10000).filename().string();
    def.volume = 1;
    defs[name] = def;
    PreparedRef ready = bank.prepare(assets, def);
    copies[name] = ready->bytes();
    return ready;
  }
  ChannelRef play(Mixer& mixer, const std::string& name, const PreparedRef& ready) {
    return mixer.play(nullptr, defs.at(name), ready, 0);
  }
  // The sounds the device is playing, each found by its samples: the mixer
  // channels read them in place, so these reads also check they are alive.
  std::multiset<std::string> heard() const {
    std::multiset<std::string> names;
    for (int mix = 0; mix < Mix_AllocateChannels(-1); ++mix) {
      if (!Mix_Playing(mix)) continue;
      const Mix_Chunk* chunk = Mix_GetChunk(mix);
      std::string name = "?";
      for (const auto& [n, bytes] : copies)
        if (chunk->alen <= bytes.size() && std::memcmp(chunk->abuf, bytes.data(), chunk->alen) == 0) name = n;
      names.insert(name);
    }
    return names;
  }

  std::unique_ptr<MixerSink> sink;
  SoundBank bank;
  Assets assets;
  std::map<std::string, package::SoundDef> defs;
  std::map<std::string, std::vector<uint8_t>> copies;
};

TEST_F(SharedSinkTest, ASoundLeftPlayingByARuntimeThatWentPlaysOnFromItsOwnSamples) {
  int64_t clock = 0;
  {
    // The runtime lets go of the sink as it goes: its sound plays on, held only by the sink.
    Mixer first(clock);
    first.setSink(sink.get());
    play(first, "first", prepare("first"));
    first.setSink(nullptr);
  }
  Mixer second(clock);
  second.setSink(sink.get());
  ChannelRef next = play(second, "second", prepare("second"));
  EXPECT_EQ(heard(), (std::multiset<std::string>{"first", "second"}));
  next->stop();
  EXPECT_EQ(heard(), (std::multiset<std::string>{"first"}));
}

TEST_F(SharedSinkTest, ARuntimeStopsOnlyItsOwnSounds) {
  int64_t clock = 0;
  Mixer first(clock), second(clock);
  first.setSink(sink.get());
  second.setSink(sink.get());
  const PreparedRef a = prepare("first"), b = prepare("second");
  ChannelRef mine = play(first, "first", a);
  ChannelRef theirs = play(second, "second", b);
  ASSERT_EQ(heard(), (std::multiset<std::string>{"first", "second"}));
  mine->stop();
  EXPECT_EQ(heard(), (std::multiset<std::string>{"second"}));
  theirs->stop();
  EXPECT_TRUE(heard().empty());
}

}  // namespace
}  // namespace pelmora::test
