/*
 * Sets up transforms and clips and paints layers and the ground, in device pixels wherever whole
 * pixels matter.
 */
#include "rendering/render_cairo.h"

#include <cairo.h>

namespace pelmora {

// Replaces the context's transform rather than adding to it.
void setMatrix(cairo_t* cr, const Matrix& m) {
  cairo_matrix_t cm;
  cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
  cairo_set_matrix(cr, &cm);
}

void clipTo(cairo_t* cr, const PixelRect& r) {
  // The identity transform stays in force afterwards, so a caller sets its own matrix after
  // clipping.
  cairo_identity_matrix(cr);
  cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  cairo_clip(cr);
}

void composite(cairo_t* cr, cairo_surface_t* s, int x, int y, double alpha) {
  cairo_save(cr);
  // Must precede the source, which cairo places by the transform in force when it is set.
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, s, x, y);
  if (alpha < 1) cairo_paint_with_alpha(cr, alpha); else cairo_paint(cr);
  cairo_restore(cr);
}

void paintGround(cairo_t* cr, bool transparent) {
  cairo_save(cr);
  if (transparent) {
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  } else {
    cairo_set_source_rgb(cr, 1, 1, 1);
  }
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace pelmora
