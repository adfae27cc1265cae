/*
 * Turns the alpha of a finished layer into a coloured glow and paints the two together. GlowSize
 * clamps the blur and derives the radii that both area() and paintGlow() use, so the room around
 * the ink matches the spread of the blur. paintGlow() copies the alpha into floats, blurs it,
 * colours it through a table and stacks glow and drawing in a cairo group.
 */
#include "rendering/render_glow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <cairo.h>

#include "rendering/render_cairo.h"

namespace pelmora {

namespace {

constexpr double kMaxGlowBlur = 255;
constexpr int kMaxGlowQuality = 15;

// A box blur of an alpha plane, `passes` times, radius r on each axis.
void blurAlpha(std::vector<float>& a, int w, int h, int rx, int ry, int passes) {
  std::vector<float> tmp(a.size());
  for (int pass = 0; pass < passes; ++pass) {
    if (rx > 0) {
      for (int y = 0; y < h; ++y) {
        float sum = 0;
        const float* row = &a[size_t(y) * w];
        float* out = &tmp[size_t(y) * w];
        // The window starts centred on pixel 0, and what lies outside the row counts as zero. The
        // divisor stays 2 * rx + 1 there: with rx 1, the row 0 0 1 0 0 becomes 0 1/3 1/3 1/3 0.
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
      // Held to h - 1, as a plane may have fewer rows than the radius.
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
      // Swapped after each axis, so the result is in `a` even when one radius is 0 and its axis is
      // skipped.
      a.swap(tmp);
    }
  }
}

}  // namespace

// The radii are taken from the clamped blurs, which are declared first and so initialized first. A
// blurX of 300 is held to 255 and gives rx 127; one below 2 gives rx 0, no blur on that axis.
GlowSize::GlowSize(const Glow& g)
    : blurX(std::clamp(g.blurX, 0.0, kMaxGlowBlur)),
      blurY(std::clamp(g.blurY, 0.0, kMaxGlowBlur)),
      passes(std::clamp(g.quality, 1, kMaxGlowQuality)),
      rx(static_cast<int>(blurX / 2)),
      ry(static_cast<int>(blurY / 2)) {}

int GlowSize::pad() const { return static_cast<int>(std::ceil(std::max(blurX, blurY))) + 2; }

PixelRect GlowSize::area(const Rect& ink, const PixelRect& limits) const {
  // The blur spreads the alpha by its radius on every pass; a little more
  // keeps each running sum starting from nothing but zeros.
  const int mx = rx * passes + 2, my = ry * passes + 2;
  // Ink 100 wide at x 20, with rx 4 and 2 passes, gets mx 10: x 10 and width 120 before the limits
  // cut it.
  const PixelRect a = PixelRect::around(ink);
  return PixelRect{a.x - mx, a.y - my, a.w + 2 * mx, a.h + 2 * my}.intersect(limits);
}

// `drawn` must be a 32-bit image of exactly the size of `area`; it stays the caller's to destroy.
void paintGlow(cairo_t* cr, const Glow& g, cairo_surface_t* drawn, const PixelRect& area, double alpha) {
  const GlowSize size(g);
  const int w = area.w, h = area.h;
  unsigned char* data = cairo_image_surface_get_data(drawn);
  int stride = cairo_image_surface_get_stride(drawn);
  std::vector<float> a(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) a[size_t(y) * w + x] = data[y * stride + x * 4 + 3] / 255.0f;
  std::vector<float> orig;
  // Kept before the blur overwrites `a`.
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
      // Strongest just inside an edge: deep inside, v is 1 and nothing is left; outside, the
      // original alpha is 0.
      if (g.inner) v = (1.0f - v) * orig[size_t(y) * w + x];
      // Strength saturates before alpha scales: v 0.3 at strength 4 is held to 1, and alpha 0.5
      // then gives 128 of 255.
      double al = std::clamp(v * g.strength, 0.0, 1.0) * g.alpha;
      row[x] = premultiplied[static_cast<size_t>(std::clamp(std::lround(al * 255), 0L, 255L))];
    }
  }
  // The pixels were written directly, so cairo has to be told before it reads the surface.
  cairo_surface_mark_dirty(glow);

  cairo_save(cr);
  clipTo(cr, area);
  // Grouped so that `alpha` applies once to glow and drawing together.
  cairo_push_group(cr);
  if (g.inner) {
    if (!g.knockout) {
      cairo_set_source_surface(cr, drawn, area.x, area.y);
      cairo_paint(cr);
    }
    cairo_set_source_surface(cr, glow, area.x, area.y);
    cairo_paint(cr);
  } else {
    cairo_set_source_surface(cr, glow, area.x, area.y);
    cairo_paint(cr);
    cairo_set_source_surface(cr, drawn, area.x, area.y);
    // Erases the glow where the drawing is opaque. The operator lasts only until the group is
    // popped, which restores the saved state.
    if (g.knockout) cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_paint(cr);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
  cairo_surface_destroy(glow);
}

}  // namespace pelmora
