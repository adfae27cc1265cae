// English text spoken by flite's "slt" voice, 16 kHz mono: the voice of a text
// that the voice folder has no file for.
#pragma once

#include <string_view>

#include "audio/pcm.h"

namespace pelmora {

// Empty samples when the text gives no speech. Safe from any one thread at a time
// and from several (calls queue on one lock).
Pcm speak(std::string_view text);

}  // namespace pelmora
