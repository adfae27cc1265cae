// A lesson picker: its lesson buttons open a lesson's menu in its slot.
#pragma once

#include <string>

#include "scene/screen.h"

namespace pelmora {

class Picker : public ScreenLogic {
 public:
  // The lessons first..last, on buttons a<first>..a<last>.
  Picker(Screen& screen, int first, int last) : ScreenLogic(screen), first_(first), last_(last) {}
  void start() override;
  void openLesson(const PointerEvent& e);

 private:
  SlotRef menu_;
  int first_;
  int last_;
};

}  // namespace pelmora
