/*
 * Keeps one image up to date with the stage. render() lists what is shown, finds the regions that
 * differ and has the compositor draw them, then stores the list and the stage's version as the
 * base for the next comparison. renderReference() goes through the tree alone and drops that base,
 * so the next render() draws the whole image.
 */
#include "rendering/renderer.h"

#include <cairo.h>

#include "rendering/render_cairo.h"
#include "scene/runtime.h"
#include "scene/stage.h"

namespace pelmora {

Renderer::Renderer(int width, int height, size_t rasterBytes)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      tree_(painter_, width, height),
      rasters_(rasterBytes),
      compositor_(painter_, tree_, rasters_, growing_) {}

Renderer::~Renderer() { cairo_surface_destroy(surface_); }

void Renderer::renderReference(const Stage& stage) {
  stage_ = nullptr;
  damage_.forget();
  cairo_t* cr = cairo_create(surface_);
  paintGround(cr, transparent_);
  for (const auto& child : stage.drawnChildren()) tree_.draw(cr, *child, Matrix{}, image());
  cairo_destroy(cr);
  cairo_surface_flush(surface_);
  logImageFaults(stage);
}

bool Renderer::render(const Stage& stage, bool force) {
  const bool known = stage_ == &stage;
  if (!force && known && stage.version() == drawnAt_) {
    // drawnRegions() must not go on reporting the regions of an earlier drawing.
    drawn_.clear();
    return false;
  }
  list_.build(stage, painter_, image());
  std::vector<PixelRect> regions;
  if (known) damage_.compare(list_.items(), regions);
  // Without a base from this same stage there is nothing to compare with, so the whole image is
  // one region.
  if (!known || force) regions = {image()};
  else mergeRegions(regions, image());
  ++frame_;
  cairo_t* cr = cairo_create(surface_);
  compositor_.draw(cr, list_.items(), regions, image(), transparent_, frame_);
  cairo_destroy(cr);
  cairo_surface_flush(surface_);
  drawn_ = std::move(regions);

  // Has to come before list_.clear(), which empties the list read here.
  damage_.remember(list_.items());
  growing_.forgetUnused(frame_, damage_);
  list_.clear();
  stage_ = &stage;
  drawnAt_ = stage.version();
  if (frame_ % 64 == 0) painter_.forgetGone();
  rasters_.forgetStale(frame_);
  logImageFaults(stage);
  return true;
}

void Renderer::logImageFaults(const Stage& stage) {
  for (auto& line : painter_.takeImageFaults()) stage.runtime().log().fault(std::move(line));
}

bool Renderer::writePng(const std::string& file) const {
  return cairo_surface_write_to_png(surface_, file.c_str()) == CAIRO_STATUS_SUCCESS;
}

const unsigned char* Renderer::pixels() const { return cairo_image_surface_get_data(surface_); }
int Renderer::stride() const { return cairo_image_surface_get_stride(surface_); }

uint32_t Renderer::pixel(int x, int y) const {
  // Outside the image reads as 0, the same as a fully transparent pixel.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return *reinterpret_cast<const uint32_t*>(pixels() + y * stride() + x * 4);
}

}  // namespace pelmora
