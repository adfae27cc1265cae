// Draws a display list into the regions of the image that changed: clipped
// to them, from the topmost opaque picture that covers them all, each
// object from its raster, its growing layer or its vectors, translucent
// and glowing ones through layers of their own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "rendering/render_display_list.h"

typedef struct _cairo cairo_t;

namespace pelmora {

class GrowingLayers;
class ObjectPainter;
class RasterCache;
class TreeDrawing;

class Compositor {
 public:
  Compositor(ObjectPainter& painter, TreeDrawing& tree, RasterCache& rasters, GrowingLayers& growing)
      : painter_(painter), tree_(tree), rasters_(rasters), growing_(growing) {}

  void draw(cairo_t* cr, std::vector<DisplayItem>& items, const std::vector<PixelRect>& regions, const PixelRect& image,
            bool transparentGround, uint64_t frame);

 private:
  struct Region {
    std::vector<PixelRect> rects;
    PixelRect box;
    bool meets(const PixelRect& r) const;
  };
  void drawItems(cairo_t* cr, size_t from, size_t to);
  void drawOwn(cairo_t* cr, DisplayItem& item, double alpha);
  // The pixels an item's picture certainly covers with opaque paint.
  static PixelRect opaqueOf(const DisplayItem& it);

  ObjectPainter& painter_;
  TreeDrawing& tree_;
  RasterCache& rasters_;
  GrowingLayers& growing_;
  // What is being drawn now.
  std::vector<DisplayItem>* items_ = nullptr;
  Region region_;
  PixelRect image_;
  uint64_t frame_ = 0;
  size_t cover_ = SIZE_MAX;        // the item whose opaque picture covers it all
};

}  // namespace pelmora
