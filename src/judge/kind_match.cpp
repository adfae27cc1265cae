#include "judge/kind_match.h"

#include "judge/kind_num.h"
#include "scene/names.h"

namespace pelmora {

namespace {

bool ofAKind(const DisplayObject& item) { return kindNum(item) > 0; }

// The pieces and slots are the instances a1.., b1.. of a kind symbol; the
// pictures that may follow them (a4..a7 on run 17's first teaching page) have none.
BoardNames namesOn(const Screen& screen) {
  return {countNumbered(screen.root(), "a", ofAKind), countNumbered(screen.root(), "b", ofAKind)};
}

DragSettings dragOf(const KindMember& m, const BoardNames& names) {
  return {names, m.dropTest, m.snapScale, m.restartScale, m.visibleSlots};
}

KindRuleSettings ruleOf(const KindMember& m, const BoardNames& names) { return {names, m.judgeTest, m.count, m.entry, m.pairTraces}; }

}  // namespace

KindMatch::KindMatch(Screen& screen, int run, ScreenKind kind, const KindMember& row)
    // On the first teaching page `ld` is the next slot, so the feedback goes into `ld2`.
    : JudgedFrame(screen, run, kind, row.policy, std::string(kind == ScreenKind::FirstTeaching ? kSecondSlot : kFirstSlot)),
      drag(*this, dragOf(row, namesOn(screen))),
      rule(*this, ruleOf(row, namesOn(screen))) {
  judge.rule = [this] { return rule.verdict(); };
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
  step([&] {
    drag.start();
    rule.reset();
    judge.start();
  });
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
