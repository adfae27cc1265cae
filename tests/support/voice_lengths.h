// The lengths of the build's voices, measured once when the build makes
// them: every test process that loads screens would otherwise decode each
// voice it meets again. An entry holds only while its file is the one that
// was measured; any other text, or a file changed since, is made as usual.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace pelmora::test {

struct VoiceLength {
  std::string text;
  std::string file;        // the text's file in the voice folder, by name
  uintmax_t bytes = 0;     // its size and modification time when measured
  int64_t modified = 0;
  int ms = 0;              // the text's length as the program plays it
};

// Every text that the screen files under `appDir` speak and `folder` has a
// playable file for, at the length the sound bank gives it.
std::vector<VoiceLength> measureVoiceLengths(const std::filesystem::path& appDir, const std::filesystem::path& folder);

void writeVoiceLengths(const std::filesystem::path& index, const std::filesystem::path& folder,
                       const std::vector<VoiceLength>& lengths);

// Tells the sound banks of this process the lengths in `index` whose files
// are still as measured; the number told. A missing or unreadable index tells none.
int rememberVoiceLengths(const std::filesystem::path& index);

// The index the build writes beside its voice folder.
std::filesystem::path builtVoiceLengths();

}  // namespace pelmora::test
