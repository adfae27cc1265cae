// Sound files read by libsndfile: WAV, FLAC, Ogg Vorbis, Opus, MP3 and the
// other formats it knows.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <variant>

#include "audio/pcm.h"

namespace pelmora {

// The samples of a file of the application folder `folder` (see openInFolder),
// at its own rate, mono or stereo (more channels are mixed down to mono), or
// what is wrong with it.
std::variant<Pcm, std::string> decodeSoundFile(const std::filesystem::path& folder, const std::filesystem::path& file);
// The same for a file's bytes held in memory.
std::variant<Pcm, std::string> decodeSoundBytes(const void* data, size_t size);

}  // namespace pelmora
