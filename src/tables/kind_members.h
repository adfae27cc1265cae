// The drag-and-match screens judged by the kind rule, one row each, which
// the screen-file generator draws its boards from. The pieces `a1`.. and
// slots `b1`.. and their kinds are the instances and symbols of each screen
// file; a row holds what the file cannot say.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "tables/hit_kinds.h"
#include "tables/judge_terms.h"

namespace pelmora {

struct KindMember {
  int run;
  std::string_view screen;
  HitTest dropTest;
  HitTest judgeTest;
  std::optional<int> count;    // matched count K; none for the lenient rule
  PairEntry entry;             // what the kind rule collects, where there is a count
  RearmPolicy policy;
  std::optional<double> snapScale;
  std::optional<double> restartScale;
  bool visibleSlots;
  bool pairTraces;
};

// The 41 members.
std::span<const KindMember> kindMembers();
// Screens without logic of their own that play as a member, with data chosen for their lesson.
std::span<const KindMember> kindReuses();
// The row of a screen among both, or null.
const KindMember* kindRowOf(int run, std::string_view screen);

}  // namespace pelmora
