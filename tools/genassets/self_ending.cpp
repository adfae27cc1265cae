// Clips that end their own animation with a step at one of their frames.
// No logic makes them: each is placed where it shows and plays from the
// moment it comes on screen there.
#include <cmath>

#include "scene_art.h"
#include "scene_boards.h"
#include "screens.h"

namespace gen {

namespace {

constexpr int kWrongStepFrame = 82;

}  // namespace

void addReturningClip(ScreenBuilder& b, const std::string& name, int frames, const std::vector<Picture>& look) {
  const std::string part = name + "_part";
  art::still(b, part, look);
  std::vector<Frame> fs(static_cast<size_t>(frames), Frame{});
  fs.back().action = call(name);
  // Once round its home and back, with a little hop at the top.
  Placement p = place("", part, 0, 0);
  const int q = (frames - 1) / 4;
  p.keys = {key(1, 0, 0, 0.8, 0), key(1 + q, 160, -120, 0.8, 15), key(1 + 2 * q, 0, -220, 0.9, 0),
            key(1 + 3 * q, -160, -120, 0.8, -15), key(frames, 0, 0, 0.8, 0)};
  b.symbol(name, std::move(fs), {p});
}

void addWrongClip(ScreenBuilder& b) {
  if (!b.hasSymbol("wrong")) {
    // A small surprised face that pops up beside the animation, shakes and
    // fades; its own step takes it away on its frame 82, whatever the
    // animation around it does. No cross: a red cross is the close button.
    art::still(b, "wrong_face", {ellipse(0, 0, 60, 60, rgb(0xFFE082)), ellipse(-20, -14, 8, 11, palette::ink),
                                 ellipse(20, -14, 8, 11, palette::ink), ellipse(0, 24, 12, 10, palette::ink)});
    std::vector<Frame> fs(kWrongStepFrame, Frame{});
    fs.back().action = call("wrong");
    Placement face = place("", "wrong_face", 0, 0);
    face.keys = {key(1, 0, 0, 0.1, 0), key(10, 0, 0, 1.2, 0), key(16, 0, 0, 1, 0), key(26, 0, 0, 1, -14),
                  key(36, 0, 0, 1, 14), key(46, 0, 0, 1, -14), key(56, 0, 0, 1, 0), key(70, 0, 0, 1, 0),
                  key(kWrongStepFrame, 0, 0, 0.9, 0, 0)};
    b.symbol("wrong", std::move(fs), {face});
  }
  // On the top-level clip from its first frame; the placement ends where the
  // clip takes itself away, so the timeline never brings it back.
  // Up and to the right of the middle, where a picture in the middle leaves room.
  Placement& p = b.put("wrong", "wrong", kStageW / 2.0 + 340, kStageH / 2.0 - 260);
  p.from = 1;
  p.to = kWrongStepFrame;
}

}  // namespace gen
