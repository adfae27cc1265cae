/*
 * Judges a board by testing pieces against slots, ending at the first overlap of unequal kinds.
 * matched_ and matchedPairs_ carry over from one verdict() to the next until resetJudgement() or
 * reset() clears them.
 */
#include "judge/kind_rule.h"

#include "judge/kind_num.h"

namespace pelmora {

KindRule::KindRule(ScreenLogic& owner, KindRuleSettings settings) : owner_(owner), settings_(std::move(settings)) {}

bool KindRule::verdict() {
  const BoardNames& names = settings_.names;
  bool mismatch = false;
  for (int i = 1; i <= names.pieces && !mismatch; ++i) {
    Clip& piece = owner_.need(names.piecePrefix + std::to_string(i));
    for (int n = 1; n <= names.slots; ++n) {
      Clip& slot = owner_.need(names.slotPrefix + std::to_string(n));
      if (!passes(settings_.judgeTest, piece, slot)) continue;
      if (kindNum(piece) != kindNum(slot)) {
        matched_ = false;
        if (settings_.pairTraces) owner_.log("cc");
        mismatch = true;
        break;
      }
      if (settings_.pairTraces) owner_.log("bb");
      matched_ = true;
      if (settings_.count) matchedPairs_.push_back(settings_.entry == PairEntry::Piece ? piece.name() : slot.name());
    }
  }
  // With a count of 3, two matched pairs give false and so do four; without a count, one pair is
  // enough.
  lastVerdict_ = matched_ && (!settings_.count || static_cast<int>(matchedPairs_.size()) == *settings_.count);
  return lastVerdict_;
}

// lastVerdict_ stays as it was; only reset() clears that too.
void KindRule::resetJudgement() {
  matched_ = false;
  matchedPairs_.clear();
}

void KindRule::reset() {
  matched_ = false;
  lastVerdict_ = false;
  matchedPairs_.clear();
}

}  // namespace pelmora
