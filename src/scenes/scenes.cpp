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

LoopScene::LoopScene(Screen& screen, int run, const SceneRow& row)
    : ActivityFrame(screen, run, ScreenKind::Scene), kind_(row.kind), background_(row.background) {}

void LoopScene::startItems() {
  bj = sound(background_);
  loop.make(bj);
}

void LoopScene::bf() {
  // An intro that is not played never ends: the loop then waits for the narration's end, if it has one.
  if (ChannelRef c = playIntro()) c->onComplete([this] { over(); });
}

void LoopScene::over(int fromMs) { loop.restart(fromMs, [this] { over(); }); }

void LoopScene::yindaoF(const PointerEvent& e) {
  switch (kind_) {
    case SceneKind::LoopStoppedByNarration:
      narrationSilencesLoop(*this, loop, [this] { over(); });
      return;
    case SceneKind::LoopPausedByNarration: {
      Clip& button = need("yindao");
      if (button.currentFrame() == 1) {
        stopVoice();
        if (loop.sc2) {
          sondPosition = loop.position();
          loop.stop();
        }
        button.gotoAndStop(2);
        playNarration();
        // The narration's end resumes the loop where the narration paused it.
        if (sc) sc->onComplete([this] { over(sondPosition); });
      } else {
        button.gotoAndStop(1);
        stopVoice();
        over(sondPosition);
      }
      return;
    }
    default:
      // The loop plays on under the narration.
      ActivityFrame::yindaoF(e);
      return;
  }
}

// --- clip button and riddle -----------------------------------------------------

void ClipButtonScene::startBoard() { need("a1").on(PointerKind::Click, bind(this, &ClipButtonScene::bofang)); }

void ClipButtonScene::bofang(const PointerEvent&) { need("mc").gotoAndStop(2); }

void ClipButtonScene::yindaoF(const PointerEvent& e) {
  if (need("yindao").currentFrame() == 1) need("mc").gotoAndStop(1);
  ActivityFrame::yindaoF(e);
}

void RiddleScene::startBoard() { need("a1").on(PointerKind::Click, bind(this, &RiddleScene::miyu)); }

void RiddleScene::miyu(const PointerEvent&) {
  stopVoice();
  Clip& mc = need("mc");
  if (flag) {
    mc.play();
    flag = false;
  } else {
    mc.stop();
    flag = true;
  }
}

}  // namespace pelmora
