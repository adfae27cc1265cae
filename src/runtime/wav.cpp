/*
 * Finds the playing time of a WAV file from its headers: it checks the RIFF and WAVE marks, walks
 * the chunks, takes the byte rate from the format chunk and divides the data length by it. A
 * failed read or an unaccepted format gives nullopt.
 */
#include "runtime/wav.h"

#include <cstdint>
#include <cstring>
#include <algorithm>
#include <fstream>
#include <limits>

namespace pelmora {

namespace {
uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
}  // namespace

std::optional<int> wavLengthMs(const std::filesystem::path& file) {
  std::error_code ec;
  const uintmax_t fileBytes = std::filesystem::file_size(file, ec);
  if (ec) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  unsigned char head[12];
  if (!in.read(reinterpret_cast<char*>(head), 12)) return std::nullopt;
  if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) return std::nullopt;
  uint32_t byteRate = 0;
  for (int chunks = 0; chunks < 64; ++chunks) {
    unsigned char ch[8];
    if (!in.read(reinterpret_cast<char*>(ch), 8)) return std::nullopt;
    uint32_t size = le32(ch + 4);
    if (std::memcmp(ch, "fmt ", 4) == 0) {
      unsigned char fmt[16];
      if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return std::nullopt;
      // PCM, float, or either behind the extensible header.
      if (le16(fmt) != 1 && le16(fmt) != 3 && le16(fmt) != 0xFFFE) return std::nullopt;
      byteRate = le32(fmt + 8);
      // Chunks are padded to an even length: a size of 18 skips 2 more bytes, a size of 17 skips 1
      // and the pad.
      in.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (std::memcmp(ch, "data", 4) == 0) {
      // The format chunk must come before the data; a rate of zero would also divide by zero
      // below.
      if (byteRate == 0) return std::nullopt;
      // A file written while streaming leaves the size unfilled (0xFFFFFFFF);
      // what counts is what the file holds.
      auto at = static_cast<uintmax_t>(in.tellg());
      uint64_t bytes = std::min<uint64_t>(size, at <= fileBytes ? fileBytes - at : 0);
      // At 176400 bytes a second, 88200 bytes give 500 ms.
      return static_cast<int>(std::min<uint64_t>(bytes * 1000 / byteRate, std::numeric_limits<int>::max()));
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
  return std::nullopt;
}

}  // namespace pelmora
