#include "judge/kind_match.h"

namespace pelmora {

namespace {

DragSettings dragOf(const KindMember& m) {
  return {{m.pieces, m.slots}, m.dropTest, m.snapScale, m.restartScale, m.visibleSlots};
}

KindRuleSettings ruleOf(const KindMember& m) { return {{m.pieces, m.slots}, m.judgeTest, m.count, m.entry, m.pairTraces}; }

}  // namespace

KindMatch::KindMatch(Screen& screen, int run, ScreenKind kind, const KindMember& row)
    // On the first teaching page `ld` is the next slot, so the feedback goes into `ld2`.
    : JudgedFrame(screen, run, kind, row.policy, kind == ScreenKind::FirstTeaching ? "ld2" : "ld"),
      drag(*this, dragOf(row)),
      rule(*this, ruleOf(row)) {
  judge.rule = [this] { return rule.panduan(); };
  judge.resetRule = [this] { rule.resetJudgement(); };
}

void KindMatch::start() {
  if (kind() != ScreenKind::FirstTeaching) {
    ActivityFrame::start();
    return;
  }
  root().gotoAndStop(1);
  makeVoices();
  startIntroTimer();
  drag.start();
  rule.reset();
  judge.start();
  armNarrationAndBack();
  armRestart();
  // Added after the pieces and the slot, so the second teaching page covers them.
  makeNextSlot();
  armNext();
}

void KindMatch::startBoard() {
  drag.start();
  rule.reset();
}

void KindMatch::resetJudgedBoard() {
  rule.reset();
  drag.goHome();
}

}  // namespace pelmora
