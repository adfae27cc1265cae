// One object's own drawing (children aside) put onto a surface, alike on
// every path: the opaque rectangles it begins with filled straight, the
// rest drawn in a layer of its own and composited.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "rendering/painter.h"
#include "rendering/render_ink_extents.h"
#include "rendering/render_pixels.h"
#include "scene/display_object.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace pelmora {

class ObjectPainter {
 public:
  ObjectPainter() : inks_(images_) {}

  // What its drawing covers in its own coordinates, without the first `fills` pictures.
  Rect localInk(const DisplayObject& o, const Drawing& d, size_t fills) { return inks_.of(o, d, fills); }
  void forgetGone() { inks_.forgetGone(); }
  // The pictures that could not be shown since the last call, a line each.
  std::vector<std::string> takeImageFaults() { return images_.takeFaults(); }
  // The pixels of the image its drawing can touch under `m`, within `limits`.
  PixelRect ownBox(const DisplayObject& o, const Drawing& d, const Matrix& m, const PixelRect& limits, size_t fills);
  // How many of the pictures it begins with go straight onto the surface:
  // translucent, the rectangles are part of what the alpha is applied to.
  static size_t fillsOf(const Drawing& d, const Matrix& m, double alpha);
  // Whether its drawing falls on whole pixels as it stands, and can go straight onto any surface.
  static bool drawnStraight(const Drawing& d, const Matrix& m) { return d.wholePixels() && wholePixelShift(m); }

  // The whole of its drawing, however it is best put down.
  void draw(cairo_t* cr, const DisplayObject& o, const Drawing& d, const Matrix& m, double alpha, const PixelRect& limits);
  // The first `fills` rectangles straight, the rest through a layer over `box`.
  void drawParts(cairo_t* cr, const Drawing& d, const Matrix& m, double alpha, size_t fills, const PixelRect& box);
  void drawFills(cairo_t* cr, const Drawing& d, const Matrix& m, size_t fills);
  // A new image of `box` with its drawing but the first `fills` rectangles; the caller destroys it.
  cairo_surface_t* layer(const Drawing& d, const Matrix& m, const PixelRect& box, size_t fills);
  // Draws onto `s` only the strokes added since content version `since`; false where it cannot.
  bool drawAdded(cairo_surface_t* s, const Drawing& d, const Matrix& m, uint64_t since);

 private:
  ImageFiles images_;
  InkExtents inks_;
};

}  // namespace pelmora
