#include "judge/kind_rule.h"

#include "judge/kind_num.h"

namespace pelmora {

KindRule::KindRule(ScreenLogic& owner, KindRuleSettings settings) : owner_(owner), settings_(std::move(settings)) {}

bool KindRule::panduan() {
  const BoardNames& names = settings_.names;
  bool mismatch = false;
  for (int i = 1; i <= names.pieces && !mismatch; ++i) {
    Clip& piece = owner_.need(names.piecePrefix + std::to_string(i));
    for (int n = 1; n <= names.slots; ++n) {
      Clip& slot = owner_.need(names.slotPrefix + std::to_string(n));
      if (!passes(settings_.judgeTest, piece, slot)) continue;
      an = kindNum(piece);
      bn = kindNum(slot);
      if (an != bn) {
        f1 = false;
        if (settings_.pairTraces) owner_.log("cc");
        mismatch = true;
        break;
      }
      if (settings_.pairTraces) owner_.log("bb");
      f1 = true;
      if (settings_.count) rongqi.push_back(settings_.entry == PairEntry::Piece ? piece.name() : slot.name());
    }
  }
  flag = f1 && (!settings_.count || static_cast<int>(rongqi.size()) == *settings_.count);
  return flag;
}

void KindRule::resetJudgement() {
  f1 = false;
  rongqi.clear();
}

void KindRule::reset() {
  f1 = false;
  flag = false;
  rongqi.clear();
}

}  // namespace pelmora
