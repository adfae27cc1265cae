/*
 * Replays the flat display list once, under a cairo clip made of all the changed regions. draw()
 * sets the state of the call (items_, region_, image_, frame_ and cover_), which drawItems() and
 * drawOwn() read, so neither works outside it. drawItems() walks by index and uses an item's `end`
 * to jump past its descendants, recursing for translucent groups. drawOwn() then picks where one
 * object's pixels come from.
 */
#include "rendering/render_compositor.h"

#include <cmath>

#include <cairo.h>

#include "rendering/render_cairo.h"
#include "rendering/render_growing.h"
#include "rendering/render_object.h"
#include "rendering/render_raster_cache.h"
#include "rendering/render_tree.h"

namespace pelmora {

PixelRect Compositor::opaqueOf(const DisplayItem& it) {
  auto area = it.drawing.opaqueArea();
  if (!area) return {};
  // Only pixels wholly inside: the edges are antialiased.
  const PixelRect opaque = PixelRect::inside(it.m.apply(*area));
  // Rounded inwards: an opaque area from x 0.4 to 99.6 vouches for pixels 1 to 98 only.
  return it.clipped ? opaque.intersect(it.clip) : opaque;
}

void Compositor::draw(cairo_t* cr, std::vector<DisplayItem>& items, const std::vector<PixelRect>& regions,
                      const PixelRect& image, bool transparentGround, uint64_t frame) {
  items_ = &items;
  image_ = image;
  frame_ = frame;
  region_.rects = regions;
  region_.box = {};
  for (const auto& r : regions) region_.box = region_.box.unite(r);
  if (region_.box.empty()) return;
  cairo_save(cr);
  // The regions are in image pixels, so no transform left on `cr` may apply to the rectangles.
  cairo_identity_matrix(cr);
  for (const auto& r : regions) cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  cairo_clip(cr);
  // What lies wholly under the topmost opaque picture that covers the region is never seen.
  size_t from = items.size();
  for (size_t i = items.size(); i-- > 0;)
    if (items[i].mayCover && items[i].own.contains(region_.box) && opaqueOf(items[i]).contains(region_.box)) {
      from = i;
      break;
    }
  if (from == items.size()) {
    from = 0;
    paintGround(cr, transparentGround);
  } else {
    // Opaque wherever it is drawn here: copied rather than blended.
    cover_ = from;
  }
  drawItems(cr, from, items.size());
  // SIZE_MAX matches no item, so a later drawing without a cover blends everything.
  cover_ = SIZE_MAX;
  cairo_restore(cr);
  items_ = nullptr;
}

bool Compositor::Region::meets(const PixelRect& r) const {
  if (!box.intersects(r)) return false;
  for (const auto& x : rects)
    if (x.intersects(r)) return true;
  return false;
}

void Compositor::drawItems(cairo_t* cr, size_t from, size_t to) {
  std::vector<DisplayItem>& items = *items_;
  for (size_t i = from; i < to;) {
    DisplayItem& it = items[i];
    if (!region_.meets(it.subtree)) {
      // `subtree` takes in every descendant's pixels, so the whole branch can be passed over.
      i = it.end;
      continue;
    }
    if (it.clipped) {
      cairo_save(cr);
      clipTo(cr, it.clip);
    }
    if (it.glow) {
      tree_.drawGlowing(cr, *it.obj, it.m);
      i = it.end;
    } else if (it.group && it.end > i + 1) {
      cairo_save(cr);
      // Clipped before the group is pushed, because cairo makes the group's surface only as large
      // as the clip.
      clipTo(cr, it.subtree.intersect(region_.box));
      cairo_push_group(cr);
      // Full alpha here, as the group is painted with it.alpha below; applied in both places, 0.5
      // would come out as 0.25.
      drawOwn(cr, it, 1);
      drawItems(cr, i + 1, it.end);
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, it.alpha);
      cairo_restore(cr);
      i = it.end;
    } else {
      if (region_.meets(it.own)) drawOwn(cr, it, it.alpha);
      ++i;
    }
    // In the plain branch the descendants are drawn after this restore; they carry the inherited
    // clip in their own items.
    if (it.clipped) cairo_restore(cr);
  }
}

void Compositor::drawOwn(cairo_t* cr, DisplayItem& item, double alpha) {
  const Drawing& d = item.drawing;
  if (ObjectPainter::drawnStraight(d, item.m)) {
    painter_.draw(cr, *item.obj, d, item.m, alpha, image_);
    return;
  }
  if (const RasterCache::Raster* r = rasters_.rasterFor(item, painter_, frame_)) {
    painter_.drawFills(cr, d, item.m, item.fills);
    // Copying replaces what is beneath, transparent pixels included, so it is ruled out when fills
    // were just put there.
    const bool copy = !item.fills && cover_ < items_->size() && &item == &(*items_)[cover_];
    if (copy) cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    // floor, not a bare cast: a tx of -0.25 belongs to pixel -1, where a cast would give 0.
    composite(cr, r->surface, static_cast<int>(std::floor(item.m.tx)) + r->dx, static_cast<int>(std::floor(item.m.ty)) + r->dy,
              alpha);
    if (copy) cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    return;
  }
  if (!item.box.empty())
    if (cairo_surface_t* grown = growing_.layerFor(item, painter_, image_, frame_)) {
      composite(cr, grown, 0, 0, alpha);
      return;
    }
  painter_.drawParts(cr, d, item.m, alpha, item.fills, item.box);
}

}  // namespace pelmora
