// The judge cycle that every judged screen runs when the child presses
// `jiangli`: disarm the button, take the verdict from the screen's rule,
// show one feedback animation in a new slot on top of the screen, take the
// slot away when the animation stands on its last frame, and arm the
// button again as the screen's re-arm policy says.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "scene/screen.h"
#include "tables/judge_terms.h"
#include "tables/screen_kinds.h"

namespace pelmora {

enum class JudgeState {
  Ready,     // armed, no feedback
  Loading,   // a feedback is on top and still loading
  Showing,   // a feedback is on top and watched
  Spent,     // disarmed, no feedback: only restart helps
};

// The feedback pick for a draw u in [0, 1): element round(3u) of the
// success animations, round(u) of the failure animations, halves up.
size_t feedbackIndex(bool right, double u);
std::string_view feedbackPick(bool right, double u);

class JudgeCycle {
 public:
  // `slotName` names the feedback slot on the screen ("ld2" where `ld` is already the next slot).
  JudgeCycle(ScreenLogic& owner, RearmPolicy policy, std::string slotName = std::string(kFirstSlot));
  JudgeCycle(const JudgeCycle&) = delete;
  JudgeCycle& operator=(const JudgeCycle&) = delete;

  // The screen's rule: true is right. A screen without one never arms its button.
  std::function<bool()> rule;
  // Clears the rule's per-judgement state where the feedback's end arms the button again.
  std::function<void()> resetRule;
  // A screen's own step on a right verdict.
  std::function<void()> onRight;
  // A screen's own step once the verdict is in the log, right or wrong (a trace of what was judged).
  std::function<void(bool right)> afterVerdict;

  // The judge's share of the screen's start: the feedback paths, then the button armed.
  void start();
  void arm();
  void disarm();
  bool armed() const;
  // Restart's share: arms the button again where the policy says restart does.
  void rearmOnRestart();

  void judge(const PointerEvent& e);   // click on `jiangli`
  void feedbackLoaded();
  void watchFeedback();                // every frame while a feedback is watched

  JudgeState state() const;
  RearmPolicy policy() const { return policy_; }
  const Scope& scope() const { return owner_.scope(); }

  // The current feedback slot, if one is on the screen.
  const SlotRef& feedbackSlot() const { return feedback_; }
  // The animation being watched, once the feedback has loaded.
  std::shared_ptr<Clip> watchedFeedback() const { return watched_.lock(); }

 private:
  void dropFeedback();
  ScreenLogic& owner_;
  RearmPolicy policy_;
  std::string slotName_;
  SlotRef feedback_;
  std::weak_ptr<Clip> watched_;
};

}  // namespace pelmora
