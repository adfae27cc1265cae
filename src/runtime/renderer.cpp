#include "runtime/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <cairo.h>

#include "runtime/runtime.h"
#include "runtime/stage.h"

namespace pelmora {

namespace {

constexpr double kMaxGlowBlur = 255;
constexpr int kMaxGlowQuality = 15;
// Antialiasing reaches into the pixel beside an edge; hinted text a little further.
constexpr int kEdgeMargin = 3;
// Damage that covers more of the image than this is drawn as one full redraw.
constexpr double kFullRedrawShare = 0.5;
constexpr size_t kMaxRegions = 64;
// Drawings after which a raster no drawing has used is let go: ten seconds of frames.
constexpr uint64_t kIdleDrawings = 250;

void setMatrix(cairo_t* cr, const Matrix& m) {
  cairo_matrix_t cm;
  cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
  cairo_set_matrix(cr, &cm);
}

bool sameMatrix(const Matrix& a, const Matrix& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

void clipTo(cairo_t* cr, const PixelRect& r) {
  cairo_identity_matrix(cr);
  cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  cairo_clip(cr);
}

// The pixels of the image a clipping rectangle lets through: those whose
// centres lie inside it, under a turn the box around it. Whole pixels, so
// that a clip applied twice cuts as once, whichever path draws.
PixelRect pixelClip(const Rect& area, const Matrix& m) {
  Rect r = m.apply(area);
  if (r.empty) return {};
  auto edge = [](double v) { return static_cast<int>(std::ceil(std::clamp(v, -1e7, 1e7) - 0.5)); };
  const int x0 = edge(r.x), y0 = edge(r.y), x1 = edge(r.right()), y1 = edge(r.bottom());
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

struct GlowSize {
  double blurX, blurY;
  int passes, rx, ry;
  // How far beyond the object's pixels the glow can reach.
  int reach() const { return std::max(rx, ry) * passes + 2; }
};

GlowSize glowSize(const Glow& g) {
  // Blur and quality are held to what a glow can usefully be, so that no
  // value can ask for a layer or a number of passes beyond any bound.
  GlowSize s;
  s.blurX = std::clamp(g.blurX, 0.0, kMaxGlowBlur);
  s.blurY = std::clamp(g.blurY, 0.0, kMaxGlowBlur);
  s.passes = std::clamp(g.quality, 1, kMaxGlowQuality);
  s.rx = static_cast<int>(s.blurX / 2);
  s.ry = static_cast<int>(s.blurY / 2);
  return s;
}

// A box blur of an alpha plane, `passes` times, radius r on each axis.
void blurAlpha(std::vector<float>& a, int w, int h, int rx, int ry, int passes) {
  std::vector<float> tmp(a.size());
  for (int pass = 0; pass < passes; ++pass) {
    if (rx > 0) {
      for (int y = 0; y < h; ++y) {
        float sum = 0;
        const float* row = &a[size_t(y) * w];
        float* out = &tmp[size_t(y) * w];
        for (int x = -rx; x <= rx; ++x) sum += (x >= 0 && x < w) ? row[x] : 0;
        for (int x = 0; x < w; ++x) {
          out[x] = sum / float(2 * rx + 1);
          int add = x + rx + 1, sub = x - rx;
          if (add < w) sum += row[add];
          if (sub >= 0) sum -= row[sub];
        }
      }
      a.swap(tmp);
    }
    if (ry > 0) {
      // Every column's running sum at once, walking rows, so that memory is read in order.
      std::vector<float> sum(size_t(w), 0.0f);
      for (int y = 0; y <= std::min(ry, h - 1); ++y)
        for (int x = 0; x < w; ++x) sum[x] += a[size_t(y) * w + x];
      for (int y = 0; y < h; ++y) {
        float* out = &tmp[size_t(y) * w];
        for (int x = 0; x < w; ++x) out[x] = sum[x] / float(2 * ry + 1);
        int add = y + ry + 1, sub = y - ry;
        if (add < h)
          for (int x = 0; x < w; ++x) sum[x] += a[size_t(add) * w + x];
        if (sub >= 0)
          for (int x = 0; x < w; ++x) sum[x] -= a[size_t(sub) * w + x];
      }
      a.swap(tmp);
    }
  }
}

bool shownChild(const DisplayObject& o) {
  for (const auto& c : o.drawnChildren())
    if (c->visible() && c->alpha() > 0) return true;
  return false;
}

// Every object is drawn with its origin on a quarter of a pixel. A moving
// picture then takes one of a few places within a pixel, each drawn once
// and kept, and every path draws alike; an eighth of a pixel is not seen.
Matrix placed(const Matrix& m) {
  Matrix p = m;
  auto snap = [](double v) { return std::abs(v) < 1e12 ? std::round(v * 4) / 4 : v; };
  p.tx = snap(m.tx);
  p.ty = snap(m.ty);
  return p;
}

bool sameOwner(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

PixelRect PixelRect::intersect(const PixelRect& o) const {
  int x0 = std::max(x, o.x), y0 = std::max(y, o.y), x1 = std::min(right(), o.right()), y1 = std::min(bottom(), o.bottom());
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect PixelRect::unite(const PixelRect& o) const {
  if (empty()) return o;
  if (o.empty()) return *this;
  int x0 = std::min(x, o.x), y0 = std::min(y, o.y), x1 = std::max(right(), o.right()), y1 = std::max(bottom(), o.bottom());
  return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect PixelRect::around(const Rect& r, int margin) {
  if (r.empty) return {};
  // Far beyond any image: held to a range where the arithmetic stays exact.
  auto clampd = [](double v) { return std::clamp(v, -1e7, 1e7); };
  int x0 = static_cast<int>(std::floor(clampd(r.x))) - margin, y0 = static_cast<int>(std::floor(clampd(r.y))) - margin;
  int x1 = static_cast<int>(std::ceil(clampd(r.right()))) + margin, y1 = static_cast<int>(std::ceil(clampd(r.bottom()))) + margin;
  return {x0, y0, x1 - x0, y1 - y0};
}

// What decides an object's pixels, kept from one drawing to the next.
struct Renderer::Drawn {
  Matrix m;                 // its coordinates to the stage's
  double alpha = 1;
  uint64_t content = 0, order = 0;
  PixelRect own;            // what its own drawing can touch, with the reach of glows around it
  PixelRect subtree;        // the same with every descendant's
  PixelRect clip;           // where it and its descendants show, if `clipped`
  bool clipped = false;
};

// One shown object, as this drawing will draw it.
struct Renderer::Item : Drawn {
  const DisplayObject* obj = nullptr;
  bool glow = false;
  bool group = false;       // drawn with its descendants through a layer of its own
  // Stood and showed alike in the last drawing (or moved by whole pixels):
  // what is new or changes from frame to frame is drawn from its vectors.
  bool steady = false;
  bool grew = false;        // its drawing grew since the last drawing, and it says where
  size_t end = 0;           // the index past its descendants
  bool mayCover = false;    // stands where an opaque picture of it would hide what lies beneath
  PixelRect box;            // the layer its own drawing is made in: its pixels on the image
  bool whole = false;       // its own drawing lies wholly on the image
  size_t fills = 0;         // the rectangles its drawing begins with, filled straight
};

// What an object was when last drawn.
struct Renderer::Record : Drawn {
  uint64_t serial = 0;
  std::vector<Glow> filters;
  bool seen = false;
};

// A frame's pictures, drawn at one transform but for a whole-pixel shift.
struct Renderer::RasterKey {
  const void* what = nullptr;
  double a = 1, b = 0, c = 0, d = 1;
  double fx = 0, fy = 0;    // where within a pixel the object's origin falls
  // Where on the image, for a drawing that the image's edge cuts: it can
  // only be used again just there.
  bool cut = false;
  double ix = 0, iy = 0;
  size_t fills = 0;         // the rectangles left out, filled straight
  friend bool operator==(const RasterKey&, const RasterKey&) = default;
};

size_t Renderer::RasterKeyHash::operator()(const RasterKey& k) const {
  size_t h = std::hash<const void*>()(k.what);
  for (double v : {k.a, k.b, k.c, k.d, k.fx, k.fy, k.ix, k.iy}) h = h * 1000003u ^ std::hash<double>()(v);
  h = h * 1000003u ^ k.fills;
  return h;
}

struct Renderer::Raster {
  RasterKey key;
  std::weak_ptr<const void> owner;
  cairo_surface_t* surface = nullptr;
  int dx = 0, dy = 0;       // its top left from the whole-pixel part of the object's origin
  size_t bytes = 0;
  uint64_t used = 0;        // the drawing that last used it
};

Renderer::Renderer(int width, int height, size_t rasterBytes)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      rasterLimit_(rasterBytes) {}

Renderer::~Renderer() {
  cairo_surface_destroy(surface_);
  for (auto& r : rasters_) cairo_surface_destroy(r.surface);
  for (auto& [serial, g] : growing_) cairo_surface_destroy(g.surface);
}

// ---- the reference path ----

void Renderer::renderReference(const Stage& stage) {
  stage_ = nullptr;
  records_.clear();
  recordOf_.clear();
  cairo_t* cr = cairo_create(surface_);
  paintGround(cr);
  for (const auto& child : stage.drawnChildren()) drawTree(cr, *child, Matrix{}, image());
  cairo_destroy(cr);
  cairo_surface_flush(surface_);
  logImageFaults(stage);
}

PixelRect Renderer::subtreeBox(const DisplayObject& o, const Matrix& m, const PixelRect& limits) {
  PixelRect box = ownBox(o, m, limits, 0);
  for (const auto& c : o.drawnChildren())
    if (c->visible() && c->alpha() > 0) box = box.unite(subtreeBox(*c, placed(m * c->localMatrix()), limits));
  return box;
}

void Renderer::drawTree(cairo_t* cr, const DisplayObject& o, const Matrix& parent, const PixelRect& limits) {
  if (!o.visible() || o.alpha() <= 0) return;
  const Matrix m = placed(parent * o.localMatrix());
  if (auto area = o.clipArea()) {
    const PixelRect clip = pixelClip(*area, m);
    if (clip.empty()) return;
    cairo_save(cr);
    clipTo(cr, clip);
    drawUnclipped(cr, o, m, limits);
    cairo_restore(cr);
    return;
  }
  drawUnclipped(cr, o, m, limits);
}

void Renderer::drawUnclipped(cairo_t* cr, const DisplayObject& o, const Matrix& m, const PixelRect& limits) {
  if (!o.filters().empty()) {
    drawGlow(cr, o, m);
    return;
  }
  auto children = o.drawnChildren();
  if (o.alpha() < 1 && shownChild(o)) {
    const PixelRect box = subtreeBox(o, m, limits);
    if (box.empty()) return;
    cairo_save(cr);
    clipTo(cr, box);
    cairo_push_group(cr);
    drawOwnPlain(cr, o, m, 1, limits);
    for (const auto& c : children) drawTree(cr, *c, m, limits);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, o.alpha());
    cairo_restore(cr);
    return;
  }
  drawOwnPlain(cr, o, m, std::min(o.alpha(), 1.0), limits);
  for (const auto& c : children) drawTree(cr, *c, m, limits);
}

PixelRect Renderer::ownBox(const DisplayObject& o, const Matrix& m, const PixelRect& limits, size_t fills) {
  return PixelRect::around(m.apply(localInk(o, fills)), kEdgeMargin).intersect(limits);
}

size_t Renderer::fillsOf(const DisplayObject& o, const Matrix& m, double alpha) {
  // Translucent, the rectangles are part of what the alpha is applied to.
  return alpha < 1 ? 0 : o.leadingFills(m);
}

void Renderer::drawFills(cairo_t* cr, const DisplayObject& o, const Matrix& m, size_t fills) {
  if (fills == 0) return;
  cairo_save(cr);
  setMatrix(cr, m);
  Painter painter(nullptr, images_, cr, fills);
  o.draw(painter);
  cairo_restore(cr);
}

bool Renderer::drawnStraight(const DisplayObject& o, const Matrix& m) {
  return o.drawsWholePixels() && m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == std::floor(m.tx) &&
         m.ty == std::floor(m.ty);
}

cairo_surface_t* Renderer::layer(const DisplayObject& o, const Matrix& m, const PixelRect& box, size_t fills) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.w, box.h);
  cairo_surface_set_device_offset(s, -box.x, -box.y);
  cairo_t* lc = cairo_create(s);
  setMatrix(lc, m);
  Painter painter(lc, images_, nullptr, fills);
  o.draw(painter);
  cairo_destroy(lc);
  cairo_surface_flush(s);
  cairo_surface_set_device_offset(s, 0, 0);
  return s;
}

void Renderer::composite(cairo_t* cr, cairo_surface_t* s, int x, int y, double alpha) {
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, s, x, y);
  if (alpha < 1) cairo_paint_with_alpha(cr, alpha); else cairo_paint(cr);
  cairo_restore(cr);
}

void Renderer::drawOwnPlain(cairo_t* cr, const DisplayObject& o, const Matrix& m, double alpha, const PixelRect& limits) {
  if (drawnStraight(o, m)) {
    cairo_save(cr);
    setMatrix(cr, m);
    Painter painter(cr, images_);
    if (alpha < 1) cairo_push_group(cr);
    o.draw(painter);
    if (alpha < 1) {
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
    return;
  }
  const size_t fills = fillsOf(o, m, alpha);
  drawParts(cr, o, m, alpha, fills, ownBox(o, m, limits, fills));
}

void Renderer::drawParts(cairo_t* cr, const DisplayObject& o, const Matrix& m, double alpha, size_t fills,
                         const PixelRect& box) {
  // The rectangles it begins with go straight on; the rest is drawn into a
  // layer of its own that ends where the image ends, then composited:
  // cairo's antialiasing of a shape depends on the edges of the surface it
  // is drawn on, so every path draws a shape on the same surface, whatever
  // region it redraws.
  drawFills(cr, o, m, fills);
  if (box.empty()) return;
  cairo_surface_t* s = layer(o, m, box, fills);
  composite(cr, s, box.x, box.y, alpha);
  cairo_surface_destroy(s);
}

void Renderer::drawGlow(cairo_t* cr, const DisplayObject& o, const Matrix& m) {
  // The object and its descendants are drawn into a layer; its blurred
  // alpha, coloured and strengthened, goes beneath it (outer) or inside it
  // (inner). Only the part that the object and its blur reach is made: the
  // rest would stay transparent, and working it costs tens of milliseconds.
  const Glow& g = o.filters().front();
  const GlowSize size = glowSize(g);
  const int pad = static_cast<int>(std::ceil(std::max(size.blurX, size.blurY))) + 2;
  // Off the image by less than the blur, a picture still glows onto it.
  const PixelRect limits{-pad, -pad, width_ + 2 * pad, height_ + 2 * pad};
  auto drawAll = [&](cairo_t* c) {
    drawOwnPlain(c, o, m, 1, limits);
    for (const auto& child : o.drawnChildren()) drawTree(c, *child, m, limits);
  };

  // Where the object draws, on the stage.
  cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* rc = cairo_create(recording);
  drawAll(rc);
  cairo_destroy(rc);
  double ix = 0, iy = 0, iw = 0, ih = 0;
  cairo_recording_surface_ink_extents(recording, &ix, &iy, &iw, &ih);
  cairo_surface_destroy(recording);
  if (iw <= 0 || ih <= 0) return;
  // The blur spreads the alpha by its radius on every pass; a little more
  // keeps each running sum starting from nothing but zeros. The layer
  // reaches a margin beyond the image, so that an object just off it glows onto it.
  const int mx = size.rx * size.passes + 2, my = size.ry * size.passes + 2;
  PixelRect area = PixelRect::around(Rect{ix, iy, iw, ih, false});
  area = PixelRect{area.x - mx, area.y - my, area.w + 2 * mx, area.h + 2 * my}.intersect(limits);
  if (area.empty()) return;
  const int w = area.w, h = area.h;

  cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_surface_set_device_offset(layer, -area.x, -area.y);
  cairo_t* lc = cairo_create(layer);
  drawAll(lc);
  cairo_destroy(lc);
  cairo_surface_flush(layer);
  cairo_surface_set_device_offset(layer, 0, 0);

  unsigned char* data = cairo_image_surface_get_data(layer);
  int stride = cairo_image_surface_get_stride(layer);
  std::vector<float> a(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) a[size_t(y) * w + x] = data[y * stride + x * 4 + 3] / 255.0f;
  std::vector<float> orig;
  if (g.inner) orig = a;
  blurAlpha(a, w, h, size.rx, size.ry, size.passes);

  cairo_surface_t* glow = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  unsigned char* gd = cairo_image_surface_get_data(glow);
  int gs = cairo_image_surface_get_stride(glow);
  // The premultiplied colour for each of the 256 alphas, once rather than per pixel.
  double r = ((g.rgb >> 16) & 0xff) / 255.0, gr = ((g.rgb >> 8) & 0xff) / 255.0, b = (g.rgb & 0xff) / 255.0;
  std::array<uint32_t, 256> premultiplied;
  for (uint32_t A = 0; A < 256; ++A)
    premultiplied[A] = (A << 24) | (uint32_t(std::lround(r * A)) << 16) | (uint32_t(std::lround(gr * A)) << 8) |
                       uint32_t(std::lround(b * A));
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(gd + y * gs);
    for (int x = 0; x < w; ++x) {
      float v = a[size_t(y) * w + x];
      if (g.inner) v = (1.0f - v) * orig[size_t(y) * w + x];
      double al = std::clamp(v * g.strength, 0.0, 1.0) * g.alpha;
      row[x] = premultiplied[static_cast<size_t>(std::clamp(std::lround(al * 255), 0L, 255L))];
    }
  }
  cairo_surface_mark_dirty(glow);

  cairo_save(cr);
  clipTo(cr, area);
  cairo_push_group(cr);
  if (g.inner) {
    if (!g.knockout) {
      cairo_set_source_surface(cr, layer, area.x, area.y);
      cairo_paint(cr);
    }
    cairo_set_source_surface(cr, glow, area.x, area.y);
    cairo_paint(cr);
  } else {
    cairo_set_source_surface(cr, glow, area.x, area.y);
    cairo_paint(cr);
    cairo_set_source_surface(cr, layer, area.x, area.y);
    if (g.knockout) cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_paint(cr);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, std::min(o.alpha(), 1.0));
  cairo_restore(cr);
  cairo_surface_destroy(glow);
  cairo_surface_destroy(layer);
}

// ---- what changed ----

void Renderer::collect(const DisplayObject& o, const Matrix& parent, int spread, bool inGroup, const PixelRect* clip) {
  if (!o.visible() || o.alpha() <= 0) return;
  const size_t index = items_.size();
  items_.emplace_back();
  const Rect ink = localInk(o, 0);
  {
    Item& it = items_.back();
    it.obj = &o;
    it.m = placed(parent * o.localMatrix());
    if (clip) it.clip = *clip, it.clipped = true;
    if (auto area = o.clipArea()) {
      const PixelRect own = pixelClip(*area, it.m);
      it.clip = it.clipped ? it.clip.intersect(own) : own;
      it.clipped = true;
    }
    it.alpha = std::min(o.alpha(), 1.0);
    it.glow = !o.filters().empty();
    it.group = it.glow || it.alpha < 1;
    it.content = o.contentVersion();
    it.order = o.orderVersion();
    if (it.glow) spread += glowSize(o.filters().front()).reach();
    it.own = PixelRect::around(it.m.apply(ink), kEdgeMargin + spread);
    if (it.clipped) it.own = it.own.intersect(it.clip);
    // Only such a picture can hide what lies under it; what it hides is asked when a region is drawn.
    it.mayCover = !inGroup && !it.group && it.m.b == 0 && it.m.c == 0;
  }
  const Matrix m = items_[index].m;
  const bool group = items_[index].group;
  const bool clipped = items_[index].clipped;
  const PixelRect inner = items_[index].clip;
  for (const auto& c : o.drawnChildren()) collect(*c, m, spread, inGroup || group, clipped ? &inner : nullptr);
  Item& it = items_[index];
  it.end = items_.size();
  it.subtree = it.own;
  for (size_t i = index + 1; i < it.end; i = items_[i].end) it.subtree = it.subtree.unite(items_[i].subtree);
  // Translucent over shown children, its own drawing goes into their group at full alpha.
  it.fills = fillsOf(o, it.m, it.alpha < 1 && it.end > index + 1 ? 1.0 : it.alpha);
  const PixelRect unclipped = PixelRect::around(it.m.apply(it.fills ? localInk(o, it.fills) : ink), kEdgeMargin);
  it.box = unclipped.intersect(image());
  it.whole = it.box == unclipped;
}

void Renderer::damage(std::vector<PixelRect>& out) {
  auto add = [&](const PixelRect& r) {
    if (!r.empty()) out.push_back(r);
  };
  for (auto& rec : records_) rec.seen = false;
  for (auto& it : items_) {
    auto found = recordOf_.find(it.obj->serial());
    if (found == recordOf_.end()) {
      add(it.own);
      continue;
    }
    Record& rec = records_[found->second];
    rec.seen = true;
    const bool moved = !sameMatrix(rec.m, it.m);
    // Moved by whole pixels, it can be drawn from one raster wherever it goes.
    const bool shifted = rec.m.a == it.m.a && rec.m.b == it.m.b && rec.m.c == it.m.c && rec.m.d == it.m.d &&
                         rec.m.tx - std::floor(rec.m.tx) == it.m.tx - std::floor(it.m.tx) &&
                         rec.m.ty - std::floor(rec.m.ty) == it.m.ty - std::floor(it.m.ty);
    it.steady = shifted && rec.content == it.content;
    if (rec.alpha != it.alpha || rec.filters != it.obj->filters() || rec.order != it.order ||
        rec.clipped != it.clipped || rec.clip != it.clip) {
      add(rec.subtree);
      add(it.subtree);
    } else if (moved) {
      add(rec.own);
      add(it.own);
    } else if (rec.content != it.content) {
      // Strokes added or paint stamped say where; anything else redraws all it covered and covers.
      if (auto part = it.obj->contentDamage(rec.content)) {
        it.grew = true;
        add(PixelRect::around(it.m.apply(*part), kEdgeMargin).intersect(it.own));
      } else {
        add(rec.own);
        add(it.own);
      }
    } else if (rec.own != it.own) {
      add(rec.own);
      add(it.own);
    }
  }
  for (const auto& rec : records_)
    if (!rec.seen) add(rec.own);
}

namespace {

// Joins regions that overlap or lie close, so that few are drawn and none
// twice; then, while too many are left, joins those a little further apart.
void mergeRegions(std::vector<PixelRect>& rs, const PixelRect& image) {
  for (auto& r : rs) r = r.intersect(image);
  std::erase_if(rs, [](const PixelRect& r) { return r.empty(); });
  for (int64_t slack = 32 * 32;; slack *= 4) {
    std::vector<PixelRect> out;
    for (PixelRect r : rs) {
      for (size_t i = 0; i < out.size();) {
        PixelRect u = out[i].unite(r);
        if (out[i].intersects(r) || u.area() <= out[i].area() + r.area() + slack) {
          r = u;
          out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
          i = 0;   // what it has grown into may now reach one passed over
        } else {
          ++i;
        }
      }
      out.push_back(r);
    }
    rs = std::move(out);
    if (rs.size() <= kMaxRegions) return;
  }
}

}  // namespace

bool Renderer::render(const Stage& stage, bool force) {
  const bool known = stage_ == &stage;
  if (!force && known && stage.version() == drawnAt_) {
    drawn_.clear();
    return false;
  }
  items_.clear();
  for (const auto& child : stage.drawnChildren()) collect(*child, Matrix{}, 0, false, nullptr);
  const PixelRect whole = image();
  std::vector<PixelRect> regions;
  if (known) damage(regions);
  if (!known || force) {
    regions = {whole};
  } else {
    mergeRegions(regions, whole);
    int64_t area = 0;
    for (const auto& r : regions) area += r.area();
    if (double(area) > kFullRedrawShare * double(whole.area())) regions = {whole};
  }
  ++frame_;
  cairo_t* cr = cairo_create(surface_);
  drawRegions(cr, regions);
  cairo_destroy(cr);
  cairo_surface_flush(surface_);
  drawn_ = std::move(regions);

  // Remember what was drawn, for the next drawing's comparison.
  records_.resize(items_.size());
  recordOf_.clear();
  recordOf_.reserve(items_.size());
  for (size_t i = 0; i < items_.size(); ++i) {
    const Item& it = items_[i];
    Record& rec = records_[i];
    static_cast<Drawn&>(rec) = it;
    rec.serial = it.obj->serial();
    rec.filters = it.obj->filters();
    recordOf_[rec.serial] = i;
  }
  // A drawing not drawn this time (hidden, gone, cleared and not grown) lets go of its layer.
  std::erase_if(growing_, [&](auto& e) {
    if (e.second.used == frame_ || recordOf_.count(e.first)) return false;
    cairo_surface_destroy(e.second.surface);
    return true;
  });
  items_.clear();
  stage_ = &stage;
  drawnAt_ = stage.version();
  forgetRasters();
  logImageFaults(stage);
  return true;
}

void Renderer::logImageFaults(const Stage& stage) {
  for (auto& line : images_.takeFaults()) stage.runtime().log().fault(std::move(line));
}

// ---- drawing ----

PixelRect Renderer::opaqueOf(const Item& it) const {
  auto area = it.obj->opaqueArea();
  if (!area) return {};
  Rect r = it.m.apply(*area);
  // Only pixels wholly inside: the edges are antialiased.
  int x0 = static_cast<int>(std::ceil(std::max(r.x, -1e7))), y0 = static_cast<int>(std::ceil(std::max(r.y, -1e7)));
  int x1 = static_cast<int>(std::floor(std::min(r.right(), 1e7))), y1 = static_cast<int>(std::floor(std::min(r.bottom(), 1e7)));
  if (x1 <= x0 || y1 <= y0) return {};
  PixelRect opaque{x0, y0, x1 - x0, y1 - y0};
  return it.clipped ? opaque.intersect(it.clip) : opaque;
}

void Renderer::paintGround(cairo_t* cr) const {
  cairo_save(cr);
  if (transparent_) {
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  } else {
    cairo_set_source_rgb(cr, 1, 1, 1);
  }
  cairo_paint(cr);
  cairo_restore(cr);
}

void Renderer::drawRegions(cairo_t* cr, const std::vector<PixelRect>& regions) {
  region_.rects = regions;
  region_.box = {};
  for (const auto& r : regions) region_.box = region_.box.unite(r);
  if (region_.box.empty()) return;
  cairo_save(cr);
  cairo_identity_matrix(cr);
  for (const auto& r : regions) cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  cairo_clip(cr);
  // What lies wholly under the topmost opaque picture that covers the region is never seen.
  size_t from = items_.size();
  for (size_t i = items_.size(); i-- > 0;)
    if (items_[i].mayCover && items_[i].own.contains(region_.box) && opaqueOf(items_[i]).contains(region_.box)) {
      from = i;
      break;
    }
  if (from == items_.size()) {
    from = 0;
    paintGround(cr);
  } else {
    // Opaque wherever it is drawn here: copied rather than blended.
    cover_ = from;
  }
  drawItems(cr, from, items_.size());
  cover_ = SIZE_MAX;
  cairo_restore(cr);
}

bool Renderer::Region::meets(const PixelRect& r) const {
  if (!box.intersects(r)) return false;
  for (const auto& x : rects)
    if (x.intersects(r)) return true;
  return false;
}

void Renderer::drawItems(cairo_t* cr, size_t from, size_t to) {
  for (size_t i = from; i < to;) {
    Item& it = items_[i];
    const size_t index = i;
    if (!region_.meets(it.subtree)) {
      i = it.end;
      continue;
    }
    if (it.clipped) {
      cairo_save(cr);
      clipTo(cr, it.clip);
    }
    if (it.glow) {
      drawGlow(cr, *it.obj, it.m);
      i = it.end;
    } else if (it.group && it.end > i + 1) {
      cairo_save(cr);
      clipTo(cr, it.subtree.intersect(region_.box));
      cairo_push_group(cr);
      drawOwn(cr, it, 1);
      drawItems(cr, i + 1, it.end);
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, it.alpha);
      cairo_restore(cr);
      i = it.end;
    } else {
      if (region_.meets(it.own)) drawOwn(cr, it, it.alpha);
      ++i;
    }
    if (items_[index].clipped) cairo_restore(cr);
  }
}

void Renderer::drawOwn(cairo_t* cr, Item& item, double alpha) {
  if (drawnStraight(*item.obj, item.m)) {
    drawOwnPlain(cr, *item.obj, item.m, alpha, image());
    return;
  }
  if (Raster* r = rasterFor(item)) {
    drawFills(cr, *item.obj, item.m, item.fills);
    const bool copy = !item.fills && cover_ < items_.size() && &item == &items_[cover_];
    if (copy) cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    composite(cr, r->surface, static_cast<int>(std::floor(item.m.tx)) + r->dx, static_cast<int>(std::floor(item.m.ty)) + r->dy,
              alpha);
    if (copy) cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    return;
  }
  if (!item.box.empty())
    if (cairo_surface_t* grown = growingLayerFor(item)) {
      composite(cr, grown, 0, 0, alpha);
      return;
    }
  drawParts(cr, *item.obj, item.m, alpha, item.fills, item.box);
}

// ---- rasters ----

cairo_surface_t* Renderer::growingLayerFor(const Item& item) {
  if (item.obj->rasterKey().key) return nullptr;
  auto found = growing_.find(item.obj->serial());
  if (found != growing_.end()) {
    Growing& g = found->second;
    g.used = frame_;
    if (sameMatrix(g.m, item.m) && g.content == item.content) return g.surface;
    if (sameMatrix(g.m, item.m) && g.content < item.content) {
      // Strokes added go on top of those drawn: the layer is the image's
      // size, so that no stroke is cut where the plain path's is not.
      cairo_t* lc = cairo_create(g.surface);
      setMatrix(lc, item.m);
      Painter painter(lc, images_);
      const bool added = item.obj->drawAdded(painter, g.content);
      cairo_destroy(lc);
      cairo_surface_flush(g.surface);
      if (added) {
        g.content = item.content;
        return g.surface;
      }
    }
    cairo_surface_destroy(g.surface);
    growing_.erase(found);
  }
  // Only a drawing that grows is worth a layer of the image's size.
  if (!item.grew) return nullptr;
  cairo_surface_t* s = layer(*item.obj, item.m, image(), 0);
  growing_[item.obj->serial()] = Growing{item.m, item.content, s, frame_};
  return s;
}

Renderer::Raster* Renderer::findRaster(const RasterKey& key, const std::weak_ptr<const void>& owner) {
  auto found = rasterIndex_.find(key);
  if (found == rasterIndex_.end()) return nullptr;
  if (sameOwner(found->second->owner, owner) && !found->second->owner.expired()) {
    rasters_.splice(rasters_.begin(), rasters_, found->second);
    found->second->used = frame_;
    return &*found->second;
  }
  dropRaster(found->second);
  return nullptr;
}

std::list<Renderer::Raster>::iterator Renderer::dropRaster(std::list<Raster>::iterator it) {
  rasterBytes_ -= it->bytes;
  cairo_surface_destroy(it->surface);
  rasterIndex_.erase(it->key);
  return rasters_.erase(it);
}

Renderer::Raster* Renderer::keepRaster(const RasterKey& key, const std::weak_ptr<const void>& owner, const DisplayObject& o,
                                       const Matrix& m, const PixelRect& box, int dx, int dy) {
  const size_t bytes = size_t(cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, box.w)) * size_t(box.h);
  if (bytes > rasterLimit_ / 4) return nullptr;
  trimRasters(bytes);
  if (rasterBytes_ + bytes > rasterLimit_) return nullptr;
  rasters_.push_front(Raster{key, owner, layer(o, m, box, key.fills), dx, dy, bytes, frame_});
  rasterIndex_[key] = rasters_.begin();
  rasterBytes_ += bytes;
  return &rasters_.front();
}

Rect Renderer::localInk(const DisplayObject& o, size_t fills) {
  DisplayObject::RasterKey what = o.rasterKey();
  if (!what.key) return o.ownBounds();
  const InkKey key{what.key, fills};
  auto found = inks_.find(key);
  if (found != inks_.end() && sameOwner(found->second.owner, what.owner) && !found->second.owner.expired())
    return found->second.local;
  // Measured from what cairo draws: a stroke's mitred corners and a text's
  // glyphs reach beyond the boxes that the pictures give.
  cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* rc = cairo_create(recording);
  Painter painter(rc, images_, nullptr, fills);
  o.draw(painter);
  cairo_destroy(rc);
  double x = 0, y = 0, w = 0, h = 0;
  cairo_recording_surface_ink_extents(recording, &x, &y, &w, &h);
  cairo_surface_destroy(recording);
  Rect local = w > 0 && h > 0 ? Rect{x, y, w, h, false} : Rect{};
  if (fills == 0) local.include(o.ownBounds());
  inks_[key] = Ink{what.owner, local};
  return local;
}

Renderer::Raster* Renderer::rasterFor(const Item& item) {
  DisplayObject::RasterKey what = item.obj->rasterKey();
  if (!what.key || item.box.empty()) return nullptr;
  const Matrix& m = item.m;
  const double ix = std::floor(m.tx), iy = std::floor(m.ty);
  // One that crosses the image's edge is drawn otherwise wherever the edge
  // cuts it: its raster serves at that one place only.
  RasterKey key{what.key, m.a, m.b, m.c, m.d, m.tx - ix, m.ty - iy, !item.whole, item.whole ? 0 : ix, item.whole ? 0 : iy,
                item.fills};
  if (Raster* r = findRaster(key, what.owner)) return r;
  if (!item.steady) return nullptr;
  if (std::abs(ix) > 1e7 || std::abs(iy) > 1e7) return nullptr;
  return keepRaster(key, what.owner, *item.obj, m, item.box, item.box.x - static_cast<int>(ix),
                    item.box.y - static_cast<int>(iy));
}

void Renderer::trimRasters(size_t room) {
  // The least recently drawn go first; none that this drawing has used.
  while (rasterBytes_ + room > rasterLimit_ && !rasters_.empty() && rasters_.back().used != frame_)
    dropRaster(std::prev(rasters_.end()));
}

void Renderer::forgetRasters() {
  if (frame_ % 64 == 0) std::erase_if(inks_, [](const auto& e) { return e.second.owner.expired(); });
  // A screen that went takes its rasters with it, and one that has not been
  // drawn for a while (a flake long melted) makes room.
  for (auto it = rasters_.begin(); it != rasters_.end();) {
    if (it->owner.expired() || it->used + kIdleDrawings < frame_) it = dropRaster(it);
    else ++it;
  }
}

// ---- the image ----

bool Renderer::writePng(const std::string& file) const {
  return cairo_surface_write_to_png(surface_, file.c_str()) == CAIRO_STATUS_SUCCESS;
}

const unsigned char* Renderer::pixels() const { return cairo_image_surface_get_data(surface_); }
int Renderer::stride() const { return cairo_image_surface_get_stride(surface_); }

uint32_t Renderer::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return *reinterpret_cast<const uint32_t*>(pixels() + y * stride() + x * 4);
}

}  // namespace pelmora
