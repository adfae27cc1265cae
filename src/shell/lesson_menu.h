// A lesson's menu: speaks the lesson's title, offers its goal, opens its
// four activities in its slot, and empties that slot on "xiezai".
#pragma once

#include <string>

#include "scene/screen.h"

namespace pelmora {

class LessonMenu : public ScreenLogic {
 public:
  using ScreenLogic::ScreenLogic;
  void start() override;
  void sayTitle();                          // a second after the start
  void sayGoal(const PointerEvent& e);
  void openActivity(const PointerEvent& e);
  void closeActivity();
  void leave(const PointerEvent& e);

 private:
  Sound title_;
  Sound goal_;
  ChannelRef voice_;
  SlotRef activity_;
};

}  // namespace pelmora
