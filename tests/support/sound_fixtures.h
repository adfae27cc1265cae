// Small sound files of every format the decoder reads, written with
// libsndfile, and broken ones made from them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pelmora::test {

struct SoundFixture {
  const char* name;     // the file's name: "tone.flac"
  int format;           // libsndfile's major and minor format
  int rate;
  int channels;
  bool lossy;           // its decoded length may differ by an encoder's padding
};

// WAV (16-bit and float), FLAC, Ogg Vorbis, Opus, MP3, stereo and mono.
const std::vector<SoundFixture>& soundFixtures();
// Writes `ms` of a 440 Hz tone; false when libsndfile cannot write the format.
bool writeTone(const std::filesystem::path& file, const SoundFixture& f, int ms);

// A 16-bit mono PCM WAV of `dataBytes` bytes of silence whose data chunk
// claims `declaredData` bytes (0: as many as follow).
std::string wavBytes(int rate, size_t dataBytes, uint32_t declaredData = 0);

}  // namespace pelmora::test
