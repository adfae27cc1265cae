// The few cairo steps every part of the renderer takes alike.
#pragma once

#include "rendering/render_pixels.h"
#include "scene/geometry.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace pelmora {

void setMatrix(cairo_t* cr, const Matrix& m);
// Clips to whole pixels of the image, whatever the context's transform.
void clipTo(cairo_t* cr, const PixelRect& r);
// Puts an image's pixels down at a whole-pixel place, at `alpha`.
void composite(cairo_t* cr, cairo_surface_t* s, int x, int y, double alpha);
// The stage's ground: white, or transparent for a picture meant to go on anything.
void paintGround(cairo_t* cr, bool transparent);

}  // namespace pelmora
