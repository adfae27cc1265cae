// The start-up screen: shows itself for 2000 ms, then opens the home screen above.
#pragma once

#include "scene/screen.h"

namespace pelmora {

class Startup : public ScreenLogic {
 public:
  using ScreenLogic::ScreenLogic;
  void start() override;
  void openHome();

 private:
  SlotRef home_;
};

}  // namespace pelmora
