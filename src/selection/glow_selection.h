// Glow selection: the item a child has picked, and not yet used, wears a
// red glow around its outline; taking the glow off sets the item's filters
// to none. Whether an item glows is a property of its picture alone.
#pragma once

#include "scene/display_object.h"

namespace pelmora {

// The glow of a picked item on the line-matching and choose-and-place screens.
inline constexpr Glow kSelectionGlow{0xFF0000, 1, 20, 20, 2, 1, false, false};

class GlowSelection {
 public:
  // Puts a new glow on the item, replacing whatever filters it had.
  void addGlow(DisplayObject& item);
  // Takes every filter off the item.
  void removeGlow(DisplayObject& item);

  const Glow& lastGlow() const { return last_; }

 private:
  Glow last_;
};

}  // namespace pelmora
