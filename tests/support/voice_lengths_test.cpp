// The lengths of the build's voices measured once: the test processes are
// told each at the length the plain path gives it, and only while its file
// is still the one measured.
#include "support/voice_lengths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "app/app.h"
#include "audio/voices.h"
#include "support/sound_fixtures.h"
#include "support/temp_app.h"

namespace pelmora::test {
namespace {

// The text goes both into the screen's sound and into voiceKey(), so the tone file the test writes
// is the one looked up for that sound.
constexpr const char* kText = "Put every duck in the pond.";

// A name not in the list throws, since a reference leaves no empty result to return.
const SoundFixture& fixture(const std::string& name) {
  for (const auto& f : soundFixtures())
    if (f.name == name) return f;
  throw std::logic_error("no sound fixture " + name);
}

TEST(BuiltVoiceLengths, HoldEveryVoiceTheBuildMadeAtTheLengthThePlainPathGives) {
  const auto appDir = findAppDir(std::nullopt, "");
  ASSERT_TRUE(appDir);
  const std::filesystem::path folder = voiceFolderFor(*appDir);
  ASSERT_FALSE(folder.empty());
  std::ifstream in(builtVoiceLengths());
  ASSERT_TRUE(in) << builtVoiceLengths();
  const nlohmann::json doc = nlohmann::json::parse(in);
  EXPECT_EQ(doc["folder"], folder.string());
  // Keyed by text: one entered twice counts once here, but would push the number told at the end
  // above withFiles.
  std::map<std::string, int> measured;
  for (const auto& v : doc["voices"]) measured[v["text"]] = v["ms"];

  size_t withFiles = 0;
  for (const std::string& text : spokenTexts(*appDir)) {
    if (!findVoiceFile(folder, text)) continue;
    ++withFiles;
    const auto it = measured.find(text);
    ASSERT_NE(it, measured.end()) << "not measured: " << text;
    EXPECT_EQ(it->second, makeVoice(folder, text).pcm.lengthMs()) << text;
  }
  // Each text with a file was found in the map above, so equal counts leave no room for an extra
  // entry.
  EXPECT_EQ(measured.size(), withFiles) << "the index holds a text no screen speaks";
  // Keeps the test from passing on a nearly empty folder, where the loop would check next to
  // nothing.
  EXPECT_GT(withFiles, 150u);
  EXPECT_EQ(rememberVoiceLengths(builtVoiceLengths()), int(withFiles)) << "every file is still the one measured";
}

// What happens to the measured voice file before the index is read.
enum class Since { Nothing, Rewritten, RecordingDroppedIn };
// told says whether the single entry should be accepted, and so whether the planted length or the
// file's own is the one played.
struct IndexCase {
  const char* name;
  Since since;
  bool told;
};

class VoiceLengthIndexTest : public RuntimeTest, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(VoiceLengthIndexTest, IsUsedOnlyWhileTheFileIsTheOneMeasured) {
  package::SoundDef say;
  say.name = "s_r1";
  say.say = kText;
  say.volume = 1;
  // Measuring goes by the texts of the screens under the folder, so the screen must be written
  // first.
  app.write("root", screenWith({}, {}, {say}));
  const std::filesystem::path voices = app.dir() / "voices", index = app.dir() / "lengths.json";
  const std::string key = voiceKey(kText);
  ASSERT_TRUE(writeTone(voices / (key + kBuiltVoiceEnding), fixture("tone.ogg"), 1200));

  std::vector<VoiceLength> lengths = measureVoiceLengths(app.dir(), voices);
  ASSERT_EQ(lengths.size(), 1u);
  EXPECT_EQ(lengths[0].ms, makeVoice(voices, kText).pcm.lengthMs());
  // A length no file has, to tell the index's from one made.
  constexpr int kPlanted = 4321;
  lengths[0].ms = kPlanted;
  writeVoiceLengths(index, voices, lengths);

  if (GetParam().since == Since::Rewritten) {
    // The file keeps its name, so only its size and modification time can give the change away.
    ASSERT_TRUE(writeTone(voices / (key + kBuiltVoiceEnding), fixture("tone.ogg"), 700));
  } else if (GetParam().since == Since::RecordingDroppedIn) {
    // The measured file stays untouched; its entry is refused because another file name is now
    // picked for the text.
    ASSERT_TRUE(writeTone(voices / (key + ".wav"), fixture("tone.wav"), 900));
  }
  EXPECT_EQ(rememberVoiceLengths(index), GetParam().told ? 1 : 0);

  // Must come before boot(), which makes the runtime: only runtimes made after this call read from
  // the folder.
  app.setVoiceFolder(voices);
  boot("root");
  ChannelRef voice = screen("root")->sound("s_r1").play();
  // Taken after the change, so it is the length of the file that would be played now.
  const int made = makeVoice(voices, kText).pcm.lengthMs();
  ASSERT_NE(made, kPlanted);
  EXPECT_EQ(voice->length(), GetParam().told ? kPlanted : made);
  expectNoFaults(*rt);
}

INSTANTIATE_TEST_SUITE_P(Cases, VoiceLengthIndexTest,
                         ::testing::Values(IndexCase{"file_as_measured", Since::Nothing, true},
                                           IndexCase{"file_rewritten_since", Since::Rewritten, false},
                                           IndexCase{"recording_dropped_in_beside_it", Since::RecordingDroppedIn, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VoiceLengthIndex, AMissingOrBrokenIndexTellsNothing) {
  TempApp app;
  EXPECT_EQ(rememberVoiceLengths(app.dir() / "none.json"), 0);
  // The JSON breaks off after a key; it is parsed with exceptions off, so the result is no object
  // and nothing is told.
  app.writeText("broken.json", "{\"folder\": ");
  EXPECT_EQ(rememberVoiceLengths(app.dir() / "broken.json"), 0);
}

}  // namespace
}  // namespace pelmora::test
