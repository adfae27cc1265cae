// What the selection games read of an item: its number and where its
// registration point lies.
#pragma once

#include <string>

#include "scene/display_object.h"
#include "scene/names.h"

namespace pelmora {

// The instance name after its first letter, read as a whole number; -1 where there is none.
inline int itemNumber(const DisplayObject& item) { return numberAfter(item.name(), 1).value_or(-1); }

inline std::string itemName(char prefix, int number) { return prefix + std::to_string(number); }

// The item's registration point in the coordinates of `space` (the layer a line is drawn on).
inline Point registrationIn(const DisplayObject& space, const DisplayObject& item) { return space.convert({0, 0}, item); }

}  // namespace pelmora
