#include "scenes/scenes.h"

#include <array>

namespace pelmora {

namespace {

constexpr std::array<SceneRow, 10> kOwnScenes = {{
    {1, SceneKind::Plain, ""},
    {2, SceneKind::LoopAfterIntro, "s_bj"},
    {5, SceneKind::Snowfall, ""},
    {6, SceneKind::LoopPausedByNarration, "s_bj"},
    {12, SceneKind::ClipButton, ""},
    {14, SceneKind::Plain, ""},
    {15, SceneKind::Riddle, ""},
    {19, SceneKind::Plain, ""},
    {20, SceneKind::LoopStoppedByNarration, "sond"},
    {23, SceneKind::LoopStoppedByNarration, "s_bj"},
}};

// A loop, clip button, riddle or snowfall would ask these folders for
// sounds and pictures they do not hold; the plain scene needs only the frame.
constexpr std::array<int, 14> kPlainReuses = {3, 4, 7, 8, 9, 10, 11, 13, 16, 17, 18, 21, 22, 24};

}  // namespace

std::span<const SceneRow> ownScenes() { return kOwnScenes; }
std::span<const int> plainSceneReuses() { return kPlainReuses; }

// --- background loops ---------------------------------------------------------

namespace {

constexpr std::string_view kClipButton = "a1";
constexpr std::string_view kShownClip = "mc";

}  // namespace

LoopScene::LoopScene(Screen& screen, int run, const SceneRow& row)
    : ActivityFrame(screen, run, ScreenKind::Scene), kind_(row.kind), backgroundSymbol_(row.background) {}

void LoopScene::startItems() { loop_.make(sound(backgroundSymbol_)); }

void LoopScene::startIntro() {
  // An intro that is not played never ends: the loop then waits for the narration's end, if it has one.
  if (ChannelRef c = playIntro()) c->onComplete([this] { restartLoop(); });
}

void LoopScene::restartLoop(int fromMs) { loop_.restart(fromMs, [this] { restartLoop(); }); }

void LoopScene::toggleNarration(const PointerEvent& e) {
  switch (kind_) {
    case SceneKind::LoopStoppedByNarration:
      narrationSilencesLoop(*this, loop_, [this] { restartLoop(); });
      return;
    case SceneKind::LoopPausedByNarration: {
      Clip& button = need(kNarrationButton);
      if (button.currentFrame() == 1) {
        stopVoice();
        if (loop_.started()) {
          pausedAtMs_ = loop_.position();
          loop_.stop();
        }
        button.gotoAndStop(2);
        playNarration();
        // The narration's end resumes the loop where the narration paused it.
        if (voice()) voice()->onComplete([this] { restartLoop(pausedAtMs_); });
      } else {
        button.gotoAndStop(1);
        stopVoice();
        restartLoop(pausedAtMs_);
      }
      return;
    }
    default:
      // The loop plays on under the narration.
      ActivityFrame::toggleNarration(e);
      return;
  }
}

// --- clip button and riddle -----------------------------------------------------

void ClipButtonScene::startBoard() { need(kClipButton).on(PointerKind::Click, bind(this, &ClipButtonScene::showClip)); }

void ClipButtonScene::showClip(const PointerEvent&) { need(kShownClip).gotoAndStop(2); }

void ClipButtonScene::toggleNarration(const PointerEvent& e) {
  if (need(kNarrationButton).currentFrame() == 1) need(kShownClip).gotoAndStop(1);
  ActivityFrame::toggleNarration(e);
}

void RiddleScene::startBoard() { need(kClipButton).on(PointerKind::Click, bind(this, &RiddleScene::toggleRiddle)); }

void RiddleScene::toggleRiddle(const PointerEvent&) {
  stopVoice();
  Clip& riddle = need(kShownClip);
  if (riddleStill_) {
    riddle.play();
    riddleStill_ = false;
  } else {
    riddle.stop();
    riddleStill_ = true;
  }
}

}  // namespace pelmora
