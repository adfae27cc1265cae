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
  void bf();
  void mubiaoF(const PointerEvent& e);
  void Choice_menu(const PointerEvent& e);
  void xiezaiF();
  void out(const PointerEvent& e);

  Sound bt;
  Sound mb;
  ChannelRef sc;
  TimerId t = 0;
  SlotRef ld;
  std::string url;
  int n = 0;
};

}  // namespace pelmora
