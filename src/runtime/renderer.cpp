#include "runtime/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <cairo.h>

#include "runtime/bitmap.h"
#include "runtime/clip.h"
#include "runtime/ink.h"
#include "runtime/stage.h"

namespace pelmora {

namespace {

constexpr double kMaxGlowBlur = 255;
constexpr int kMaxGlowQuality = 15;

void setColour(cairo_t* cr, const package::Colour& c) {
  cairo_set_source_rgba(cr, ((c.rgb >> 16) & 0xff) / 255.0, ((c.rgb >> 8) & 0xff) / 255.0, (c.rgb & 0xff) / 255.0,
                        c.alpha);
}

void setMatrix(cairo_t* cr, const Matrix& m) {
  cairo_matrix_t cm;
  cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
  cairo_transform(cr, &cm);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  r = std::min({r, w / 2, h / 2});
  if (r <= 0) {
    cairo_rectangle(cr, x, y, w, h);
    return;
  }
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void fillAndStroke(cairo_t* cr, const package::Picture& p) {
  if (p.fill) {
    setColour(cr, *p.fill);
    if (p.stroke && p.lineWidth > 0) cairo_fill_preserve(cr); else cairo_fill(cr);
  }
  if (p.stroke && p.lineWidth > 0) {
    setColour(cr, *p.stroke);
    cairo_set_line_width(cr, p.lineWidth);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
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

}  // namespace

Renderer::Renderer(int width, int height)
    : width_(width), height_(height), surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Renderer::~Renderer() {
  cairo_surface_destroy(surface_);
  for (auto& [path, img] : images_)
    if (img) cairo_surface_destroy(img);
}

bool Renderer::render(const Stage& stage, bool force) {
  uint64_t version = DisplayObject::changeCount();
  if (!force && version == drawnAt_) return false;
  drawnAt_ = version;
  cairo_t* cr = cairo_create(surface_);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  for (const auto& child : stage.children()) draw(cr, *child);
  cairo_destroy(cr);
  cairo_surface_flush(surface_);
  return true;
}

void Renderer::draw(cairo_t* cr, const DisplayObject& o) {
  if (!o.visible() || o.alpha() <= 0) return;
  cairo_save(cr);
  setMatrix(cr, o.localMatrix());
  if (auto* c = dynamic_cast<const Container*>(&o); c && c->clipRect()) {
    const Rect& k = *c->clipRect();
    cairo_rectangle(cr, k.x, k.y, k.w, k.h);
    cairo_clip(cr);
  }
  if (!o.filters().empty()) {
    drawWithGlow(cr, o);
  } else if (o.alpha() < 1) {
    cairo_push_group(cr);
    drawContent(cr, o);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, o.alpha());
  } else {
    drawContent(cr, o);
  }
  cairo_restore(cr);
}

void Renderer::drawContent(cairo_t* cr, const DisplayObject& o) {
  if (auto* clip = dynamic_cast<const Clip*>(&o)) {
    for (const auto& p : clip->frame().pictures) {
      switch (p.kind) {
        case package::PictureKind::Rect:
          roundedRect(cr, p.x, p.y, p.w, p.h, p.radius);
          fillAndStroke(cr, p);
          break;
        case package::PictureKind::Ellipse:
          if (p.w > 0 && p.h > 0) {
            cairo_save(cr);
            cairo_translate(cr, p.x + p.w / 2, p.y + p.h / 2);
            cairo_scale(cr, p.w / 2, p.h / 2);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            fillAndStroke(cr, p);
          }
          break;
        case package::PictureKind::Polygon:
        case package::PictureKind::Polyline:
          cairo_move_to(cr, p.points[0].x, p.points[0].y);
          for (size_t i = 1; i < p.points.size(); ++i) cairo_line_to(cr, p.points[i].x, p.points[i].y);
          if (p.kind == package::PictureKind::Polygon) {
            cairo_close_path(cr);
            fillAndStroke(cr, p);
          } else {
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            package::Picture line = p;
            line.fill.reset();
            if (!line.stroke) line.stroke = p.fill ? *p.fill : package::Colour{};
            if (line.lineWidth <= 0) line.lineWidth = 1;
            fillAndStroke(cr, line);
          }
          break;
        case package::PictureKind::Text: {
          cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                                 p.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
          cairo_set_font_size(cr, p.size);
          cairo_text_extents_t ext;
          cairo_text_extents(cr, p.text.c_str(), &ext);
          double tx = p.x + (p.w - ext.width) / 2 - ext.x_bearing;
          double ty = p.y + (p.h - ext.height) / 2 - ext.y_bearing;
          cairo_move_to(cr, tx, ty);
          setColour(cr, p.fill ? *p.fill : package::Colour{});
          cairo_show_text(cr, p.text.c_str());
          cairo_new_path(cr);
          break;
        }
        case package::PictureKind::Image: {
          const auto& assets = clip->context().assets;
          cairo_surface_t* img = assets ? image((assets->dir / p.file).string()) : nullptr;
          if (img) {
            cairo_save(cr);
            cairo_translate(cr, p.x, p.y);
            cairo_scale(cr, p.w / cairo_image_surface_get_width(img), p.h / cairo_image_surface_get_height(img));
            cairo_set_source_surface(cr, img, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
          } else {
            // A missing picture shows as a crossed box, so that it is seen and not mistaken for art.
            cairo_rectangle(cr, p.x, p.y, p.w, p.h);
            cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
            cairo_fill_preserve(cr);
            cairo_set_source_rgb(cr, 0.8, 0, 0);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            cairo_move_to(cr, p.x, p.y);
            cairo_line_to(cr, p.x + p.w, p.y + p.h);
            cairo_move_to(cr, p.x + p.w, p.y);
            cairo_line_to(cr, p.x, p.y + p.h);
            cairo_stroke(cr);
          }
          break;
        }
      }
    }
  } else if (auto* ink = dynamic_cast<const Ink*>(&o)) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const auto& s : ink->segments()) {
      cairo_set_source_rgba(cr, ((s.style.rgb >> 16) & 0xff) / 255.0, ((s.style.rgb >> 8) & 0xff) / 255.0,
                            (s.style.rgb & 0xff) / 255.0, s.style.alpha);
      cairo_set_line_width(cr, s.style.width);
      cairo_move_to(cr, s.from.x, s.from.y);
      cairo_line_to(cr, s.to.x, s.to.y);
      cairo_stroke(cr);
    }
  } else if (auto* view = dynamic_cast<const BitmapView*>(&o)) {
    if (view->bitmap()) {
      cairo_set_source_surface(cr, view->bitmap()->surface(), 0, 0);
      cairo_paint(cr);
    }
  }
  if (auto* c = dynamic_cast<const Container*>(&o))
    for (const auto& child : c->children()) draw(cr, *child);
}

void Renderer::drawWithGlow(cairo_t* cr, const DisplayObject& o) {
  // The object is drawn into a device-space layer; its blurred alpha,
  // coloured and strengthened, goes beneath it (outer) or inside it (inner).
  // The layer spans the stage and a margin, but only the part that the
  // object and its blur reach is made: the rest would stay transparent, and
  // working it costs tens of milliseconds a frame.
  const Glow& g = o.filters().front();
  // Blur and quality are held to what a glow can usefully be, so that no
  // value can ask for a layer or a number of passes beyond any bound.
  const double blurX = std::clamp(g.blurX, 0.0, kMaxGlowBlur), blurY = std::clamp(g.blurY, 0.0, kMaxGlowBlur);
  const int passes = std::clamp(g.quality, 1, kMaxGlowQuality);
  const int pad = static_cast<int>(std::ceil(std::max(blurX, blurY))) + 2;
  const int rx = static_cast<int>(blurX / 2), ry = static_cast<int>(blurY / 2);
  cairo_matrix_t device;
  cairo_get_matrix(cr, &device);
  auto layerMatrix = [&](cairo_t* c) {
    cairo_translate(c, pad, pad);
    cairo_transform(c, &device);
  };

  // Where the object draws, in the layer's coordinates.
  cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* rc = cairo_create(recording);
  layerMatrix(rc);
  drawContent(rc, o);
  cairo_destroy(rc);
  double ix = 0, iy = 0, iw = 0, ih = 0;
  cairo_recording_surface_ink_extents(recording, &ix, &iy, &iw, &ih);
  cairo_surface_destroy(recording);
  if (iw <= 0 || ih <= 0) return;
  // The blur spreads the alpha by its radius on every pass; a little more
  // keeps each running sum starting from nothing but zeros.
  const int mx = rx * passes + 2, my = ry * passes + 2;
  const int fullW = width_ + 2 * pad, fullH = height_ + 2 * pad;
  const int x0 = std::max(0, static_cast<int>(std::floor(std::max(ix, -1e7))) - mx);
  const int y0 = std::max(0, static_cast<int>(std::floor(std::max(iy, -1e7))) - my);
  const int x1 = std::min(fullW, static_cast<int>(std::ceil(std::min(ix + iw, 1e7))) + mx);
  const int y1 = std::min(fullH, static_cast<int>(std::ceil(std::min(iy + ih, 1e7))) + my);
  if (x1 <= x0 || y1 <= y0) return;
  const int w = x1 - x0, h = y1 - y0;

  cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_surface_set_device_offset(layer, -x0, -y0);
  cairo_t* lc = cairo_create(layer);
  layerMatrix(lc);
  drawContent(lc, o);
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
  blurAlpha(a, w, h, rx, ry, passes);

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

  // The part made, back in the device space of `cr`.
  const double ox = x0 - pad, oy = y0 - pad;
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_rectangle(cr, ox, oy, w, h);
  cairo_clip(cr);
  cairo_push_group(cr);
  if (g.inner) {
    if (!g.knockout) {
      cairo_set_source_surface(cr, layer, ox, oy);
      cairo_paint(cr);
    }
    cairo_set_source_surface(cr, glow, ox, oy);
    cairo_paint(cr);
  } else {
    cairo_set_source_surface(cr, glow, ox, oy);
    cairo_paint(cr);
    cairo_set_source_surface(cr, layer, ox, oy);
    if (g.knockout) cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_paint(cr);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, std::min(o.alpha(), 1.0));
  cairo_restore(cr);
  cairo_surface_destroy(glow);
  cairo_surface_destroy(layer);
}

cairo_surface_t* Renderer::image(const std::string& file) {
  auto it = images_.find(file);
  if (it != images_.end()) return it->second;
  cairo_surface_t* img = cairo_image_surface_create_from_png(file.c_str());
  if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS || cairo_image_surface_get_width(img) <= 0) {
    cairo_surface_destroy(img);
    img = nullptr;
  }
  images_[file] = img;
  return img;
}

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
