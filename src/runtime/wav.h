// Reading the length of a PCM WAV file without decoding it.
#pragma once

#include <filesystem>
#include <optional>

namespace pelmora {

std::optional<int> wavLengthMs(const std::filesystem::path& file);

}  // namespace pelmora
