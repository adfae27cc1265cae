// Plays the runtime's channels through SDL_mixer. The runtime keeps time;
// this only makes them heard, in the format that the device really opened
// with, and halts a mixer channel whenever the runtime ends or stops its channel.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "audio/channel.h"

namespace pelmora {

class MixerSink : public AudioSink {
 public:
  struct Format {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    int frameBytes() const { return SDL_AUDIO_BITSIZE(format) / 8 * channels; }
  };

  MixerSink() = default;
  ~MixerSink() override;
  MixerSink(const MixerSink&) = delete;
  MixerSink& operator=(const MixerSink&) = delete;

  // Opens the mixer (SDL's audio must be initialised), asking for `rate`
  // and `channels` but taking what the device gives; false, with a message
  // on standard error, when there is no sound.
  bool open(int rate = 48000, int channels = 2);
  const Format& format() const { return format_; }

  bool wantsSamples() const override { return open_; }
  std::vector<uint8_t> convert(const Pcm& pcm) override;
  void start(uint64_t channel, const package::SoundDef& sound, const PreparedRef& samples, int fromMs) override;
  void stop(uint64_t channel) override;

 private:
  int freeChannel();

  struct Playing {
    int mix;
    Mix_Chunk* chunk;      // over the samples' own bytes, which it does not own
    PreparedRef samples;   // kept while the mixer reads them
  };
  bool open_ = false;
  int allocated_ = 0;
  Format format_;
  std::map<uint64_t, Playing> playing_;
};

}  // namespace pelmora
