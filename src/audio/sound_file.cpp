/*
 * Decodes a whole sound into 16-bit samples, from a file on disk or from bytes in memory. Both
 * entry points open a libsndfile handle in their own way and pass it to decode(), which owns it
 * from then on, checks the header, reads block by block and mixes down. What backs the handle, a
 * descriptor or a Memory, stays in the caller's frame and so outlives it. Failures come back as
 * the string side of the variant.
 */
#include "audio/sound_file.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "package/folder_file.h"
#include "package/screen_file.h"

namespace pelmora {

namespace {

struct Closer {
  void operator()(SNDFILE* f) const { sf_close(f); }
};
using File = std::unique_ptr<SNDFILE, Closer>;

std::variant<Pcm, std::string> decode(SNDFILE* raw, const SF_INFO& info) {
  File f(raw);
  // With no handle to ask, libsndfile tells why the open failed through a null argument. The
  // Closer does not run on a null pointer.
  if (!f) return std::string(sf_strerror(nullptr));
  if (info.samplerate < 1000 || info.samplerate > 384000) return "a sample rate of " + std::to_string(info.samplerate) + " Hz";
  if (info.channels < 1 || info.channels > 64) return std::to_string(info.channels) + " channels";
  // Float files hold samples in -1..1; read as 16-bit they must be scaled, not cut.
  sf_command(f.get(), SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
  // The header's frame count is not trusted: a file may claim far more than it holds.
  const int64_t maxFrames = int64_t(package::kMaxSoundMs) * info.samplerate / 1000;
  const int ch = info.channels;
  std::vector<int16_t> read;
  std::vector<int16_t> block(size_t(4096) * ch);
  for (;;) {
    sf_count_t got = sf_readf_short(f.get(), block.data(), 4096);
    if (got <= 0) break;
    read.insert(read.end(), block.begin(), block.begin() + got * ch);
    // Checked after each block, so a file passes the limit by at most 4096 frames before it is
    // refused.
    if (static_cast<int64_t>(read.size() / ch) > maxFrames) return std::string("longer than ten minutes");
  }
  // A read of zero frames means the end or an error alike; only the handle's error state tells a
  // broken file from a finished one.
  if (sf_error(f.get()) != SF_ERR_NO_ERROR) return std::string(sf_strerror(f.get()));
  if (read.empty()) return std::string("no samples");
  Pcm pcm;
  pcm.rate = info.samplerate;
  if (ch <= 2) {
    pcm.channels = ch;
    pcm.samples = std::move(read);
  } else {
    const size_t frames = read.size() / ch;
    pcm.samples.resize(frames);
    for (size_t i = 0; i < frames; ++i) {
      // An int holds the sum even for 64 full-scale channels (64 * 32768 = 2097152). A frame of
      // -300, 0 and 600 becomes 100.
      int sum = 0;
      for (int c = 0; c < ch; ++c) sum += read[i * ch + c];
      pcm.samples[i] = static_cast<int16_t>(sum / ch);
    }
  }
  return pcm;
}

struct Memory {
  const unsigned char* data;
  sf_count_t size;
  sf_count_t at = 0;
};

sf_count_t memLength(void* user) { return static_cast<Memory*>(user)->size; }
sf_count_t memSeek(sf_count_t offset, int whence, void* user) {
  auto* m = static_cast<Memory*>(user);
  sf_count_t base = whence == SEEK_CUR ? m->at : whence == SEEK_END ? m->size : 0;
  sf_count_t to = base + offset;
  // Landing exactly on the size is allowed, as the end position. A target outside the data leaves
  // the position as it was.
  if (to < 0 || to > m->size) return -1;
  return m->at = to;
}
sf_count_t memRead(void* out, sf_count_t count, void* user) {
  auto* m = static_cast<Memory*>(user);
  // Gives only what is left: at 8 of 10 bytes, a request for 4 yields 2, and the next one 0.
  sf_count_t n = std::clamp<sf_count_t>(m->size - m->at, 0, std::max<sf_count_t>(count, 0));
  if (n > 0) std::memcpy(out, m->data + m->at, static_cast<size_t>(n));
  m->at += n;
  return n;
}
sf_count_t memWrite(const void*, sf_count_t, void*) { return 0; }
sf_count_t memTell(void* user) { return static_cast<Memory*>(user)->at; }

}  // namespace

std::variant<Pcm, std::string> decodeSoundFile(const std::filesystem::path& folder, const std::filesystem::path& file) {
  auto opened = openInFolder(folder, file);
  if (auto* why = std::get_if<std::string>(&opened)) return std::move(*why);
  const FolderFile& held = std::get<FolderFile>(opened);
  SF_INFO info{};
  // The descriptor stays ours, closed after the decoder let go of it.
  SNDFILE* f = sf_open_fd(held.fd(), SFM_READ, &info, SF_FALSE);
  return decode(f, info);
}

std::variant<Pcm, std::string> decodeSoundBytes(const void* data, size_t size) {
  Memory m{static_cast<const unsigned char*>(data), static_cast<sf_count_t>(size)};
  SF_VIRTUAL_IO io{memLength, memSeek, memRead, memWrite, memTell};
  SF_INFO info{};
  SNDFILE* f = sf_open_virtual(&io, SFM_READ, &info, &m);
  return decode(f, info);
}

}  // namespace pelmora
