#include "rendering/render_raster_cache.h"

#include <cmath>

#include <cairo.h>

#include "rendering/render_object.h"

namespace pelmora {

namespace {
// Drawings after which a raster no drawing has used is let go: ten seconds of frames.
constexpr uint64_t kIdleDrawings = 250;
}  // namespace

size_t RasterCache::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<const void*>()(k.what);
  for (double v : {k.a, k.b, k.c, k.d, k.fx, k.fy, k.ix, k.iy}) h = h * 1000003u ^ std::hash<double>()(v);
  h = h * 1000003u ^ k.fills;
  return h;
}

RasterCache::~RasterCache() {
  for (auto& r : rasters_) cairo_surface_destroy(r.surface);
}

const RasterCache::Raster* RasterCache::rasterFor(const DisplayItem& item, ObjectPainter& painter, uint64_t frame) {
  const Drawing& d = item.drawing;
  if (!d.rasterKey || item.box.empty()) return nullptr;
  const Matrix& m = item.m;
  const double ix = std::floor(m.tx), iy = std::floor(m.ty);
  // One that crosses the image's edge is drawn otherwise wherever the edge
  // cuts it: its raster serves at that one place only.
  const Key key{d.rasterKey, m.a, m.b, m.c, m.d, m.tx - ix, m.ty - iy, !item.whole, item.whole ? 0 : ix,
                item.whole ? 0 : iy, item.fills};
  if (const Raster* r = find(key, d, frame)) return r;
  // One that slides on is kept too, but not where the image's edge cuts it: its key holds where it is.
  if (!item.steady && !(item.sliding && item.whole)) return nullptr;
  if (std::abs(ix) > 1e7 || std::abs(iy) > 1e7) return nullptr;
  const PixelRect& box = item.box;
  const size_t bytes = size_t(cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, box.w)) * size_t(box.h);
  if (bytes > limit_ / 4) return nullptr;
  trim(bytes, frame);
  if (bytes_ + bytes > limit_) return nullptr;
  rasters_.push_front(Raster{key, d.rasterOwner, painter.layer(d, m, box, key.fills), box.x - static_cast<int>(ix),
                             box.y - static_cast<int>(iy), bytes, frame});
  index_[key] = rasters_.begin();
  bytes_ += bytes;
  return &rasters_.front();
}

const RasterCache::Raster* RasterCache::find(const Key& key, const Drawing& d, uint64_t frame) {
  auto found = index_.find(key);
  if (found == index_.end()) return nullptr;
  if (d.rasterOwnedBy(found->second->owner) && !found->second->owner.expired()) {
    rasters_.splice(rasters_.begin(), rasters_, found->second);
    found->second->used = frame;
    return &*found->second;
  }
  drop(found->second);
  return nullptr;
}

RasterCache::Entry RasterCache::drop(Entry it) {
  bytes_ -= it->bytes;
  cairo_surface_destroy(it->surface);
  index_.erase(it->key);
  return rasters_.erase(it);
}

void RasterCache::trim(size_t room, uint64_t frame) {
  // None that this drawing has used.
  while (bytes_ + room > limit_ && !rasters_.empty() && rasters_.back().used != frame) drop(std::prev(rasters_.end()));
}

void RasterCache::forgetStale(uint64_t frame) {
  // A screen that went takes its rasters with it, and one that has not been
  // drawn for a while (a flake long melted) makes room.
  for (auto it = rasters_.begin(); it != rasters_.end();) {
    if (it->owner.expired() || it->used + kIdleDrawings < frame) it = drop(it);
    else ++it;
  }
}

}  // namespace pelmora
