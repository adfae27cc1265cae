// The voice folder: a text's file is found by the text's key, a recording
// dropped in beside the built voice wins, and a text whose file is missing
// or broken is spoken by flite with one fault line. No voice starts or ends
// with more than a little quiet, however it was made.
#include "audio/voices.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <fstream>

#include "audio/sound_bank.h"
#include "audio/speech.h"
#include "support/sound_fixtures.h"
#include "support/temp_app.h"

namespace pelmora::test {
namespace {

constexpr const char* kText = "Hello there.";

// `quietMs` of silence, then `loudMs` of a tone, then `quietMs` again: 16-bit mono.
Pcm quietToneQuiet(int rate, int quietMs, int loudMs) {
  Pcm p;
  p.rate = rate;
  // Durations become frame counts, rounded down: 700 ms of tone at 22050 Hz is 15435 frames.
  const int q = rate * quietMs / 1000, l = rate * loudMs / 1000;
  p.samples.assign(size_t(q), 0);
  // A square wave of 40 samples a period, 20 at 9000 and 20 at -9000, is loud from its first
  // sample to its last, so the borders with the silence are sharp.
  for (int i = 0; i < l; ++i) p.samples.push_back(static_cast<int16_t>(i % 40 < 20 ? 9000 : -9000));
  p.samples.insert(p.samples.end(), size_t(q), 0);
  return p;
}

// The length of quietToneQuiet() once trimmed: the tone and a little quiet either side.
int trimmedMs(int rate, int loudMs) {
  // Lead, tone and tail are each rounded down to whole frames before the sum is turned back into
  // milliseconds; rounding the milliseconds first could miss the measured length by one.
  const int64_t frames = int64_t(rate) * loudMs / 1000 + int64_t(rate) * kVoiceLeadMs / 1000 + int64_t(rate) * kVoiceTailMs / 1000;
  return static_cast<int>(frames * 1000 / rate);
}

// Void because ASSERT_NE returns from the function it stands in: a failure here ends the helper
// and marks the test failed, but the caller carries on.
void writeWav(const std::filesystem::path& file, const Pcm& pcm) {
  SF_INFO info{};
  info.samplerate = pcm.rate;
  info.channels = pcm.channels;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* f = sf_open(file.c_str(), SFM_WRITE, &info);
  ASSERT_NE(f, nullptr);
  // The count given to sf_writef_short is in frames, not single samples, so frames() fits whatever
  // the number of channels.
  sf_writef_short(f, pcm.samples.data(), pcm.frames());
  // Closing completes the header, so the file is readable once the helper returns.
  sf_close(f);
}

// Milliseconds of quiet before the first loud sample and after the last.
std::pair<int, int> quietEnds(const Pcm& p) {
  // Frame numbers index the samples directly, which holds for mono. In an all-quiet clip first
  // runs to the end and last stays on the final frame, giving the whole length before and 0 after.
  int64_t first = 0, last = p.frames() - 1;
  while (first < p.frames() && std::abs(p.samples[size_t(first)]) <= 200) ++first;
  while (last > first && std::abs(p.samples[size_t(last)]) <= 200) --last;
  return {int(first * 1000 / p.rate), int((p.frames() - 1 - last) * 1000 / p.rate)};
}

TEST(VoiceKeyTest, IsTheSameForTheSameTextAndAnotherForAnyOther) {
  // A fixed value, since voice files are named by their key: a different hash would leave the
  // files on disk unfound.
  EXPECT_EQ(voiceKey(""), "cbf29ce484222325") << "FNV-1a, the same on every machine and build";
  EXPECT_EQ(voiceKey(kText), voiceKey(std::string(kText)));
  EXPECT_NE(voiceKey(kText), voiceKey("Hello there!"));
  EXPECT_NE(voiceKey("Five"), voiceKey("five"));
  EXPECT_EQ(voiceKey(kText).size(), 16u);
}

TEST(VoiceFolderTest, ARecordingDroppedInBesideTheBuiltVoiceWins) {
  TempApp folder;
  const std::string key = voiceKey(kText);
  EXPECT_EQ(findVoiceFile(folder.dir(), kText), std::nullopt);
  // The contents are not sound at all, which shows that the lookup goes by name and does not
  // depend on decoding.
  folder.writeText(key + ".ogg", "built");
  EXPECT_EQ(findVoiceFile(folder.dir(), kText), folder.dir() / (key + ".ogg"));
  folder.writeText(key + ".flac", "recorded");
  EXPECT_EQ(findVoiceFile(folder.dir(), kText), folder.dir() / (key + ".flac"));
  EXPECT_EQ(findVoiceFile(folder.dir(), "Another text."), std::nullopt);
  // A folder by the file's name is no file.
  std::filesystem::create_directories(folder.dir() / (voiceKey("Odd.") + ".wav"));
  EXPECT_EQ(findVoiceFile(folder.dir(), "Odd."), std::nullopt);
}

TEST(TrimQuietEndsTest, LeavesAtMostALittleQuietAtEachEnd) {
  // More quiet than is kept, a little, none, and a tone of just 10 ms that must survive between
  // long silences.
  struct Case {
    int quietMs, loudMs;
  } cases[] = {{600, 400}, {40, 400}, {0, 300}, {250, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.quietMs << " ms quiet, " << c.loudMs << " ms loud");
    Pcm p = quietToneQuiet(32000, c.quietMs, c.loudMs);
    trimQuietEnds(p);
    const auto [before, after] = quietEnds(p);
    EXPECT_EQ(before, std::min(c.quietMs, kVoiceLeadMs));
    EXPECT_LE(after, std::min(c.quietMs, kVoiceTailMs));
    EXPECT_GE(p.lengthMs(), c.loudMs);
  }
  // 300 ms of silence on either side of an empty tone make the 600 ms.
  Pcm quiet = quietToneQuiet(16000, 300, 0);
  trimQuietEnds(quiet);
  EXPECT_EQ(quiet.lengthMs(), 600) << "nothing loud: nothing to trim to";
}

TEST(MakeVoiceTest, PlaysTheTextsFileElseSpeaksItWithAFaultWhenTheFolderLacksIt) {
  TempApp folder;
  const Pcm file = quietToneQuiet(22050, 400, 700);
  writeWav(folder.dir() / (voiceKey(kText) + ".wav"), file);
  // The key's file exists but cannot be decoded, a different path from a key with no file.
  folder.writeText(voiceKey("Broken.") + ".ogg", "not a sound file at all");

  Voice fromFile = makeVoice(folder.dir(), kText);
  EXPECT_EQ(fromFile.fault, "");
  EXPECT_EQ(fromFile.pcm.rate, 22050);
  EXPECT_EQ(fromFile.pcm.lengthMs(), trimmedMs(22050, 700)) << "its own samples, less the quiet ends";

  const Pcm spoken = speak("Broken.");
  Voice broken = makeVoice(folder.dir(), "Broken.");
  EXPECT_NE(broken.fault.find("voice file " + (folder.dir() / (voiceKey("Broken.") + ".ogg")).string()),
            std::string::npos) << broken.fault;
  EXPECT_NE(broken.fault.find("cannot be played"), std::string::npos) << broken.fault;
  EXPECT_EQ(broken.pcm.rate, spoken.rate) << "flite speaks instead";
  EXPECT_GT(broken.pcm.lengthMs(), 0);

  Voice missing = makeVoice(folder.dir(), "Not there.");
  EXPECT_NE(missing.fault.find("no voice file " + voiceKey("Not there.")), std::string::npos) << missing.fault;
  EXPECT_GT(missing.pcm.lengthMs(), 0);

  Voice noFolder = makeVoice({}, "Not there.");
  EXPECT_EQ(noFolder.fault, "") << "without a voice folder flite speaks every text";
  // Speech does not depend on why flite was used: a missing file and an absent folder give sample
  // for sample the same.
  EXPECT_EQ(noFolder.pcm.samples, missing.pcm.samples);
}

TEST(MakeVoiceTest, FlitesSpeechStartsAndEndsWithin50Ms) {
  for (const char* text : {"Lesson five.", "Duck", "Drag every shape to its place, and then press the arrow."}) {
    SCOPED_TRACE(text);
    const Pcm raw = speak(text);
    // Without this the test would pass on speech that needed no trimming.
    ASSERT_GT(quietEnds(raw).first, 50) << "flite itself begins with quiet, which this test is about";
    const auto [before, after] = quietEnds(makeVoice({}, text).pcm);
    EXPECT_LE(before, 50);
    EXPECT_LE(after, 50);
  }
}

// A screen that speaks, in a runtime whose voice folder the test fills.
class VoiceFolderRuntimeTest : public RuntimeTest {
 protected:
  void SetUp() override {
    package::SoundDef say;
    say.name = "s_r1";
    say.say = kText;
    say.volume = 1;
    app.write("root", screenWith({}, {}, {say}));
    voices = app.dir() / "voices";
    std::filesystem::create_directories(voices);
    // Tests put their files here before calling play(), which boots the screen.
    app.setVoiceFolder(voices);
  }
  ChannelRef play() {
    boot("root");
    return screen("root")->sound("s_r1").play();
  }
  std::filesystem::path voices;
};

TEST_F(VoiceFolderRuntimeTest, AVoiceFilePlaysInPlaceOfSpeechAndItsLengthDrivesTheClock) {
  writeWav(voices / (voiceKey(kText) + ".wav"), quietToneQuiet(22050, 500, 1300));
  ChannelRef voice = play();
  const int length = trimmedMs(22050, 1300);
  ASSERT_EQ(voice->length(), length);
  // Were the two lengths equal, the checks below would pass even if the file were ignored.
  ASSERT_NE(voice->length(), makeVoice({}, kText).pcm.lengthMs()) << "the fixture must not last as long as flite's speech";
  bool ended = false;
  voice->onComplete([&] { ended = true; });
  // One millisecond short of the end, then the last one: completion is tied to the file's trimmed
  // length.
  rt->advance(length - 1);
  EXPECT_FALSE(ended);
  rt->advance(1);
  EXPECT_TRUE(ended);
  expectNoFaults(*rt);
}

TEST_F(VoiceFolderRuntimeTest, AMissingOrBrokenVoiceFileIsOneFaultLineAndFliteSpeaksInstead) {
  const int spoken = makeVoice({}, kText).pcm.lengthMs();
  for (bool broken : {false, true}) {
    SCOPED_TRACE(broken ? "broken" : "missing");
    // A folder of its own: what a process learnt of a folder's voice it keeps.
    voices = app.dir() / (broken ? "broken" : "missing");
    std::filesystem::create_directories(voices);
    app.setVoiceFolder(voices);
    if (broken) app.writeText((voices / (voiceKey(kText) + ".wav")).string(), "RIFF, but nothing after it");
    ChannelRef voice = play();
    EXPECT_EQ(voice->length(), spoken);
    rt->advance(0);
    const auto faults = rt->log().faults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("'s_r1' of root"), std::string::npos) << faults[0];
    // Both kinds of failure end in speech, but the line says which it was.
    EXPECT_NE(faults[0].find(broken ? "cannot be played" : "no voice file"), std::string::npos) << faults[0];
    EXPECT_NE(faults[0].find("flite speaks it"), std::string::npos) << faults[0];
  }
}

}  // namespace
}  // namespace pelmora::test
