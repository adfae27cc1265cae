// The window's audio as SDL_mixer really opens it, on SDL's disk driver:
// sounds are made in the device's own rate and channels, and a sound played
// from a point starts on a whole frame of it.
#include "window/mixer_sink.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include "audio/sound_bank.h"

namespace pelmora::test {
namespace {

struct Device {
  int rate;
  int channels;
  friend std::ostream& operator<<(std::ostream& o, const Device& d) { return o << d.rate << " Hz, " << d.channels << " ch"; }
};

class MixerSinkTest : public ::testing::TestWithParam<Device> {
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
  // A mono WAV at `rate` whose k-th sample is k + 1: where a sound starts shows in its first sample.
  std::filesystem::path ramp(int rate, int ms) {
    const auto file = dir / "ramp.wav";
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(file.c_str(), SFM_WRITE, &info);
    std::vector<short> s(static_cast<size_t>(rate) * ms / 1000);
    for (size_t k = 0; k < s.size(); ++k) s[k] = static_cast<short>(k + 1);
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

}  // namespace
}  // namespace pelmora::test
