/*
 * Writes tones and deliberately damaged bytes into a temporary application folder, decodes them,
 * and checks the variant that comes back: a Pcm on success, a fault text otherwise. Decoding is
 * tried by path and from memory, and the two have to agree on success and length. The last test
 * goes through a booted runtime instead, where a file that cannot be decoded becomes a log line
 * and a sound of length 0 that still completes.
 */
#include "audio/sound_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "support/sound_fixtures.h"
#include "support/temp_app.h"

namespace pelmora::test {
namespace {

std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int loudest(const Pcm& pcm) {
  int m = 0;
  // Widened to int before abs, so that -32768 gives 32768; an empty Pcm leaves the peak at 0.
  for (int16_t s : pcm.samples) m = std::max(m, std::abs(int(s)));
  return m;
}

TEST(SoundFileTest, DecodesEveryFormatAtItsOwnRateAndChannels) {
  TempApp app;
  for (const SoundFixture& f : soundFixtures()) {
    SCOPED_TRACE(f.name);
    const auto file = app.dir() / f.name;
    ASSERT_TRUE(writeTone(file, f, 200));
    auto decoded = decodeSoundFile(app.dir(), file);
    // The message is evaluated on failure alone, when the variant holds the text; std::get would
    // throw on a Pcm.
    ASSERT_TRUE(std::holds_alternative<Pcm>(decoded)) << std::get<std::string>(decoded);
    const Pcm& pcm = std::get<Pcm>(decoded);
    EXPECT_EQ(pcm.rate, f.rate);
    EXPECT_EQ(pcm.channels, f.channels);
    if (f.lossy) {
      // Encoders pad the start and the end by a few tens of milliseconds.
      EXPECT_GE(pcm.lengthMs(), 190);
      EXPECT_LE(pcm.lengthMs(), 280);
    } else {
      EXPECT_EQ(pcm.lengthMs(), 200);
    }
    // Half of full scale is about 16384, so 8000 leaves room for what lossy encoding changes while
    // silence still fails.
    EXPECT_GT(loudest(pcm), 8000) << "a tone at half of full scale";
    // The same bytes from memory give the same samples.
    const std::string bytes = bytesOf(file);
    auto fromMemory = decodeSoundBytes(bytes.data(), bytes.size());
    ASSERT_TRUE(std::holds_alternative<Pcm>(fromMemory));
    EXPECT_EQ(std::get<Pcm>(fromMemory).frames(), pcm.frames());
  }
}

TEST(SoundFileTest, ABrokenFileIsAFaultOrWhatItHolds) {
  TempApp app;
  // Taken by position, so the table's order matters: index 2 has to stay the FLAC tone.
  const SoundFixture& flac = soundFixtures()[2];
  ASSERT_TRUE(writeTone(app.dir() / "whole.flac", flac, 400));
  const std::string flacBytes = bytesOf(app.dir() / "whole.flac");
  // 16 bytes make a millisecond here: 1600 bytes are 100 ms, and the case that loses the last 800
  // keeps 50 ms.
  const std::string wav = wavBytes(8000, 1600);   // 100 ms
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<int> ms;   // none: a fault
  };
  // Header edits keep the other bytes in place: a tag of four is swapped for another four. The two
  // oversized declarations still hold 1600 bytes, and the length follows the bytes present.
  const Case cases[] = {
      {"empty", "", std::nullopt},
      {"text", "hello, this is not a sound", std::nullopt},
      {"wrong header", "RIFX" + wav.substr(4), std::nullopt},
      {"not WAVE", wav.substr(0, 8) + "AVI " + wav.substr(12), std::nullopt},
      {"cut in the header", wav.substr(0, 30), std::nullopt},
      {"no samples", wavBytes(8000, 0), std::nullopt},
      {"cut in the samples", wav.substr(0, wav.size() - 800), 50},
      {"huge declared size", wavBytes(8000, 1600, 0xFFFFFF00u), 100},
      {"size never filled in", wavBytes(8000, 1600, 0xFFFFFFFFu), 100},
      {"FLAC without its header", flacBytes.substr(64), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app.writeText("bad.wav", c.bytes);
    auto decoded = decodeSoundFile(app.dir(), app.dir() / "bad.wav");
    auto fromMemory = decodeSoundBytes(c.bytes.data(), c.bytes.size());
    if (c.ms) {
      ASSERT_TRUE(std::holds_alternative<Pcm>(decoded)) << std::get<std::string>(decoded);
      EXPECT_EQ(std::get<Pcm>(decoded).lengthMs(), *c.ms);
      ASSERT_TRUE(std::holds_alternative<Pcm>(fromMemory));
      EXPECT_EQ(std::get<Pcm>(fromMemory).lengthMs(), *c.ms);
    } else {
      ASSERT_TRUE(std::holds_alternative<std::string>(decoded));
      EXPECT_FALSE(std::get<std::string>(decoded).empty());
      EXPECT_TRUE(std::holds_alternative<std::string>(fromMemory));
    }
  }
  // A compressed file cut short gives at most what it held, or a fault.
  auto cut = flacBytes.substr(0, flacBytes.size() / 2);
  auto decoded = decodeSoundBytes(cut.data(), cut.size());
  if (auto* pcm = std::get_if<Pcm>(&decoded)) {
    EXPECT_LT(pcm->lengthMs(), 400);
  }
  EXPECT_TRUE(std::holds_alternative<std::string>(decodeSoundFile(app.dir(), app.dir() / "missing.wav")));
}

TEST(SoundFileTest, AScreensFileSoundIsAsLongAsItsSamplesAndABadOneIsOneLineAndSilent) {
  TempApp app;
  ASSERT_TRUE(writeTone(app.dir() / "v/good.ogg", soundFixtures()[3], 300));
  app.writeText("v/bad.mp3", "nothing");
  package::SoundDef good, bad;
  good.name = "good";
  good.file = "good.ogg";
  bad.name = "bad";
  bad.file = "bad.mp3";
  app.write("v/s", screenWith({}, {}, {good, bad}));
  auto rt = app.runtime();
  rt->boot("v/s");
  Screen* s = rt->liveScreens().back();
  const auto ogg = decodeSoundFile(app.dir(), app.dir() / "v/good.ogg");
  // Compared with the decoded length and not with 300, since a lossy encoder pads its output.
  EXPECT_EQ(s->sound("good").length(), std::get<Pcm>(ogg).lengthMs());
  EXPECT_EQ(s->sound("bad").length(), 0);
  ASSERT_EQ(rt->log().lines().size(), 1u);
  const std::string& line = rt->log().lines()[0];
  EXPECT_NE(line.find((app.dir() / "v/bad.mp3").string()), std::string::npos) << line;
  EXPECT_NE(line.find("of v/s cannot be played ("), std::string::npos) << line;
  // The silent sound ends at once, and its completion still comes.
  bool ended = false;
  s->sound("bad").play()->onComplete([&] { ended = true; });
  // Advancing by 0 runs what is already due without moving the clock.
  rt->advance(0);
  EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace pelmora::test
