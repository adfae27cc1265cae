/*
 * Turns a text into samples ready to play. The text is hashed to a file name, looked up in the
 * voice folder, decoded and trimmed; when any of that fails, speech synthesis takes over and the
 * reason is kept beside the samples. A separate walk over the application folder gathers the texts
 * that need a voice.
 */
#include "audio/voices.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "package/screen_file.h"

#include "audio/sound_file.h"
#include "audio/speech.h"

namespace pelmora {

std::string voiceKey(std::string_view text) {
  // FNV-1a: stable across builds and machines, which std::hash is not.
  uint64_t h = 0xcbf29ce484222325ull;
  // Bytes are taken as unsigned, so that UTF-8 text hashes alike whether or not plain char is
  // signed.
  for (unsigned char c : text) {
    h ^= c;
    h *= 0x100000001b3ull;
  }
  // Sixteen digits and the terminator; leading zeros are kept, so a key has a fixed length.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return hex;
}

std::optional<std::string> pickVoiceFileName(std::string_view text, const std::function<bool(const std::string&)>& isFile) {
  const std::string key = voiceKey(text);
  for (const char* ending : kVoiceEndings)
    if (std::string name = key + ending; isFile(name)) return name;
  return std::nullopt;
}

std::optional<std::filesystem::path> findVoiceFile(const std::filesystem::path& folder, std::string_view text) {
  // The error code keeps a missing or unreadable folder from throwing: the name then counts as no
  // file.
  auto name = pickVoiceFileName(text, [&](const std::string& n) {
    std::error_code ec;
    return std::filesystem::is_regular_file(folder / n, ec);
  });
  if (!name) return std::nullopt;
  return folder / *name;
}

void trimQuietEnds(Pcm& pcm) {
  // About -44 dBFS: below any speech, above the dither and hiss of a recording.
  constexpr int kQuiet = 200;
  const int ch = std::max(pcm.channels, 1);
  const int64_t frames = pcm.frames();
  auto loud = [&](int64_t f) {
    for (int c = 0; c < ch; ++c)
      if (std::abs(pcm.samples[size_t(f * ch + c)]) > kQuiet) return true;
    return false;
  };
  int64_t first = 0;
  while (first < frames && !loud(first)) ++first;
  // Covers empty samples too, and guarantees a loud frame, which is why the search from the end
  // needs no bound.
  if (first == frames) return;
  int64_t last = frames - 1;
  while (!loud(last)) --last;
  const int64_t from = std::max<int64_t>(first - int64_t(pcm.rate) * kVoiceLeadMs / 1000, 0);
  // `to` is one past the last frame kept. At 16 kHz with loud frames 1000 to 9000, the cut keeps
  // 920 up to 9481: 80 frames before and 480 after.
  const int64_t to = std::min<int64_t>(last + 1 + int64_t(pcm.rate) * kVoiceTailMs / 1000, frames);
  if (from == 0 && to == frames) return;
  // The tail goes first: cutting the front would shift the samples that `to` counts from the
  // start.
  pcm.samples.erase(pcm.samples.begin() + to * ch, pcm.samples.end());
  pcm.samples.erase(pcm.samples.begin(), pcm.samples.begin() + from * ch);
}

Voice makeVoice(const std::filesystem::path& folder, std::string_view text) {
  Voice v;
  if (!folder.empty()) {
    if (auto file = findVoiceFile(folder, text)) {
      auto decoded = decodeSoundFile(folder, *file);
      if (auto* pcm = std::get_if<Pcm>(&decoded)) {
        v.pcm = std::move(*pcm);
        trimQuietEnds(v.pcm);
        return v;
      }
      v.fault = "voice file " + file->string() + " cannot be played (" + std::get<std::string>(decoded) + ")";
    } else {
      v.fault = "no voice file " + voiceKey(text) + " in " + folder.string();
    }
  }
  v.pcm = speak(text);
  trimQuietEnds(v.pcm);
  return v;
}

std::vector<std::string> spokenTexts(const std::filesystem::path& appDir) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(appDir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->path().extension() == ".json" && it->is_regular_file(ec)) files.push_back(it->path());
  // Directory order is unspecified; sorting makes the result repeatable.
  std::sort(files.begin(), files.end());
  std::vector<std::string> texts;
  std::set<std::string> seen;
  for (const auto& f : files) {
    std::ifstream in(f);
    std::stringstream json;
    json << in.rdbuf();
    auto parsed = package::parse(json.str());
    auto* screen = std::get_if<package::ScreenFile>(&parsed);
    // A .json file that does not parse as a screen is passed over without a message.
    if (!screen) continue;
    for (const auto& [name, def] : screen->sounds)
      if (!def.say.empty() && seen.insert(def.say).second) texts.push_back(def.say);
  }
  return texts;
}

}  // namespace pelmora
