/*
 * Turns a click on an option into a state of the display clip, in one of three ways set by the
 * row. Where the row has a policy, the judge calls verdict(), which reads the display's current
 * frame and not a stored choice, so anything that moves the display to another frame can change
 * the result. With `slide` set, a right verdict also starts a ticker handler that moves the
 * display left until stopSlide() removes it.
 */
#include "selection/choose_one.h"

#include "scene/runtime.h"
#include "selection/items.h"

namespace pelmora {

namespace {

constexpr std::string_view kRightSound = "s_bj";

}  // namespace

ChooseOne::ChooseOne(Screen& screen, int run, ScreenKind kind, const ChooseOneMember& row)
    : JudgedFrame(screen, run, kind, row.policy.value_or(RearmPolicy::RestartOnly)), row_(row) {
  if (!row.policy) return;
  judge.rule = [this] { return verdict(); };
  // Started in the judge's own step, before the feedback has loaded.
  if (row.slide) judge.onRight = [this] { rt().ticker().add(root(), bind(this, &ChooseOne::slide)); };
}

void ChooseOne::startBoard() {
  for (int k = 1; k <= row_.options; ++k) need(itemName('a', k)).on(PointerKind::Click, bind(this, &ChooseOne::chooseOption));
  if (row_.choice == Choice::Answer) rightSound_ = sound(kRightSound);
  // Read before a slide can move the display, as the reset returns it to this place.
  if (row_.slide) displayHome_ = display().position();
}


void ChooseOne::chooseOption(const PointerEvent& e) {
  const int n = itemNumber(*e.currentTarget);
  switch (row_.choice) {
    case Choice::Latch:
      // Wrong options are ignored, so they do not undo a right one.
      if (n == row_.right) display().gotoAndStop(2);
      return;
    case Choice::Show:
      display().gotoAndStop(n + 1);
      // Also brings back the option chosen before: after 2 and then 3, option 2 is visible again
      // and 3 is hidden.
      for (int k = 1; k <= row_.options; ++k) need(itemName('a', k)).setVisible(k != n);
      return;
    case Choice::Answer:
      // Any option silences the voice, the narration included; its button keeps its frame.
      stopVoice();
      if (n != row_.right) return;
      setVoice(rightSound_.play());
      display().gotoAndStop(2);
      need(itemName('a', n)).gotoAndStop(2);
      return;
  }
}

bool ChooseOne::verdict() { return display().currentFrame() == rightFrame(); }

void ChooseOne::slide() { display().moveBy(-kSlideStep, 0); }

bool ChooseOne::sliding() const { return rt().ticker().has(root(), HandlerKey::of(this, &ChooseOne::slide)); }

void ChooseOne::stopSlide() { rt().ticker().remove(root(), this, &ChooseOne::slide); }

void ChooseOne::resetJudgedBoard() {
  switch (row_.choice) {
    case Choice::Latch: display().gotoAndStop(1); return;
    case Choice::Show:
      // Without this the ticker would carry the display away from its home again.
      stopSlide();
      display().setPosition(displayHome_);
      display().gotoAndStop(1);
      for (int k = 1; k <= row_.options; ++k) need(itemName('a', k)).setVisible(true);
      return;
    case Choice::Answer:
      stopVoice();
      display().gotoAndStop(1);
      // Only the right option's clip is ever sent to frame 2 here, so it alone needs putting back.
      need(itemName('a', row_.right)).gotoAndStop(1);
      return;
  }
}

}  // namespace pelmora
