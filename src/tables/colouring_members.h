// The colouring screens, one row each, which the screen-file generator
// draws its boards from. The cells are the numbered instances of each
// screen file; a row holds what the file cannot say.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "tables/judge_terms.h"

namespace pelmora {

enum class ColourFrame {
  PenNumber,          // pen `a3` (or the colour number 3) gives frame 3
  PenNumberPlusOne,   // pen `a3` gives frame 4; `a0` gives frame 1, the uncoloured one
};

enum class CellTest {
  Labels,                       // every cell's current label is "dui"
  ColouredThenLabels,           // no cell on frame 1, then the labels
};

struct ColouringMember {
  int run;
  std::string_view screen;
  std::string_view cellPrefix;          // the cells are <prefix>1.., as many as the file placed
  ColourFrame frames;
  std::optional<RearmPolicy> policy;    // none: the judge button is shown and never armed
  CellTest test;
  bool missTrace;                       // "bb" in the debug log at the first cell that is not right
};

std::span<const ColouringMember> colouringMembers();
// Screens without logic of their own that play as a member.
std::span<const ColouringMember> colouringReuses();

}  // namespace pelmora
