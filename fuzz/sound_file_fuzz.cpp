// Feeds arbitrary bytes to the sound-file decoder. Whatever it is given, it
// must answer with samples it can stand behind or with a fault that says
// something, and never read or allocate past what the file holds.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <variant>

#include "audio/sound_file.h"
#include "package/screen_file.h"

using namespace pelmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto decoded = decodeSoundBytes(data, size);
  if (auto* fault = std::get_if<std::string>(&decoded)) {
    if (fault->empty()) {
      std::fprintf(stderr, "a fault without a message\n");
      std::abort();
    }
    return 0;
  }
  const Pcm& pcm = std::get<Pcm>(decoded);
  if (pcm.rate <= 0 || (pcm.channels != 1 && pcm.channels != 2) || pcm.samples.empty() ||
      pcm.samples.size() % static_cast<size_t>(pcm.channels) != 0 || pcm.lengthMs() > package::kMaxSoundMs) {
    std::fprintf(stderr, "samples out of bounds: %d Hz, %d channels, %zu samples\n", pcm.rate, pcm.channels,
                 pcm.samples.size());
    std::abort();
  }
  return 0;
}
