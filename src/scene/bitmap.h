// A transparent pixel image that strokes can be stamped into, with the
// normal blend or the erasing one, and a display object that shows it.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "scene/display_object.h"
#include "scene/ink.h"

typedef struct _cairo_surface cairo_surface_t;

namespace pelmora {

enum class Blend { Normal, Erase };

class BitmapView;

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

  // One more with every stamp.
  uint64_t version() const { return version_; }
  // The pixels that stamps since `since` may have changed; none when that is
  // too long ago to tell (then any of them).
  std::optional<Rect> damageSince(uint64_t since) const;

 private:
  friend class BitmapView;
  int width_;
  int height_;
  cairo_surface_t* surface_;
  uint64_t version_ = 0;
  std::deque<Rect> recent_;   // what the last stamps touched, the newest last
  std::vector<BitmapView*> views_;
};

class BitmapView : public DisplayObject {
 public:
  explicit BitmapView(std::shared_ptr<Bitmap> bitmap);
  ~BitmapView() override;
  const std::shared_ptr<Bitmap>& bitmap() const { return bitmap_; }
  Rect ownBounds() const override;
  // Paint never catches the pointer.
  bool ownHit(Point) const override { return false; }
  // Its bitmap's pixels; a stamp is a new version, and says where it went.
  Drawing drawing() const override;

 private:
  friend class Bitmap;

  std::shared_ptr<Bitmap> bitmap_;
};

}  // namespace pelmora
