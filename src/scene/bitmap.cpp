/*
 * Paints strokes into a cairo image and tells its views what changed. A stamp that touches
 * something raises the version, records its rectangle and notifies the views; a reader that
 * remembers the version it last saw can then ask damageSince() for the area to redraw. Views share
 * ownership of the bitmap, which points back at them without owning them.
 */
#include "scene/bitmap.h"

#include <algorithm>
#include <cmath>

#include <cairo.h>


namespace pelmora {

namespace {
// Enough to tell each frame's stamps apart at any pace of pointer moves.
constexpr size_t kRecentStamps = 256;
}  // namespace

Bitmap::Bitmap(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)) {}

Bitmap::~Bitmap() { cairo_surface_destroy(surface_); }

void Bitmap::stamp(const Ink& ink, Blend blend) {
  cairo_t* cr = cairo_create(surface_);
  // Erasing lowers what is there by the stroke's alpha; its colour has no effect.
  cairo_set_operator(cr, blend == Blend::Erase ? CAIRO_OPERATOR_DEST_OUT : CAIRO_OPERATOR_OVER);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Matrix m = ink.localMatrix();
  Rect touched;
  for (const auto& s : ink.segments()) {
    Point a = m.apply(s.from), b = m.apply(s.to);
    // The round caps reach half a line beyond the ends; antialiasing a pixel more.
    const double h = s.style.width / 2 + 1;
    touched.include(Point{std::min(a.x, b.x) - h, std::min(a.y, b.y) - h});
    touched.include(Point{std::max(a.x, b.x) + h, std::max(a.y, b.y) + h});
    cairo_set_source_rgba(cr, ((s.style.rgb >> 16) & 0xff) / 255.0, ((s.style.rgb >> 8) & 0xff) / 255.0,
                          (s.style.rgb & 0xff) / 255.0, s.style.alpha);
    cairo_set_line_width(cr, s.style.width);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_stroke(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface_);
  // Ink without segments changed no pixel, so the version and the views are left alone.
  if (touched.empty) return;
  ++version_;
  // One rectangle goes in per version, so the last entry belongs to version_ and damageSince() can
  // count back from the end.
  recent_.push_back(touched);
  if (recent_.size() > kRecentStamps) recent_.pop_front();
  for (BitmapView* v : views_) v->changed();
}

std::optional<Rect> Bitmap::damageSince(uint64_t since) const {
  if (since >= version_) return Rect{};
  if (version_ - since > recent_.size()) return std::nullopt;
  Rect r;
  // With version 10, since 7 and 10 rectangles kept, this unites indices 7 to 9, the stamps of
  // versions 8 to 10.
  for (size_t i = recent_.size() - static_cast<size_t>(version_ - since); i < recent_.size(); ++i) r.include(recent_[i]);
  return r;
}

uint32_t Bitmap::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  if (!data) return 0;   // too large for cairo to make: nothing was ever painted
  int stride = cairo_image_surface_get_stride(surface_);
  return *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
}

BitmapView::BitmapView(std::shared_ptr<Bitmap> bitmap) : bitmap_(std::move(bitmap)) {
  if (bitmap_) bitmap_->views_.push_back(this);
}

BitmapView::~BitmapView() {
  // Runs before bitmap_ is released, so the list still exists and stamp() is not left calling a
  // destroyed view.
  if (bitmap_) std::erase(bitmap_->views_, this);
}

Drawing BitmapView::drawing() const {
  Drawing d;
  d.kind = Drawing::Kind::Image;
  d.image = bitmap_.get();
  d.version = bitmap_ ? bitmap_->version() : 0;
  return d;
}

Rect BitmapView::ownBounds() const {
  if (!bitmap_) return {};
  return {0, 0, double(bitmap_->width()), double(bitmap_->height()), false};
}

}  // namespace pelmora
