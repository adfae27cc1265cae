#include "rendering/render_growing.h"

#include <cairo.h>

#include "rendering/render_damage.h"
#include "rendering/render_object.h"

namespace pelmora {

GrowingLayers::~GrowingLayers() {
  for (auto& [serial, l] : layers_) cairo_surface_destroy(l.surface);
}

cairo_surface_t* GrowingLayers::layerFor(const DisplayItem& item, ObjectPainter& painter, const PixelRect& image,
                                         uint64_t frame) {
  if (item.drawing.rasterKey) return nullptr;
  auto found = layers_.find(item.obj->serial());
  if (found != layers_.end()) {
    Layer& l = found->second;
    l.used = frame;
    if (sameMatrix(l.m, item.m) && l.content == item.content) return l.surface;
    // Strokes added go on top of those drawn: the layer is the image's
    // size, so that no stroke is cut where the plain path's is not.
    if (sameMatrix(l.m, item.m) && l.content < item.content && painter.drawAdded(l.surface, item.drawing, item.m, l.content)) {
      l.content = item.content;
      return l.surface;
    }
    cairo_surface_destroy(l.surface);
    layers_.erase(found);
  }
  // Only a drawing that grows is worth a layer of the image's size.
  if (!item.grew) return nullptr;
  cairo_surface_t* s = painter.layer(item.drawing, item.m, image, 0);
  layers_[item.obj->serial()] = Layer{item.m, item.content, s, frame};
  return s;
}

void GrowingLayers::forgetUnused(uint64_t frame, const DamageTracker& drawn) {
  std::erase_if(layers_, [&](auto& e) {
    if (e.second.used == frame || drawn.drew(e.first)) return false;
    cairo_surface_destroy(e.second.surface);
    return true;
  });
}

}  // namespace pelmora
