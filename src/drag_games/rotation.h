// Double-click rotation: a double click turns an armed item by the
// screen's fixed step about its registration point, clockwise for a
// positive step. Used by the rotation games and by the drawer's copies.
#pragma once

#include "scene/screen.h"

namespace pelmora {

class Rotation {
 public:
  Rotation(ScreenLogic& owner, double rotationStep) : owner_(owner), rotationStep_(rotationStep) {}

  // Enables double clicks on the item and turns it on each; arming twice turns it once.
  void arm(DisplayObject& item);
  void turn(const PointerEvent& e);

  double rotationStep() const { return rotationStep_; }
  const Scope& scope() const { return owner_.scope(); }

 private:
  ScreenLogic& owner_;
  double rotationStep_;
};

}  // namespace pelmora
