/*
 * Makes sound files for tests in two ways. writeTone has libsndfile encode a sine in the format,
 * rate and channel count of a fixture, while wavBytes puts a WAV together byte by byte, so that
 * its header can disagree with the data behind it.
 */
#include "support/sound_fixtures.h"

#include <sndfile.h>

#include <cmath>
#include <cstdint>

namespace pelmora::test {

const std::vector<SoundFixture>& soundFixtures() {
  // Built once on the first call, so the returned reference stays good for the rest of the run.
  static const std::vector<SoundFixture> all = {
      {"tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, false},
      {"float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 2, false},
      {"tone.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 48000, 2, false},
      {"tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2, true},
      {"tone.opus", SF_FORMAT_OGG | SF_FORMAT_OPUS, 48000, 1, true},
      {"tone.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 1, true},
  };
  return all;
}

bool writeTone(const std::filesystem::path& file, const SoundFixture& f, int ms) {
  std::filesystem::create_directories(file.parent_path());
  SF_INFO info{};
  info.samplerate = f.rate;
  info.channels = f.channels;
  info.format = f.format;
  SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!out) return false;
  // Whole frames only, any fraction is dropped: 100 ms at 22050 Hz is 2205 frames. The samples are
  // interleaved, with the same value in every channel of a frame.
  const sf_count_t frames = sf_count_t(f.rate) * ms / 1000;
  std::vector<float> samples(static_cast<size_t>(frames * f.channels));
  for (sf_count_t i = 0; i < frames; ++i)
    for (int c = 0; c < f.channels; ++c)
      samples[static_cast<size_t>(i * f.channels + c)] = 0.5f * std::sin(2 * M_PI * 440 * double(i) / f.rate);
  // The result is kept rather than returned at once, so that the file is closed after a short
  // write too.
  const bool ok = sf_writef_float(out, samples.data(), frames) == frames;
  return sf_close(out) == 0 && ok;
}

namespace {
// Lowest byte first, as RIFF wants it: 0x12345678 is written as 78 56 34 12.
void le32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void le16(std::string& s, uint16_t v) {
  s.push_back(static_cast<char>(v & 0xff));
  s.push_back(static_cast<char>(v >> 8));
}
}  // namespace

std::string wavBytes(int rate, size_t dataBytes, uint32_t declaredData) {
  std::string body = "WAVEfmt ";
  le32(body, 16);
  le16(body, 1);
  le16(body, 1);
  le32(body, static_cast<uint32_t>(rate));
  le32(body, static_cast<uint32_t>(rate * 2));
  le16(body, 2);
  le16(body, 16);
  body += "data";
  // Only this size can be false; a declared 0 stands for the true size.
  le32(body, declaredData ? declaredData : static_cast<uint32_t>(dataBytes));
  body += std::string(dataBytes, '\0');
  std::string file = "RIFF";
  // Counts what really follows, 36 bytes of header and the data, even when the data chunk claims
  // another size.
  le32(file, static_cast<uint32_t>(body.size()));
  return file + body;
}

}  // namespace pelmora::test
