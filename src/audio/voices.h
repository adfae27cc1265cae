// The voice folder: one sound file for each text the screens speak, made
// at build time in a clearer voice than the program can run, named by the
// text's key. A text with no file there, or whose file cannot be read, is
// spoken by flite instead.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/pcm.h"

namespace pelmora {

// What names a text's file: 16 hex digits of a hash of its bytes.
std::string voiceKey(std::string_view text);

// The text's file in `folder`: KEY with the first of the endings a recording
// may have, the built voice (.ogg) last, so that a recording dropped in
// beside it wins.
std::optional<std::filesystem::path> findVoiceFile(const std::filesystem::path& folder, std::string_view text);
// The same choice among the names for which `isFile` holds, for a caller
// that has listed the folder already.
std::optional<std::string> pickVoiceFileName(std::string_view text, const std::function<bool(const std::string&)>& isFile);
inline constexpr const char* kVoiceEndings[] = {".wav", ".flac", ".opus", ".mp3", ".ogg"};
inline constexpr const char* kBuiltVoiceEnding = ".ogg";

// At most this much quiet is left before a voice, so that its first word
// follows the moment it is due, and after it, where a word's last sound fades.
inline constexpr int kVoiceLeadMs = 5;
inline constexpr int kVoiceTailMs = 30;
// Cuts the quiet at the ends down to those; all-quiet samples stay as they are.
void trimQuietEnds(Pcm& pcm);

struct Voice {
  Pcm pcm;             // empty when the text gives no speech at all
  std::string fault;   // why the voice folder's file was not used, or ""
};

// The text as the program plays it: its file from `folder`, else spoken.
// An empty folder means no voice folder: speech, and no fault. A folder
// without the text's file, or with one that cannot be read, gives a fault.
Voice makeVoice(const std::filesystem::path& folder, std::string_view text);

// Every distinct text that the screen files under `appDir` speak, each once,
// in the order of the files' paths and of the sounds' names within a file.
std::vector<std::string> spokenTexts(const std::filesystem::path& appDir);

}  // namespace pelmora
