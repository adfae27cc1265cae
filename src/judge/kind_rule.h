// The kind rule: every piece and slot that meet under the judge
// test must have the same kind number, and at least one pair must meet;
// with a matched count K, exactly K such pairs are needed as well.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "judge/drag_snap.h"
#include "tables/judge_terms.h"

namespace pelmora {

struct KindRuleSettings {
  BoardNames names;
  HitTest judgeTest = HitTest::Box;
  std::optional<int> count;            // the matched count K
  PairEntry entry = PairEntry::Piece;
  bool pairTraces = false;             // "bb" for a matched pair, "cc" for the mismatch that ends the scan
};

class KindRule {
 public:
  KindRule(ScreenLogic& owner, KindRuleSettings settings);

  // The verdict, also kept as the last one.
  bool verdict();
  // The state one judgement builds: cleared at the feedback's end where that end arms the judge.
  void resetJudgement();
  // Restart's share of the rule.
  void reset();

  const KindRuleSettings& settings() const { return settings_; }

  // True after a matched pair, false after a mismatch.
  bool matched() const { return matched_; }
  bool lastVerdict() const { return lastVerdict_; }
  // One entry per matched pair, on screens with a count.
  const std::vector<std::string>& matchedPairs() const { return matchedPairs_; }

 private:
  ScreenLogic& owner_;
  KindRuleSettings settings_;
  bool matched_ = false;
  bool lastVerdict_ = false;
  std::vector<std::string> matchedPairs_;
};

}  // namespace pelmora
