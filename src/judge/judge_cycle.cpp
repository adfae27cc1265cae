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

void JudgeCycle::start() { arm(); }

void JudgeCycle::arm() {
  if (rule) owner_.need(kJudgeButton).on(PointerKind::Click, bind(this, &JudgeCycle::judge));
}

void JudgeCycle::disarm() {
  if (Clip* button = owner_.find(kJudgeButton)) button->off(PointerKind::Click, this, &JudgeCycle::judge);
}

bool JudgeCycle::armed() const {
  Clip* button = owner_.find(kJudgeButton);
  return button && button->has(PointerKind::Click, HandlerKey::of(this, &JudgeCycle::judge));
}

void JudgeCycle::rearmOnRestart() {
  if (policy_ != RearmPolicy::AfterFeedback) arm();
}

void JudgeCycle::dropFeedback() {
  if (!feedback_) return;
  feedback_->offComplete(this, &JudgeCycle::feedbackLoaded);
  owner_.rt().ticker().remove(owner_.root(), this, &JudgeCycle::watchFeedback);
  owner_.root().removeChild(*feedback_);
  feedback_->unload();
  feedback_.reset();
  watched_.reset();
}

void JudgeCycle::judge(const PointerEvent&) {
  // Only the newest feedback is ever on the screen, and only it is followed.
  dropFeedback();
  disarm();
  bool right = rule && rule();
  owner_.log(right ? "dui" : "cuo");
  if (afterVerdict) afterVerdict(right);
  if (right && onRight) onRight();
  const std::string path(feedbackPick(right, owner_.rt().random()));
  // Feedback paths are the application folder's, whatever lesson judges.
  feedback_ = owner_.rt().makeSlot(scope(), "");
  feedback_->setName(slotName_);
  feedback_->onComplete(bind(this, &JudgeCycle::feedbackLoaded));
  feedback_->load(path);
  owner_.root().addChild(feedback_);
}

void JudgeCycle::feedbackLoaded() {
  if (!feedback_) return;
  feedback_->offComplete(this, &JudgeCycle::feedbackLoaded);
  if (Clip* shown = feedback_->content()) watched_ = std::static_pointer_cast<Clip>(shown->shared_from_this());
  owner_.rt().ticker().add(owner_.root(), bind(this, &JudgeCycle::watchFeedback));
}

void JudgeCycle::watchFeedback() {
  std::shared_ptr<Clip> clip = watched_.lock();
  if (clip && clip->currentFrame() != clip->totalFrames()) return;
  dropFeedback();
  if (policy_ == RearmPolicy::RestartOnly) return;
  if (resetRule) resetRule();
  arm();
}

JudgeState JudgeCycle::state() const {
  if (feedback_) return watched_.expired() ? JudgeState::Loading : JudgeState::Showing;
  return armed() ? JudgeState::Ready : JudgeState::Spent;
}

}  // namespace pelmora
