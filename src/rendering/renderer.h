// Draws the display tree into a cairo image the size of the stage. The
// window shows this image scaled; the headless run writes it to PNG files.
//
// render() draws only what changed since its last drawing: the display list
// says what is shown and where, the damage tracker where it differs from
// the last drawing, and the compositor draws the tree again inside those
// regions alone, through the raster cache and the growing layers, leaving
// out what an opaque picture hides. renderReference() is the plain full
// redraw (render_tree.h) that every faster path must match pixel for pixel.
#pragma once

#include <cstdint>
#include <cstddef>
#include <string>
#include <vector>

#include "rendering/render_compositor.h"
#include "rendering/render_damage.h"
#include "rendering/render_display_list.h"
#include "rendering/render_growing.h"
#include "rendering/render_object.h"
#include "rendering/render_pixels.h"
#include "rendering/render_raster_cache.h"
#include "rendering/render_tree.h"

typedef struct _cairo_surface cairo_surface_t;

namespace pelmora {

class Stage;

class Renderer {
 public:
  // Rasters of frames are kept up to this many bytes.
  static constexpr size_t kDefaultRasterBytes = size_t(48) << 20;

  Renderer(int width, int height, size_t rasterBytes = kDefaultRasterBytes);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws what changed on the stage since the last drawing, or all of it
  // when forced (through the rasters it keeps); returns whether it drew.
  bool render(const Stage& stage, bool force = false);
  // The plain full redraw: every picture drawn again from its vectors, no
  // raster kept or used, no region left out. Forgets what render() knew.
  void renderReference(const Stage& stage);
  // The regions of the image that the last render() drew.
  const std::vector<PixelRect>& drawnRegions() const { return drawn_; }

  // The stage's ground is white; a picture meant to go on anything (an
  // icon) is drawn on a transparent one instead.
  void setTransparentGround(bool on) { transparent_ = on; stage_ = nullptr; }

  bool writePng(const std::string& file) const;
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }
  const unsigned char* pixels() const;
  int stride() const;
  // Premultiplied ARGB at a pixel of the last drawing.
  uint32_t pixel(int x, int y) const;

  struct RasterStats {
    size_t rasters = 0;
    size_t bytes = 0;
  };
  RasterStats rasterStats() const { return {rasters_.count(), rasters_.bytes()}; }

 private:
  PixelRect image() const { return {0, 0, width_, height_}; }
  // Pictures that could not be shown go to the stage's debug log, once each.
  void logImageFaults(const Stage& stage);

  int width_;
  int height_;
  cairo_surface_t* surface_;
  bool transparent_ = false;
  const Stage* stage_ = nullptr;   // the stage last drawn by render()
  uint64_t drawnAt_ = 0;
  uint64_t frame_ = 0;             // renders so far, to tell rasters' ages
  std::vector<PixelRect> drawn_;

  ObjectPainter painter_;
  TreeDrawing tree_;
  RasterCache rasters_;
  GrowingLayers growing_;
  DisplayList list_;
  DamageTracker damage_;
  Compositor compositor_;
};

}  // namespace pelmora
