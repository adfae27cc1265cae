/*
 * Measures a drawing by replaying it onto an unbounded cairo recording surface and keeps the
 * result per raster key and `fills`.
 */
#include "rendering/render_ink_extents.h"

#include <cairo.h>

#include "rendering/painter.h"

namespace pelmora {

Rect InkExtents::of(const DisplayObject& o, const Drawing& d, size_t fills) {
  if (!d.rasterKey) return o.ownBounds();
  const Key key{d.rasterKey, fills};
  auto found = measured_.find(key);
  // The key is a bare address, which another drawing may take once its owner is gone, so an entry
  // counts only while its owner lives and still owns this drawing's raster.
  if (found != measured_.end() && d.rasterOwnedBy(found->second.owner) && !found->second.owner.expired())
    return found->second.local;
  cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* rc = cairo_create(recording);
  Painter painter(rc, images_, nullptr, fills);
  painter.draw(d);
  cairo_destroy(rc);
  double x = 0, y = 0, w = 0, h = 0;
  cairo_recording_surface_ink_extents(recording, &x, &y, &w, &h);
  cairo_surface_destroy(recording);
  Rect local = w > 0 && h > 0 ? Rect{x, y, w, h, false} : Rect{};
  // The bounds cover the whole drawing, so they are joined only when no picture is left out.
  if (fills == 0) local.include(o.ownBounds());
  measured_[key] = Measured{d.rasterOwner, local};
  return local;
}

void InkExtents::forgetGone() {
  std::erase_if(measured_, [](const auto& e) { return e.second.owner.expired(); });
}

}  // namespace pelmora
