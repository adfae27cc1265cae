#include "judge/judge_cycle.h"

#include <algorithm>

#include "scene/runtime.h"

namespace pelmora {

size_t feedbackIndex(bool right, double u) {
  // round(3u) with halves up is the number of the bounds 1/6, 1/2, 5/6 that u
  // reaches; comparing with them avoids the error of adding one half to u
  // just below a bound.
  if (right) return static_cast<size_t>((u >= 1.0 / 6) + (u >= 0.5) + (u >= 5.0 / 6));
  return u >= 0.5 ? 1 : 0;
}

std::string_view feedbackPick(bool right, double u) {
  return right ? kSuccessPaths[feedbackIndex(true, u)] : kFailurePaths[feedbackIndex(false, u)];
}

JudgeCycle::JudgeCycle(ScreenLogic& owner, RearmPolicy policy, std::string slotName)
    : owner_(owner), policy_(policy), slotName_(std::move(slotName)) {}

void JudgeCycle::start() {
  std::copy(kSuccessPaths.begin(), kSuccessPaths.end(), dui.begin());
  std::copy(kFailurePaths.begin(), kFailurePaths.end(), cuo.begin());
  arm();
}

void JudgeCycle::arm() {
  if (rule) owner_.need("jiangli").on(PointerKind::Click, bind(this, &JudgeCycle::panding));
}

void JudgeCycle::disarm() {
  if (Clip* button = owner_.find("jiangli")) button->off(PointerKind::Click, this, &JudgeCycle::panding);
}

bool JudgeCycle::armed() const {
  Clip* button = owner_.find("jiangli");
  return button && button->has(PointerKind::Click, HandlerKey::of(this, &JudgeCycle::panding));
}

void JudgeCycle::rearmOnRestart() {
  if (policy_ != RearmPolicy::AfterFeedback) arm();
}

void JudgeCycle::dropFeedback() {
  if (!ld) return;
  ld->offComplete(this, &JudgeCycle::com);
  owner_.rt().ticker().remove(owner_.root(), this, &JudgeCycle::enterF);
  owner_.root().removeChild(*ld);
  ld->unload();
  ld.reset();
  mc.reset();
}

void JudgeCycle::panding(const PointerEvent&) {
  // Only the newest feedback is ever on the screen, and only it is followed.
  dropFeedback();
  disarm();
  bool right = rule && rule();
  owner_.log(right ? "dui" : "cuo");
  if (afterVerdict) afterVerdict(right);
  if (right && onRight) onRight();
  size_t pick = feedbackIndex(right, owner_.rt().random());
  url = right ? dui[pick] : cuo[pick];
  // Feedback paths are the application folder's, whatever lesson judges.
  ld = owner_.rt().makeSlot(scope(), "");
  ld->setName(slotName_);
  ld->onComplete(bind(this, &JudgeCycle::com));
  ld->load(url);
  owner_.root().addChild(ld);
}

void JudgeCycle::com() {
  if (!ld) return;
  ld->offComplete(this, &JudgeCycle::com);
  if (Clip* shown = ld->content()) mc = std::static_pointer_cast<Clip>(shown->shared_from_this());
  owner_.rt().ticker().add(owner_.root(), bind(this, &JudgeCycle::enterF));
}

void JudgeCycle::enterF() {
  std::shared_ptr<Clip> clip = mc.lock();
  if (clip && clip->currentFrame() != clip->totalFrames()) return;
  dropFeedback();
  if (policy_ == RearmPolicy::RestartOnly) return;
  if (resetRule) resetRule();
  arm();
}

JudgeState JudgeCycle::state() const {
  if (ld) return mc.expired() ? JudgeState::Loading : JudgeState::Showing;
  return armed() ? JudgeState::Ready : JudgeState::Spent;
}

}  // namespace pelmora
