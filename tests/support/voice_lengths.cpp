#include "support/voice_lengths.h"

#include <sys/stat.h>

#include <fstream>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "audio/sound_bank.h"
#include "audio/voices.h"

namespace pelmora::test {

namespace {

// The file's size and modification time when it is a regular file, else nothing.
std::optional<std::pair<uintmax_t, int64_t>> stamp(const std::filesystem::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return std::pair{uintmax_t(st.st_size), int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// The names in `folder`, read once: each process reads the index as it
// starts, and trying every ending of every text's file would cost it more
// than the index saves on a small test.
std::set<std::string> namesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec))
    names.insert(it->path().filename().string());
  return names;
}

}  // namespace

std::vector<VoiceLength> measureVoiceLengths(const std::filesystem::path& appDir, const std::filesystem::path& folder) {
  std::vector<VoiceLength> out;
  for (const std::string& text : spokenTexts(appDir)) {
    const auto file = findVoiceFile(folder, text);
    if (!file) continue;
    const auto before = stamp(*file);
    Voice voice = makeVoice(folder, text);
    // A file that fails, or changes while read, is left to the plain path and its fault line.
    if (!before || !voice.fault.empty() || voice.pcm.samples.empty() || stamp(*file) != before) continue;
    out.push_back({text, file->filename().string(), before->first, before->second, voice.pcm.lengthMs()});
  }
  return out;
}

void writeVoiceLengths(const std::filesystem::path& index, const std::filesystem::path& folder,
                       const std::vector<VoiceLength>& lengths) {
  nlohmann::json voices = nlohmann::json::array();
  for (const auto& v : lengths)
    voices.push_back({{"text", v.text}, {"file", v.file}, {"bytes", v.bytes}, {"modified", v.modified}, {"ms", v.ms}});
  // Written whole under another name first: a test process never reads half an index.
  const std::filesystem::path partial = index.string() + ".partial";
  std::ofstream(partial) << nlohmann::json{{"folder", folder.string()}, {"voices", voices}}.dump(1) << '\n';
  std::filesystem::rename(partial, index);
}

int rememberVoiceLengths(const std::filesystem::path& index) {
  std::ifstream in(index);
  if (!in) return 0;
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (!doc.is_object() || !doc.contains("folder") || !doc.contains("voices")) return 0;
  int told = 0;
  try {
    const std::filesystem::path folder = doc["folder"].get<std::string>();
    const std::set<std::string> names = namesIn(folder);
    for (const auto& v : doc["voices"]) {
      const std::string text = v["text"].get<std::string>();
      // The file the program would play now, as findVoiceFile() picks it: a
      // recording dropped in beside the measured one wins.
      std::optional<std::pair<uintmax_t, int64_t>> now;
      auto file = pickVoiceFileName(text, [&](const std::string& name) {
        return names.count(name) && (now = stamp(folder / name));
      });
      if (!file || *file != v["file"].get<std::string>()) continue;
      if (*now != std::pair{v["bytes"].get<uintmax_t>(), v["modified"].get<int64_t>()}) continue;
      SoundBank::rememberSpokenLength(folder, text, v["ms"].get<int>());
      ++told;
    }
  } catch (const nlohmann::json::exception&) {
    // What was told before the bad entry holds: each entry was checked against its file.
  }
  return told;
}

std::filesystem::path builtVoiceLengths() { return std::filesystem::path(PELMORA_BUILD_DIR) / "voice-lengths.json"; }

}  // namespace pelmora::test
