/*
 * Paints strokes for good into a pixel image: stamp() copies the look of an Ink's segments and
 * keeps no link to it, and BitmapView takes its bounds from the image's size.
 */
#include "runtime/bitmap.h"

#include <algorithm>

#include <cairo.h>

namespace pelmora {

// A side of zero or less becomes 1, so the size is never empty.
Bitmap::Bitmap(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)) {}

Bitmap::~Bitmap() { cairo_surface_destroy(surface_); }

void Bitmap::stamp(const Ink& ink, Blend blend) {
  cairo_t* cr = cairo_create(surface_);
  // Erasing ignores the stroke's colour and goes by its alpha: at 1 the pixel ends up clear, at
  // 0.5 half of it stays.
  cairo_set_operator(cr, blend == Blend::Erase ? CAIRO_OPERATOR_DEST_OUT : CAIRO_OPERATOR_OVER);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Matrix m = ink.localMatrix();
  for (const auto& s : ink.segments()) {
    // The matrix moves the end points only; the line width is used as it stands.
    Point a = m.apply(s.from), b = m.apply(s.to);
    cairo_set_source_rgba(cr, ((s.style.rgb >> 16) & 0xff) / 255.0, ((s.style.rgb >> 8) & 0xff) / 255.0,
                          (s.style.rgb & 0xff) / 255.0, s.style.alpha);
    cairo_set_line_width(cr, s.style.width);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_stroke(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface_);
  // A bitmap is no display object itself, so it has to report the change here.
  DisplayObject::markChanged();
}

uint32_t Bitmap::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  if (!data) return 0;   // too large for cairo to make: nothing was ever painted
  int stride = cairo_image_surface_get_stride(surface_);
  return *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
}

Rect BitmapView::ownBounds() const {
  if (!bitmap_) return {};
  return {0, 0, double(bitmap_->width()), double(bitmap_->height()), false};
}

}  // namespace pelmora
