// Never two voices at once. A voice is a spoken sound of the lesson screens:
// a lesson's title and goal, an activity's intro and narration, a page's
// spoken words. Two sentences spoken over each other are lost on a child, so
// the narration silences every other voice before it speaks, and the title
// and the intros, which nobody asked for, keep quiet while one speaks. Tones,
// clicks, item sounds and background loops are not voices and may play beneath.
#pragma once

#include <string_view>

namespace pelmora {

class Runtime;

// Whether sounds of this symbol are spoken, by the names the screen files give them.
bool isVoice(std::string_view symbol);
// Whether a voice of the screens on show is speaking now. Every live screen
// is on show: the tree holds one lesson, and a covered screen shows where
// the one above it does not.
bool voiceSpeaking(Runtime& rt);
// Stops every voice of the screens on show.
void silenceVoices(Runtime& rt);

}  // namespace pelmora
