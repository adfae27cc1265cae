// A transparent pixel image that strokes can be stamped into, with the
// normal blend or the erasing one, and a display object that shows it.
#pragma once

#include <memory>

#include "runtime/display_object.h"
#include "runtime/ink.h"

typedef struct _cairo_surface cairo_surface_t;

namespace pelmora {

enum class Blend { Normal, Erase };

class Bitmap {
 public:
  Bitmap(int width, int height);   // every pixel fully transparent
  ~Bitmap();
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  // Stamps every stroke of `ink`, placed at the bitmap's origin.
  void stamp(const Ink& ink, Blend blend);
  // Premultiplied ARGB of one pixel; 0 outside the image.
  uint32_t pixel(int x, int y) const;
  double opacityAt(int x, int y) const { return ((pixel(x, y) >> 24) & 0xff) / 255.0; }
  cairo_surface_t* surface() const { return surface_; }

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
};

class BitmapView : public DisplayObject {
 public:
  explicit BitmapView(std::shared_ptr<Bitmap> bitmap) : bitmap_(std::move(bitmap)) {}
  const std::shared_ptr<Bitmap>& bitmap() const { return bitmap_; }
  Rect ownBounds() const override;
  // Paint never catches the pointer.
  bool ownHit(Point) const override { return false; }

 private:
  std::shared_ptr<Bitmap> bitmap_;
};

}  // namespace pelmora
