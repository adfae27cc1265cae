// The home screen: shows a lesson picker in its slot, switches pickers
// with two tabs, ends the application with its exit button, and owns the
// click sound.
#pragma once

#include <string>

#include "scene/screen.h"
#include "shell/click_sound.h"

namespace pelmora {

class Home : public ScreenLogic, public ClickSound {
 public:
  using ScreenLogic::ScreenLogic;
  void start() override;
  void DJ() override;
  void aFun(const PointerEvent& e);
  void tuichu(const PointerEvent& e);

  Sound dj;
  ChannelRef sc;
  SlotRef ld;
  std::string url;
  int n = 0;
};

}  // namespace pelmora
