// An outer or inner glow: the blurred alpha of what an object and its
// descendants draw, coloured and strengthened, beneath it or inside it.
#pragma once

#include <algorithm>

#include "rendering/render_pixels.h"
#include "scene/display_object.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace pelmora {

// A glow's blur, held to what a glow can usefully be, so that no value can
// ask for a layer or a number of passes beyond any bound.
struct GlowSize {
  explicit GlowSize(const Glow& g);
  double blurX, blurY;
  int passes, rx, ry;
  // How far beyond the object's pixels the glow can reach.
  int reach() const { return std::max(rx, ry) * passes + 2; }
  // Off the image by less than this, a picture still glows onto it.
  int pad() const;
  // The layer a glow of a drawing that covers `ink` is made in: the ink and
  // as far as the blur spreads it, within `limits`.
  PixelRect area(const Rect& ink, const PixelRect& limits) const;
};

// Paints the glow of `drawn`, what the object and its descendants draw over
// `area` of the image, with them, the whole at `alpha`.
void paintGlow(cairo_t* cr, const Glow& g, cairo_surface_t* drawn, const PixelRect& area, double alpha);

}  // namespace pelmora
