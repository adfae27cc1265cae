// Where a window shows the stage, keeping its aspect with black bars
// around it, and the stage image drawn there: shared by the window and by
// the tests that check what the window shows.
#pragma once

#include <algorithm>

#include <cairo.h>

namespace pelmora {

struct Letterbox {
  int x = 0, y = 0, w = 0, h = 0;
};

// As large as fits in a window of ww x wh, centred.
inline Letterbox letterbox(int sw, int sh, int ww, int wh) {
  double scale = std::min(double(ww) / sw, double(wh) / sh);
  int w = static_cast<int>(sw * scale), h = static_cast<int>(sh * scale);
  return {(ww - w) / 2, (wh - h) / 2, w, h};
}

// The stage image scaled bilinearly into the letterbox, under the clip `cr` has.
inline void drawLetterboxed(cairo_t* cr, cairo_surface_t* stage, const Letterbox& v) {
  const int sw = cairo_image_surface_get_width(stage), sh = cairo_image_surface_get_height(stage);
  cairo_save(cr);
  cairo_rectangle(cr, v.x, v.y, v.w, v.h);
  cairo_clip(cr);
  cairo_translate(cr, v.x, v.y);
  cairo_scale(cr, double(v.w) / sw, double(v.h) / sh);
  cairo_set_source_surface(cr, stage, 0, 0);
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace pelmora
