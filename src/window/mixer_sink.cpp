#include "window/mixer_sink.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>

namespace pelmora {

MixerSink::~MixerSink() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [id, p] : playing_) Mix_FreeChunk(p.chunk);
  Mix_CloseAudio();
}

bool MixerSink::open(int rate, int channels) {
  if (Mix_OpenAudio(rate, AUDIO_S16SYS, channels, 1024) != 0) {
    std::cerr << "pelmora: no sound (" << Mix_GetError() << ")\n";
    return false;
  }
  // The device may run at another rate or with other channels than asked.
  if (Mix_QuerySpec(&format_.rate, &format_.format, &format_.channels) == 0 || format_.frameBytes() <= 0) {
    std::cerr << "pelmora: no sound (" << Mix_GetError() << ")\n";
    Mix_CloseAudio();
    return false;
  }
  Mix_AllocateChannels(allocated_ = 32);
  open_ = true;
  return true;
}

std::vector<uint8_t> MixerSink::convert(const Pcm& pcm) {
  std::vector<uint8_t> out;
  if (pcm.samples.empty() || pcm.rate <= 0) return out;
  std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> stream(
      SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(pcm.channels), pcm.rate, format_.format,
                         static_cast<Uint8>(format_.channels), format_.rate),
      SDL_FreeAudioStream);
  if (!stream) return out;
  // The resampler keeps back a tail that flushing does not hand over: feed it
  // 50 ms of silence after the sound, and keep as many frames as the sound lasts.
  const std::vector<int16_t> tail(static_cast<size_t>(pcm.rate / 20 * pcm.channels), 0);
  if (SDL_AudioStreamPut(stream.get(), pcm.samples.data(), static_cast<int>(pcm.samples.size() * sizeof(int16_t))) != 0 ||
      SDL_AudioStreamPut(stream.get(), tail.data(), static_cast<int>(tail.size() * sizeof(int16_t))) != 0 ||
      SDL_AudioStreamFlush(stream.get()) != 0)
    return out;
  const size_t frameBytes = static_cast<size_t>(format_.frameBytes());
  const size_t wanted = static_cast<size_t>(pcm.frames() * format_.rate / pcm.rate) * frameBytes;
  out.resize(wanted);
  size_t filled = 0;
  while (filled < wanted) {
    const int got = SDL_AudioStreamGet(stream.get(), out.data() + filled, static_cast<int>(wanted - filled));
    if (got <= 0) break;
    filled += static_cast<size_t>(got);
  }
  // Whole frames only, so that every offset lands on a frame.
  out.resize(filled - filled % frameBytes);
  return out;
}

void MixerSink::start(uint64_t channel, const package::SoundDef& sound, const PreparedRef& samples, int fromMs) {
  if (!open_ || !samples) return;
  const std::vector<uint8_t>& bytes = samples->bytes();
  const size_t offset = static_cast<size_t>(int64_t(fromMs) * format_.rate / 1000) * format_.frameBytes();
  if (offset >= bytes.size()) return;
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(const_cast<Uint8*>(bytes.data() + offset), static_cast<Uint32>(bytes.size() - offset));
  if (!chunk) return;
  const int mix = freeChannel();
  Mix_Volume(mix, static_cast<int>(std::lround(sound.volume * MIX_MAX_VOLUME)));
  if (Mix_PlayChannel(mix, chunk, 0) < 0) {
    Mix_FreeChunk(chunk);
    return;
  }
  playing_[channel] = {mix, chunk, samples};
}

void MixerSink::stop(uint64_t channel) {
  auto it = playing_.find(channel);
  if (it == playing_.end()) return;
  Mix_HaltChannel(it->second.mix);
  Mix_FreeChunk(it->second.chunk);
  playing_.erase(it);
}

int MixerSink::freeChannel() {
  // A mixer channel that has played out is still ours until the runtime ends its channel.
  auto held = [&](int mix) {
    for (const auto& [id, p] : playing_)
      if (p.mix == mix) return true;
    return false;
  };
  for (int i = 0; i < allocated_; ++i)
    if (!Mix_Playing(i) && !held(i)) return i;
  // Any number of sounds may overlap: grow rather than cut one off.
  Mix_AllocateChannels(allocated_ *= 2);
  return allocated_ / 2;
}

}  // namespace pelmora
