/*
 * Works out the picture a window of a given size should show and measures how far a captured one
 * is from it. The stage is drawn through the letterbox into packed pixels, which are then compared
 * channel by channel, either strictly with a record of where they differ or as one mean for
 * ranking candidates. That record can then be put into words or painted over the capture, and
 * pictures can be saved as PNG.
 */
#include "frame_compare.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include <cairo.h>

#include "window/letterbox.h"

namespace pelmora {

namespace {

// Channel 0 is red, 1 green, 2 blue: for 0x123456, c = 1 shifts by 8 and gives 0x34. The result is
// signed so that callers can subtract two levels.
int channel(uint32_t px, int c) { return static_cast<int>((px >> (16 - 8 * c)) & 0xff); }

}  // namespace

Image fitToWindow(cairo_surface_t* stage, int ww, int wh) {
  const int sw = cairo_image_surface_get_width(stage), sh = cairo_image_surface_get_height(stage);
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, ww, wh);
  cairo_t* cr = cairo_create(out);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  drawLetterboxed(cr, stage, letterbox(sw, sh, ww, wh));
  cairo_destroy(cr);
  // Pending drawing must reach memory before the pixels are read directly.
  cairo_surface_flush(out);
  Image img;
  img.width = ww;
  img.height = wh;
  img.px.resize(static_cast<size_t>(ww) * wh);
  const unsigned char* data = cairo_image_surface_get_data(out);
  const int stride = cairo_image_surface_get_stride(out);
  for (int y = 0; y < wh; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
    // RGB24 leaves the top byte undefined; masking it lets whole pixels be compared.
    for (int x = 0; x < ww; ++x) img.px[size_t(y) * ww + x] = row[x] & 0xffffff;
  }
  cairo_surface_destroy(out);
  return img;
}

Difference compare(const Image& shown, const Image& expected, int tolerance) {
  Difference d;
  if (shown.width != expected.width || shown.height != expected.height) {
    // Differing sizes leave `differs` and `where` empty. An empty Image, as before the walk's
    // first rest, thus counts as different from any real picture.
    d.pixels = std::max(shown.width * shown.height, expected.width * expected.height);
    d.worst = 255;
    return d;
  }
  d.differs.assign(shown.px.size(), false);
  // Starts inverted, so the first differing pixel sets all four edges.
  int x0 = shown.width, y0 = shown.height, x1 = -1, y1 = -1;
  for (int y = 0; y < shown.height; ++y)
    for (int x = 0; x < shown.width; ++x) {
      int most = 0;
      for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(channel(shown.at(x, y), c) - channel(expected.at(x, y), c)));
      if (most <= tolerance) continue;
      d.differs[size_t(y) * shown.width + x] = true;
      ++d.pixels;
      d.worst = std::max(d.worst, most);
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x);
      y1 = std::max(y1, y);
    }
  // The edges are inclusive: columns 3 to 7 give a width of 5.
  if (d.pixels) d.where = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  return d;
}

double meanDifference(const Image& a, const Image& b) {
  if (a.px.size() != b.px.size() || a.px.empty()) return 255;
  uint64_t sum = 0;
  for (size_t i = 0; i < a.px.size(); ++i)
    for (int c = 0; c < 3; ++c) sum += std::abs(channel(a.px[i], c) - channel(b.px[i], c));
  return double(sum) / (3.0 * a.px.size());
}

std::string Difference::describe() const {
  if (pixels == 0) return "no pixel differs";
  return std::to_string(pixels) + " pixels differ, by up to " + std::to_string(worst) + " levels, within " +
         std::to_string(where.w) + "x" + std::to_string(where.h) + " at (" + std::to_string(where.x) + ", " +
         std::to_string(where.y) + ")";
}

Image Difference::picture(const Image& shown) const {
  Image out = shown;
  // The size check covers an empty `differs`. The mask drops bits the shift carries into the
  // neighbouring channel: 0x010000 becomes 0x004000, then 0.
  for (size_t i = 0; i < out.px.size(); ++i)
    out.px[i] = i < differs.size() && differs[i] ? 0xff0000 : (out.px[i] >> 2) & 0x3f3f3f;
  return out;
}

bool Image::writePng(const std::string& file) const {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < height; ++y)
    std::copy_n(px.begin() + std::ptrdiff_t(y) * width, width, reinterpret_cast<uint32_t*>(data + size_t(y) * stride));
  // Cairo must be told of pixels written behind its back.
  cairo_surface_mark_dirty(s);
  bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

}  // namespace pelmora
