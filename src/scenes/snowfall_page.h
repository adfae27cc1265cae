// The first teaching page of lesson run 5: its frame, with snow falling
// between its pictures. The layer stands at stack position 10, so the page's
// upper pictures, its controls and the next slot lie above the flakes, and
// the snow goes on unseen beneath the second teaching page.
#pragma once

#include "scenes/snowfall.h"
#include "shell/activity_frame.h"

namespace pelmora {

class SnowfallPage : public ActivityFrame {
 public:
  static constexpr size_t kFlakeLayerPosition = 10;

  SnowfallPage(Screen& screen, int run) : ActivityFrame(screen, run, ScreenKind::FirstTeaching), snow(*this) {}
  Snowfall snow;

 protected:
  // After the next slot and `_next`, which the frame has made by now.
  void startBoard() override { snow.start(root(), kFlakeLayerPosition); }
};

}  // namespace pelmora
