#include "audio/speech.h"

#include <cstdlib>
#include <mutex>
#include <string>

extern "C" {
#include <flite/flite.h>
cst_voice* register_cmu_us_slt(const char* voxdir);
}

namespace pelmora {

namespace {

// A little slower than the voice's own pace: the listeners are four years old.
constexpr float kStretch = 1.1f;

cst_voice* voice() {
  static cst_voice* v = [] {
    flite_init();
    cst_voice* made = register_cmu_us_slt(nullptr);
    feat_set_float(made->features, "duration_stretch", kStretch);
    return made;
  }();
  return v;
}

}  // namespace

Pcm speak(std::string_view text) {
  static std::mutex lock;
  std::lock_guard<std::mutex> hold(lock);
  Pcm pcm;
  // The voice draws its breath noise from rand(): from the same seed a text
  // always gives the same samples, and so the same length once trimmed.
  std::srand(1);
  cst_wave* w = flite_text_to_wave(std::string(text).c_str(), voice());
  if (!w) return pcm;
  pcm.rate = w->sample_rate;
  pcm.channels = w->num_channels > 0 ? w->num_channels : 1;
  pcm.samples.assign(w->samples, w->samples + static_cast<size_t>(w->num_samples) * pcm.channels);
  delete_wave(w);
  return pcm;
}

}  // namespace pelmora
