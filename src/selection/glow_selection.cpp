#include "selection/glow_selection.h"

namespace pelmora {

void GlowSelection::creatFilter(DisplayObject& item) {
  gf = kSelectionGlow;
  item.setFilters({gf});
}

void GlowSelection::removFilter(DisplayObject& item) { item.setFilters({}); }

}  // namespace pelmora
