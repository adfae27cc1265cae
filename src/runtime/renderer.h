// Draws the display tree into a cairo image the size of the stage. The
// window shows this image scaled; the headless run writes it to PNG files.
//
// render() draws only what changed since its last drawing: it remembers
// where each object stood and what it showed, collects the regions that
// differ, and draws the tree again inside them alone. What a clip's frame
// draws is kept as a raster at the transform it is shown at, shared by the
// instances of its symbol; parts of the stage under an opaque picture are
// not drawn at all. renderReference() is the plain full redraw that every
// faster path must match pixel for pixel.
#pragma once

#include <cstdint>
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/painter.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace pelmora {

class DisplayObject;
class Stage;

// A rectangle of whole pixels.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  int right() const { return x + w; }
  int bottom() const { return y + h; }
  int64_t area() const { return empty() ? 0 : int64_t(w) * h; }
  bool contains(const PixelRect& o) const {
    return !o.empty() && o.x >= x && o.y >= y && o.right() <= right() && o.bottom() <= bottom();
  }
  bool intersects(const PixelRect& o) const {
    return !empty() && !o.empty() && o.x < right() && x < o.right() && o.y < bottom() && y < o.bottom();
  }
  PixelRect intersect(const PixelRect& o) const;
  PixelRect unite(const PixelRect& o) const;
  // The whole pixels that a rectangle touches, grown by `margin` on every side.
  static PixelRect around(const Rect& r, int margin = 0);
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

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
  RasterStats rasterStats() const { return {rasters_.size(), rasterBytes_}; }


 private:
  struct Drawn;
  struct Item;
  struct Record;
  struct Raster;
  struct RasterKey;
  struct RasterKeyHash {
    size_t operator()(const RasterKey& k) const;
  };

  // The tree as it will be drawn: one item per shown object, in drawing order.
  void collect(const DisplayObject& o, const Matrix& parent, int spread, bool inGroup, const PixelRect* clip);
  void damage(std::vector<PixelRect>& out);
  void drawRegions(cairo_t* cr, const std::vector<PixelRect>& regions);
  void paintGround(cairo_t* cr) const;
  PixelRect opaqueOf(const Item& it) const;
  void drawItems(cairo_t* cr, size_t from, size_t to);
  void drawOwn(cairo_t* cr, Item& item, double alpha);
  Raster* rasterFor(const Item& item);
  cairo_surface_t* growingLayerFor(const Item& item);
  Raster* findRaster(const RasterKey& key, const std::weak_ptr<const void>& owner);
  std::list<Raster>::iterator dropRaster(std::list<Raster>::iterator it);
  Raster* keepRaster(const RasterKey& key, const std::weak_ptr<const void>& owner, const DisplayObject& o, const Matrix& m,
                     const PixelRect& box, int dx, int dy);
  // What an object's own drawing covers, in its own coordinates.
  // What an object's own drawing covers, in its own coordinates; without
  // the first `fills` pictures when those are filled straight.
  Rect localInk(const DisplayObject& o, size_t fills);
  void forgetRasters();
  void trimRasters(size_t room);

  // The reference path: the tree, recursively, from its vectors.
  void drawTree(cairo_t* cr, const DisplayObject& o, const Matrix& parent, const PixelRect& limits);
  void drawUnclipped(cairo_t* cr, const DisplayObject& o, const Matrix& m, const PixelRect& limits);
  void drawOwnPlain(cairo_t* cr, const DisplayObject& o, const Matrix& m, double alpha, const PixelRect& limits);
  void drawParts(cairo_t* cr, const DisplayObject& o, const Matrix& m, double alpha, size_t fills, const PixelRect& box);
  size_t fillsOf(const DisplayObject& o, const Matrix& m, double alpha);
  void drawFills(cairo_t* cr, const DisplayObject& o, const Matrix& m, size_t fills);
  void drawGlow(cairo_t* cr, const DisplayObject& o, const Matrix& m);
  PixelRect ownBox(const DisplayObject& o, const Matrix& m, const PixelRect& limits, size_t fills);
  PixelRect subtreeBox(const DisplayObject& o, const Matrix& m, const PixelRect& limits);
  // Whether the object's drawing falls on whole pixels as it stands, and can go straight onto any surface.
  static bool drawnStraight(const DisplayObject& o, const Matrix& m);
  cairo_surface_t* layer(const DisplayObject& o, const Matrix& m, const PixelRect& box, size_t fills);
  static void composite(cairo_t* cr, cairo_surface_t* s, int x, int y, double alpha);
  PixelRect image() const { return {0, 0, width_, height_}; }
  // Pictures that could not be shown go to the stage's debug log, once each.
  void logImageFaults(const Stage& stage);

  int width_;
  int height_;
  cairo_surface_t* surface_;
  ImageFiles images_;

  bool transparent_ = false;
  const Stage* stage_ = nullptr;   // the stage last drawn by render()
  uint64_t drawnAt_ = 0;
  uint64_t frame_ = 0;             // renders so far, to tell rasters' ages
  std::vector<Item> items_;
  std::vector<Record> records_;    // what the last render() drew, by item
  std::unordered_map<uint64_t, size_t> recordOf_;   // serial -> index into records_
  std::vector<PixelRect> drawn_;
  // What is being drawn again now.
  struct Region {
    std::vector<PixelRect> rects;
    PixelRect box;
    bool meets(const PixelRect& r) const;
  } region_;
  size_t cover_ = SIZE_MAX;        // the item whose opaque picture covers it all

  size_t rasterLimit_;
  size_t rasterBytes_ = 0;
  std::unordered_map<RasterKey, std::list<Raster>::iterator, RasterKeyHash> rasterIndex_;
  std::list<Raster> rasters_;      // most recently used first
  struct Ink {
    std::weak_ptr<const void> owner;
    Rect local;
  };
  struct InkKey {
    const void* what;
    size_t fills;
    friend bool operator==(const InkKey&, const InkKey&) = default;
  };
  struct InkKeyHash {
    size_t operator()(const InkKey& k) const { return std::hash<const void*>()(k.what) * 31 + k.fills; }
  };
  std::unordered_map<InkKey, Ink, InkKeyHash> inks_;
  // Drawings that grow (strokes added as the pointer moves), each kept in
  // a layer the image's size and drawn onto as they grow; by serial.
  struct Growing {
    Matrix m;
    uint64_t content = 0;
    cairo_surface_t* surface = nullptr;
    uint64_t used = 0;
  };
  std::unordered_map<uint64_t, Growing> growing_;
};

}  // namespace pelmora
