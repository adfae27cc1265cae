// The plain drawing of a subtree: every picture drawn again from its
// vectors, nothing kept, no region left out. It is the reference that every
// faster path matches, and how a glowing object is drawn on any path.
#pragma once

#include "rendering/render_object.h"
#include "rendering/render_pixels.h"
#include "scene/display_object.h"

typedef struct _cairo cairo_t;

namespace pelmora {

class TreeDrawing {
 public:
  TreeDrawing(ObjectPainter& painter, int width, int height) : painter_(painter), width_(width), height_(height) {}

  // `o` and its descendants under `parent`, their layers held to `limits`.
  void draw(cairo_t* cr, const DisplayObject& o, const Matrix& parent, const PixelRect& limits);
  // `o`, placed at `m`, with its descendants and its first glow.
  void drawGlowing(cairo_t* cr, const DisplayObject& o, const Matrix& m);

 private:
  void drawUnclipped(cairo_t* cr, const DisplayObject& o, const Drawing& d, const Matrix& m, const PixelRect& limits);
  PixelRect subtreeBox(const DisplayObject& o, const Matrix& m, const PixelRect& limits);

  ObjectPainter& painter_;
  int width_, height_;
};

}  // namespace pelmora
