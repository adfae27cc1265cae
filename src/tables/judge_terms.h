// The judge cycle's plain terms, which the screen-file generator shares:
// the re-arm policies, what a matched pair leaves in the kind rule's list, and the
// paths of the feedback animations.
#pragma once

#include <array>
#include <string_view>

namespace pelmora {

enum class RearmPolicy {
  AfterFeedback,             // the feedback's end arms the button again; restart leaves it alone
  AfterFeedbackAndRestart,   // both do
  RestartOnly,               // one judgement per restart
};

// What the kind rule collects for each matched pair.
enum class PairEntry { Piece, Slot };

inline constexpr std::array<std::string_view, 4> kSuccessPaths = {"Fenlo/dui1", "Fenlo/dui2", "Fenlo/dui3", "Fenlo/dui4"};
inline constexpr std::array<std::string_view, 2> kFailurePaths = {"Fenlo/cuo1", "Fenlo/cuo2"};

}  // namespace pelmora
