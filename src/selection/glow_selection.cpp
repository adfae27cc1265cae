/*
 * Makes the selection glow an item's only filter, or empties its filter list.
 */
#include "selection/glow_selection.h"

namespace pelmora {

void GlowSelection::addGlow(DisplayObject& item) {
  last_ = kSelectionGlow;
  item.setFilters({last_});
}

void GlowSelection::removeGlow(DisplayObject& item) { item.setFilters({}); }

}  // namespace pelmora
