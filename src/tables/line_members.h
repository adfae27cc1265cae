// The line-matching screens, one row each, which the screen-file generator
// draws its boards from. The left items `a1`.. and the right items `b1`..
// are the instances of each screen file; a row holds what the file cannot say.
#pragma once

#include <span>
#include <string_view>

#include "tables/judge_terms.h"

namespace pelmora {

// Which side's item number says the pair list a pair goes into.
enum class PairKey { RightItem, LeftItem };
// How a joined item stops taking clicks.
enum class JoinedItem {
  LosesHandler,   // its click handler is removed
  ClickThrough,   // it lets clicks through to what lies beneath, its handler kept
};
enum class LineForm {
  Strict,        // every list holds a matching pair
  Lenient,       // at least one pair, and no joined pair mismatches
  PerLeftItem,   // every left item joined to the right item of its own number
};

struct LineMember {
  int run;
  std::string_view screen;
  PairKey keyed;
  JoinedItem joined;
  LineForm form;
  RearmPolicy policy;
  bool nextArms;   // next resets the board and arms the judge; false: it resets only
};

std::span<const LineMember> lineMembers();
const LineMember* lineRowOf(int run, std::string_view screen);

}  // namespace pelmora
