#include "drag_games/rotation.h"

namespace pelmora {

void Rotation::arm(DisplayObject& item) {
  item.setDoubleClickEnabled(true);
  item.on(PointerKind::DoubleClick, bind(this, &Rotation::turn));
}

// The item the handler is registered on turns, whatever picture inside it was hit.
void Rotation::turn(const PointerEvent& e) { e.currentTarget->rotateBy(rotationStep_); }

}  // namespace pelmora
