/*
 * Tells voices from other sounds by symbol alone. The check and the silencing both apply isVoice
 * to the mixer's playing channels, so they agree on what counts as a voice.
 */
#include "shell/one_voice.h"

#include <algorithm>
#include <array>
#include <vector>

#include "scene/runtime.h"
#include "tables/screen_kinds.h"

namespace pelmora {

namespace {

constexpr std::string_view kTitle = "s_bt";
constexpr std::string_view kGoal = "s_mb";
constexpr std::array<std::string_view, 3> kWords = {"s_hw1", "s_hw2", "s_hw3"};
// The kinds whose intro and narration symbols count as voices; a symbol known only through a kind
// missing here would neither be silenced nor hold back the title.
constexpr std::array<ScreenKind, 8> kKinds = {ScreenKind::Scene, ScreenKind::FirstTeaching, ScreenKind::SecondTeaching,
                                              ScreenKind::Game1, ScreenKind::Game2,         ScreenKind::Game3,
                                              ScreenKind::Game4, ScreenKind::Fourth};

}  // namespace

bool isVoice(std::string_view symbol) {
  // A sound without a symbol is no voice, even if some kind's intro or narration symbol is empty
  // too.
  if (symbol.empty()) return false;
  if (symbol == kTitle || symbol == kGoal) return true;
  if (std::find(kWords.begin(), kWords.end(), symbol) != kWords.end()) return true;
  return std::any_of(kKinds.begin(), kKinds.end(),
                     [&](ScreenKind k) { return symbol == introSymbol(k) || symbol == narrationSymbol(k); });
}

bool voiceSpeaking(Runtime& rt) {
  const auto& playing = rt.mixer().playing();
  return std::any_of(playing.begin(), playing.end(), [](const ChannelRef& c) { return isVoice(c->symbol()); });
}

void silenceVoices(Runtime& rt) {
  // Stopping takes a channel out of the mixer's list: walk a copy.
  const std::vector<ChannelRef> playing = rt.mixer().playing();
  for (const ChannelRef& c : playing)
    if (isVoice(c->symbol())) c->stop();
}

}  // namespace pelmora
