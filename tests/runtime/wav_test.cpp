/*
 * Builds small sound files in memory, writes them to a temporary app and checks the length in
 * milliseconds that is read back from their headers. A Wav describes one file and wavFile turns it
 * into bytes through the two little-endian writers; the tests then vary its fields or damage the
 * finished bytes at known offsets. The last test goes through a booted screen instead, where the
 * length reaches a sound channel.
 */
#include "runtime/wav.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/temp_app.h"

namespace pelmora::test {
namespace {

// The low byte goes first whatever the machine's own order: 16000 is 0x3E80 and is written 80 3E
// 00 00.
void le32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void le16(std::string& s, uint16_t v) {
  s.push_back(static_cast<char>(v & 0xff));
  s.push_back(static_cast<char>(v >> 8));
}

struct Wav {
  uint16_t format = 1;
  uint32_t byteRate = 16000;   // 8000 Hz, mono, 16 bits
  uint32_t declaredData = 0;   // the data chunk's size as its header says; 0: as many bytes as follow
  size_t dataBytes = 1600;     // 100 ms
  bool extraChunk = false;     // a chunk of another kind before the data
  bool fmtFirst = true;
};

std::string wavFile(const Wav& w) {
  std::string fmt = "fmt ";
  le32(fmt, 16);
  le16(fmt, w.format);
  le16(fmt, 1);
  // The sample rate is derived from the byte rate so that the two agree for a block of 2 bytes:
  // 16000 / 2 = 8000.
  le32(fmt, w.byteRate / 2);
  le32(fmt, w.byteRate);
  le16(fmt, 2);
  le16(fmt, 16);
  std::string data = "data";
  // A declared size changes the header alone. The bytes that follow are still dataBytes long,
  // which is how a header can be made to disagree with its file.
  le32(data, w.declaredData ? w.declaredData : static_cast<uint32_t>(w.dataBytes));
  data += std::string(w.dataBytes, '\0');
  std::string extra;
  if (w.extraChunk) {
    extra = "LIST";
    le32(extra, 5);
    // The chunk says 5 bytes but takes up 6. A reader that steps on by the declared size alone
    // lands on the padding and misses the data chunk.
    extra += std::string(6, 'x');   // an odd size is padded to even
  }
  // With the data in front, a reader going from front to back meets the samples before it knows
  // their byte rate.
  std::string body = "WAVE" + (w.fmtFirst ? fmt + extra + data : data + fmt);
  std::string file = "RIFF";
  le32(file, static_cast<uint32_t>(body.size()));
  return file + body;
}

TEST(WavTest, ReadsTheLengthFromTheHeaders) {
  struct Case {
    const char* what;
    Wav wav;
    std::optional<int> ms;
  };
  Wav plain;
  Wav extra = plain;
  extra.extraChunk = true;
  Wav stereo = plain;
  stereo.byteRate = 176400;
  // Two seconds of 176400 bytes and a tenth of a second more, 17640, make 2100 ms.
  stereo.dataBytes = 176400 * 2 + 17640;
  Wav floats = plain;
  floats.format = 3;
  Wav extensible = plain;
  extensible.format = 0xFFFE;
  Wav compressed = plain;
  compressed.format = 2;
  Wav noRate = plain;
  noRate.byteRate = 0;
  Wav dataFirst = plain;
  dataFirst.fmtFirst = false;
  // Written while streaming: the size was never filled in, so the file's own length counts.
  Wav streamed = plain;
  streamed.declaredData = 0xFFFFFFFF;
  Wav overstated = plain;
  // Taken at its word this would be 100 seconds; 1600 bytes follow, so 100 ms is expected.
  overstated.declaredData = 1600000;
  for (const Case& c : {Case{"plain", plain, 100}, Case{"with another chunk", extra, 100}, Case{"CD quality", stereo, 2100},
                        Case{"float samples", floats, 100}, Case{"extensible header", extensible, 100},
                        Case{"compressed", compressed, std::nullopt}, Case{"no byte rate", noRate, std::nullopt},
                        Case{"data before its format", dataFirst, std::nullopt}, Case{"size never filled in", streamed, 100},
                        Case{"size larger than the file", overstated, 100}}) {
    TempApp app;
    app.writeText("s.wav", wavFile(c.wav));
    EXPECT_EQ(wavLengthMs(app.dir() / "s.wav"), c.ms) << c.what;
  }
}

TEST(WavTest, AnythingElseHasNoLength) {
  TempApp app;
  std::string good = wavFile(Wav{});
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The tag takes bytes 0 to 3, the size 4 to 7 and the form 8 to 11, so each splice replaces one
  // word and keeps the rest. A cut at 30 falls inside the byte rate, which sits at 28 to 31.
  for (const Case& c : {Case{"empty", ""}, Case{"not RIFF", "RIFX" + good.substr(4)}, Case{"not WAVE", good.substr(0, 8) + "AVI " + good.substr(12)},
                        Case{"cut in the header", good.substr(0, 30)}, Case{"text", "hello, this is not a sound"}}) {
    app.writeText("bad.wav", c.bytes);
    EXPECT_EQ(wavLengthMs(app.dir() / "bad.wav"), std::nullopt) << c.what;
  }
  EXPECT_EQ(wavLengthMs(app.dir() / "missing.wav"), std::nullopt);
}

TEST(WavTest, ASoundFileGivesItsLengthToTheChannelAndABadOneIsLoggedAndShort) {
  TempApp app;
  app.writeText("v/good.wav", wavFile(Wav{}));
  app.writeText("v/bad.wav", "nothing");
  package::SoundDef good, bad;
  good.name = "good";
  good.file = "good.wav";
  bad.name = "bad";
  bad.file = "bad.wav";
  app.write("v/s", screenWith({}, {}, {good, bad}));
  auto rt = app.runtime();
  rt->boot("v/s");
  Screen* s = rt->liveScreens().back();
  EXPECT_EQ(s->sound("good").length(), 100);
  // An unreadable file still gives a length, 1 and not 0, and the screen boots with both sounds.
  EXPECT_EQ(s->sound("bad").length(), 1);
  EXPECT_EQ(rt->log().lines().size(), 1u);
  EXPECT_NE(rt->log().lines()[0].find("bad.wav of v/s is unreadable"), std::string::npos);
}

}  // namespace
}  // namespace pelmora::test
