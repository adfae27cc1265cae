/*
 * Puts one object's drawing onto a cairo context, either directly or as leading fills followed by
 * a composited layer. draw() chooses between the two, and drawParts() carries out the second for
 * callers that already know the box and `fills`. The same `fills` must go to the measuring, to
 * drawFills() and to layer(), or pictures would be lost or drawn twice.
 */
#include "rendering/render_object.h"

#include <cairo.h>

#include "rendering/render_cairo.h"

namespace pelmora {

PixelRect ObjectPainter::ownBox(const DisplayObject& o, const Drawing& d, const Matrix& m, const PixelRect& limits,
                                size_t fills) {
  return PixelRect::around(m.apply(localInk(o, d, fills)), kEdgeMargin).intersect(limits);
}

size_t ObjectPainter::fillsOf(const Drawing& d, const Matrix& m, double alpha) {
  if (alpha < 1 || d.kind != Drawing::Kind::Pictures) return 0;
  return Painter::leadingFills(*d.pictures, m);
}

void ObjectPainter::draw(cairo_t* cr, const DisplayObject& o, const Drawing& d, const Matrix& m, double alpha,
                         const PixelRect& limits) {
  if (drawnStraight(d, m)) {
    cairo_save(cr);
    setMatrix(cr, m);
    Painter painter(cr, images_);
    // Through a group, so that overlapping shapes take the alpha once; two painted at 0.5 each
    // would show 0.75 where they overlap.
    if (alpha < 1) cairo_push_group(cr);
    painter.draw(d);
    if (alpha < 1) {
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
    return;
  }
  const size_t fills = fillsOf(d, m, alpha);
  drawParts(cr, d, m, alpha, fills, ownBox(o, d, m, limits, fills));
}

void ObjectPainter::drawParts(cairo_t* cr, const Drawing& d, const Matrix& m, double alpha, size_t fills,
                              const PixelRect& box) {
  // The layer ends where the image ends: cairo's antialiasing of a shape
  // depends on the edges of the surface it is drawn on, so every path draws
  // a shape on the same surface, whatever region it redraws.
  drawFills(cr, d, m, fills);
  // Comes after the fills: a drawing made of nothing else has no ink left and needs no layer.
  if (box.empty()) return;
  cairo_surface_t* s = layer(d, m, box, fills);
  composite(cr, s, box.x, box.y, alpha);
  cairo_surface_destroy(s);
}

void ObjectPainter::drawFills(cairo_t* cr, const Drawing& d, const Matrix& m, size_t fills) {
  if (fills == 0) return;
  cairo_save(cr);
  setMatrix(cr, m);
  Painter painter(nullptr, images_, cr, fills);
  painter.draw(d);
  cairo_restore(cr);
}

cairo_surface_t* ObjectPainter::layer(const Drawing& d, const Matrix& m, const PixelRect& box, size_t fills) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.w, box.h);
  // Lets the drawing use image coordinates: with the box at (40, 30), image point (45, 32) lands
  // on layer pixel (5, 2).
  cairo_surface_set_device_offset(s, -box.x, -box.y);
  cairo_t* lc = cairo_create(s);
  setMatrix(lc, m);
  Painter painter(lc, images_, nullptr, fills);
  painter.draw(d);
  cairo_destroy(lc);
  cairo_surface_flush(s);
  // Cairo applies the offset to a source as well, so left in place it would shift the layer again
  // when composited at box.x, box.y.
  cairo_surface_set_device_offset(s, 0, 0);
  return s;
}

// No device offset is set here, so `s` must start at the image's origin. On false,
// GrowingLayers::layerFor destroys the layer rather than use it.
bool ObjectPainter::drawAdded(cairo_surface_t* s, const Drawing& d, const Matrix& m, uint64_t since) {
  cairo_t* lc = cairo_create(s);
  setMatrix(lc, m);
  Painter painter(lc, images_);
  const bool added = painter.drawAdded(d, since);
  cairo_destroy(lc);
  cairo_surface_flush(s);
  return added;
}

}  // namespace pelmora
