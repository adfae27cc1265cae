/*
 * Draws an object and its descendants straight to a cairo context, parent before children, so
 * later siblings cover earlier ones. draw() skips what is hidden, places the object and applies
 * its clip, then drawUnclipped() picks one of three ways: a glow layer, a group for a faint object
 * with shown children, or plain drawing. Each way comes back to draw() for the children, so the
 * choice is made afresh at every level.
 */
#include "rendering/render_tree.h"

#include <algorithm>

#include <cairo.h>

#include "rendering/render_cairo.h"
#include "rendering/render_glow.h"

namespace pelmora {

namespace {
bool shownChild(const DisplayObject& o) {
  for (const auto& c : o.drawnChildren())
    if (c->visible() && c->alpha() > 0) return true;
  return false;
}
}  // namespace

// Children are skipped by the same test as in draw(). Clips are not applied, so for a clipped
// object the box may be larger than what is painted.
PixelRect TreeDrawing::subtreeBox(const DisplayObject& o, const Matrix& m, const PixelRect& limits) {
  PixelRect box = painter_.ownBox(o, o.drawing(), m, limits, 0);
  for (const auto& c : o.drawnChildren())
    if (c->visible() && c->alpha() > 0) box = box.unite(subtreeBox(*c, placed(m * c->localMatrix()), limits));
  return box;
}

void TreeDrawing::draw(cairo_t* cr, const DisplayObject& o, const Matrix& parent, const PixelRect& limits) {
  if (!o.visible() || o.alpha() <= 0) return;
  const Matrix m = placed(parent * o.localMatrix());
  const Drawing d = o.drawing();
  if (d.clip) {
    const PixelRect clip = pixelClip(*d.clip, m);
    if (clip.empty()) return;
    cairo_save(cr);
    clipTo(cr, clip);
    drawUnclipped(cr, o, d, m, limits);
    cairo_restore(cr);
    return;
  }
  drawUnclipped(cr, o, d, m, limits);
}

void TreeDrawing::drawUnclipped(cairo_t* cr, const DisplayObject& o, const Drawing& d, const Matrix& m,
                                const PixelRect& limits) {
  if (!o.filters().empty()) {
    drawGlowing(cr, o, m);
    return;
  }
  auto children = o.drawnChildren();
  // Overlapping parts must not show through one another, so they are drawn at full strength into a
  // group that is faded once: at alpha 0.5 a child still hides its parent, and the pair comes out
  // at half. Without shown children the painter can take the alpha itself.
  if (o.alpha() < 1 && shownChild(o)) {
    const PixelRect box = subtreeBox(o, m, limits);
    if (box.empty()) return;
    cairo_save(cr);
    // Cairo makes the group as large as the clip, so clipping first keeps it small.
    clipTo(cr, box);
    cairo_push_group(cr);
    painter_.draw(cr, o, d, m, 1, limits);
    for (const auto& c : children) draw(cr, *c, m, limits);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, o.alpha());
    cairo_restore(cr);
    return;
  }
  painter_.draw(cr, o, d, m, std::min(o.alpha(), 1.0), limits);
  for (const auto& c : children) draw(cr, *c, m, limits);
}

void TreeDrawing::drawGlowing(cairo_t* cr, const DisplayObject& o, const Matrix& m) {
  // Only the part that the object and its blur reach is made: the rest
  // would stay transparent, and working it costs tens of milliseconds.
  const Glow& g = o.filters().front();
  const GlowSize size(g);
  const int pad = size.pad();
  // With a pad of 10, a 400 by 300 image gives limits from -10,-10, 420 wide and 320 high.
  const PixelRect limits{-pad, -pad, width_ + 2 * pad, height_ + 2 * pad};
  const Drawing d = o.drawing();
  auto drawAll = [&](cairo_t* c) {
    painter_.draw(c, o, d, m, 1, limits);
    for (const auto& child : o.drawnChildren()) draw(c, *child, m, limits);
  };

  // Where the object draws, on the stage.
  cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* rc = cairo_create(recording);
  drawAll(rc);
  cairo_destroy(rc);
  double ix = 0, iy = 0, iw = 0, ih = 0;
  cairo_recording_surface_ink_extents(recording, &ix, &iy, &iw, &ih);
  cairo_surface_destroy(recording);
  if (iw <= 0 || ih <= 0) return;
  // The layer reaches a margin beyond the image, so that an object just off it glows onto it.
  const PixelRect area = size.area(Rect{ix, iy, iw, ih, false}, limits);
  if (area.empty()) return;

  cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, area.w, area.h);
  // The offset lets the second pass draw in stage coordinates: with area.x at 30, stage x 35 lands
  // in column 5 of the layer.
  cairo_surface_set_device_offset(layer, -area.x, -area.y);
  cairo_t* lc = cairo_create(layer);
  drawAll(lc);
  cairo_destroy(lc);
  cairo_surface_flush(layer);
  cairo_surface_set_device_offset(layer, 0, 0);
  // Both passes drew the object at alpha 1, so its own alpha is handed over only here.
  paintGlow(cr, g, layer, area, std::min(o.alpha(), 1.0));
  cairo_surface_destroy(layer);
}

}  // namespace pelmora
