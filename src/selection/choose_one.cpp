#include "selection/choose_one.h"

#include "scene/runtime.h"
#include "selection/items.h"

namespace pelmora {

ChooseOne::ChooseOne(Screen& screen, int run, ScreenKind kind, const ChooseOneMember& row)
    : JudgedFrame(screen, run, kind, row.policy.value_or(RearmPolicy::RestartOnly)), row_(row) {
  if (!row.policy) return;
  judge.rule = [this] { return panduan(); };
  // Started in the judge's own step, before the feedback has loaded.
  if (row.slide) judge.onRight = [this] { rt().ticker().add(root(), bind(this, &ChooseOne::yidong)); };
}

void ChooseOne::startBoard() {
  for (int k = 1; k <= row_.options; ++k) need(itemName('a', k)).on(PointerKind::Click, bind(this, &ChooseOne::aFun));
  if (row_.choice == Choice::Answer) bj = sound("s_bj");
  if (row_.slide) p = display().position();
}

void ChooseOne::startJudge() {
  f1 = flag = false;
  judge.start();
}

void ChooseOne::aFun(const PointerEvent& e) {
  n = itemNumber(*e.currentTarget);
  switch (row_.choice) {
    case Choice::Latch:
      if (n == row_.right) display().gotoAndStop(2);
      return;
    case Choice::Show:
      display().gotoAndStop(n + 1);
      for (int k = 1; k <= row_.options; ++k) need(itemName('a', k)).setVisible(k != n);
      return;
    case Choice::Answer:
      // Any option silences the voice, the narration included; its button keeps its frame.
      stopVoice();
      if (n != row_.right) return;
      sc = bj.play();
      display().gotoAndStop(2);
      need(itemName('a', n)).gotoAndStop(2);
      return;
  }
}

bool ChooseOne::panduan() {
  f1 = display().currentFrame() == rightFrame();
  flag = f1;
  return flag;
}

void ChooseOne::yidong() { display().moveBy(-kSlideStep, 0); }

bool ChooseOne::sliding() const { return rt().ticker().has(root(), HandlerKey::of(this, &ChooseOne::yidong)); }

void ChooseOne::stopSlide() { rt().ticker().remove(root(), this, &ChooseOne::yidong); }

void ChooseOne::resetJudgedBoard() {
  switch (row_.choice) {
    case Choice::Latch: display().gotoAndStop(1); return;
    case Choice::Show:
      f1 = flag = false;
      stopSlide();
      display().setPosition(p);
      display().gotoAndStop(1);
      for (int k = 1; k <= row_.options; ++k) need(itemName('a', k)).setVisible(true);
      return;
    case Choice::Answer:
      stopVoice();
      display().gotoAndStop(1);
      need(itemName('a', row_.right)).gotoAndStop(1);
      return;
  }
}

}  // namespace pelmora
