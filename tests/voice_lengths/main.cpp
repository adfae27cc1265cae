// Measures the build's voices once for the test processes (see
// tests/support/voice_lengths.h).
//
//   pelmora_voice_lengths APPDIR INDEX
#include <cstdio>

#include "app/app.h"
#include "support/voice_lengths.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: pelmora_voice_lengths APPDIR INDEX\n");
    return 2;
  }
  const std::filesystem::path appDir = argv[1], folder = pelmora::voiceFolderFor(appDir);
  const auto lengths = folder.empty() ? std::vector<pelmora::test::VoiceLength>{}
                                      : pelmora::test::measureVoiceLengths(appDir, folder);
  pelmora::test::writeVoiceLengths(argv[2], folder, lengths);
  std::printf("%zu voice lengths in %s\n", lengths.size(), argv[2]);
  return 0;
}
