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
  void playClick() override;
  void switchPicker(const PointerEvent& e);   // a tab: its picker in the slot
  void quit(const PointerEvent& e);

 private:
  Sound click_;
  ChannelRef clickChannel_;
  SlotRef picker_;
  std::string pickerPath_;   // the picker shown last
};

}  // namespace pelmora
