// Drawings that grow (strokes added as the pointer moves), each kept in a
// layer the image's size and drawn onto as they grow, by serial.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "rendering/render_display_list.h"

typedef struct _cairo_surface cairo_surface_t;

namespace pelmora {

class DamageTracker;
class ObjectPainter;

class GrowingLayers {
 public:
  GrowingLayers() = default;
  ~GrowingLayers();
  GrowingLayers(const GrowingLayers&) = delete;
  GrowingLayers& operator=(const GrowingLayers&) = delete;

  // The item's layer, brought up to its drawing now; null for a drawing
  // kept as rasters, or one that did not grow and has no layer yet.
  cairo_surface_t* layerFor(const DisplayItem& item, ObjectPainter& painter, const PixelRect& image, uint64_t frame);
  // A drawing not drawn this time (hidden, gone, cleared and not grown) lets go of its layer.
  void forgetUnused(uint64_t frame, const DamageTracker& drawn);

 private:
  struct Layer {
    Matrix m;
    uint64_t content = 0;
    cairo_surface_t* surface = nullptr;
    uint64_t used = 0;
  };
  std::unordered_map<uint64_t, Layer> layers_;
};

}  // namespace pelmora
