// Rasters of frames' pictures: what a frame draws, made into an image at the
// transform it is shown at (but for a whole-pixel shift), shared by every
// instance of its symbol and let go of with its screen, under a bound of
// memory; the least recently drawn go first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

#include "rendering/render_display_list.h"

typedef struct _cairo_surface cairo_surface_t;

namespace pelmora {

class ObjectPainter;

class RasterCache {
 public:
  struct Raster;

  explicit RasterCache(size_t limitBytes) : limit_(limitBytes) {}
  ~RasterCache();
  RasterCache(const RasterCache&) = delete;
  RasterCache& operator=(const RasterCache&) = delete;

  // The raster to draw an item's own drawing from, but its straight fills:
  // one kept, or one made now where the item stood still since the last
  // drawing or slides on; null where there is none. `frame` counts the drawings.
  const Raster* rasterFor(const DisplayItem& item, ObjectPainter& painter, uint64_t frame);
  // Lets go of the rasters of screens that went, and of those no drawing used for a while.
  void forgetStale(uint64_t frame);

  size_t count() const { return rasters_.size(); }
  size_t bytes() const { return bytes_; }

  struct Key {
    const void* what = nullptr;
    double a = 1, b = 0, c = 0, d = 1;
    double fx = 0, fy = 0;    // where within a pixel the object's origin falls
    // Where on the image, for a drawing that the image's edge cuts: it can
    // only be used again just there.
    bool cut = false;
    double ix = 0, iy = 0;
    size_t fills = 0;         // the rectangles left out, filled straight
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct Raster {
    Key key;
    std::weak_ptr<const void> owner;
    cairo_surface_t* surface = nullptr;
    int dx = 0, dy = 0;       // its top left from the whole-pixel part of the object's origin
    size_t bytes = 0;
    uint64_t used = 0;        // the drawing that last used it
  };

 private:
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  using Entry = std::list<Raster>::iterator;
  const Raster* find(const Key& key, const Drawing& d, uint64_t frame);
  Entry drop(Entry it);
  void trim(size_t room, uint64_t frame);

  size_t limit_;
  size_t bytes_ = 0;
  std::unordered_map<Key, Entry, KeyHash> index_;
  std::list<Raster> rasters_;   // most recently used first
};

}  // namespace pelmora
