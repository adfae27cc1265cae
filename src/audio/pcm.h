// Samples of one sound as decoded, spoken or synthesized: 16-bit, interleaved.
#pragma once

#include <cstdint>
#include <vector>

namespace pelmora {

struct Pcm {
  int rate = 0;
  int channels = 1;
  std::vector<int16_t> samples;

  int64_t frames() const { return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0; }
  // Rounded down, so that a channel never outlasts its samples.
  int lengthMs() const { return rate > 0 ? static_cast<int>(frames() * 1000 / rate) : 0; }
};

}  // namespace pelmora
