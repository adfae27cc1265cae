// The narrated scenes: the activity frame of a scene (intro after 1000 ms,
// narration, back) and what each lesson's scene adds to it, by lesson run
// in the table of scenes.cpp.
#pragma once

#include <span>
#include <string_view>

#include "scenes/background_loop.h"
#include "scenes/snowfall.h"
#include "shell/activity_frame.h"

namespace pelmora {

enum class SceneKind {
  Plain,
  LoopAfterIntro,          // the intro's end starts the loop; the narration plays over it
  LoopPausedByNarration,   // the narration pauses the loop, which goes on where it stood
  LoopStoppedByNarration,  // the narration stops the loop, which starts again from its beginning
  ClipButton,
  Riddle,
  Snowfall,
};

struct SceneRow {
  int run;
  SceneKind kind;
  std::string_view background;   // the loop's sound symbol, where there is one
};

// The ten scenes with logic of their own.
std::span<const SceneRow> ownScenes();
// The scenes without logic of their own, which use the plain scene of run 1.
std::span<const int> plainSceneReuses();

// A scene with a background loop; the row says how the narration treats it.
class LoopScene : public ActivityFrame {
 public:
  LoopScene(Screen& screen, int run, const SceneRow& row);

  void startIntro() override;
  void toggleNarration(const PointerEvent& e) override;
  // The end of the intro, of a pass of the background and (where the
  // narration pauses or stops the loop) of the narration.
  void restartLoop(int fromMs = 0);

 protected:
  void startItems() override;

 private:
  SceneKind kind_;
  std::string_view backgroundSymbol_;   // s_bj, or the loop of `sond`
  BackgroundLoop loop_;
  int pausedAtMs_ = 0;   // where the narration last paused the loop, in whole milliseconds
};

// A button that shows what the clip `mc` holds on its frame 2.
class ClipButtonScene : public ActivityFrame {
 public:
  ClipButtonScene(Screen& screen, int run) : ActivityFrame(screen, run, ScreenKind::Scene) {}
  void showClip(const PointerEvent& e);
  void toggleNarration(const PointerEvent& e) override;

 protected:
  void startBoard() override;
};

// A button that starts, pauses and plays on the riddle clip `mc`.
class RiddleScene : public ActivityFrame {
 public:
  RiddleScene(Screen& screen, int run) : ActivityFrame(screen, run, ScreenKind::Scene) {}
  void toggleRiddle(const PointerEvent& e);

 protected:
  void startBoard() override;

 private:
  bool riddleStill_ = true;   // mc is taken to stand still
};

// Snow falling over everything the scene shows, its buttons included.
class SnowScene : public ActivityFrame {
 public:
  SnowScene(Screen& screen, int run) : ActivityFrame(screen, run, ScreenKind::Scene), snow_(*this) {}
  const Snowfall& snow() const { return snow_; }

 protected:
  void startBoard() override { snow_.start(root()); }

 private:
  Snowfall snow_;
};

}  // namespace pelmora
