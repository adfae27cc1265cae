/*
 * Flattens the stage's tree into a vector by recursion: collect() appends an item, collects its
 * children behind it, then works out what depends on them, such as `end` and `subtree`. Matrix,
 * glow reach, group state and clip are handed down as arguments. build() sets painter_ and image_
 * before the first collect(), which needs both.
 */
#include "rendering/render_display_list.h"

#include <algorithm>

#include "rendering/render_glow.h"
#include "rendering/render_object.h"
#include "scene/stage.h"

namespace pelmora {

void DisplayList::build(const Stage& stage, ObjectPainter& painter, const PixelRect& image) {
  painter_ = &painter;
  image_ = image;
  items_.clear();
  for (const auto& child : stage.drawnChildren()) collect(*child, Matrix{}, 0, false, nullptr);
}

void DisplayList::collect(const DisplayObject& o, const Matrix& parent, int spread, bool inGroup, const PixelRect* clip) {
  if (!o.visible() || o.alpha() <= 0) return;
  const size_t index = items_.size();
  items_.emplace_back();
  Rect ink;
  {
    DisplayItem& it = items_.back();
    it.obj = &o;
    it.drawing = o.drawing();
    ink = painter_->localInk(o, it.drawing, 0);
    // Children build on the snapped matrix: a tx of 10.3 becomes 10.25 for the object and is the
    // base for all below it.
    it.m = placed(parent * o.localMatrix());
    if (clip) it.clip = *clip, it.clipped = true;
    if (it.drawing.clip) {
      const PixelRect own = pixelClip(*it.drawing.clip, it.m);
      it.clip = it.clipped ? it.clip.intersect(own) : own;
      it.clipped = true;
    }
    it.alpha = std::min(o.alpha(), 1.0);
    it.glow = !o.filters().empty();
    it.group = it.glow || it.alpha < 1;
    it.content = it.drawing.version;
    it.order = o.orderVersion();
    // Handed down too, since a descendant's pixels feed this glow, and nested glows add up. A blur
    // of 8 at quality 2 reaches 4 * 2 + 2 = 10 pixels, so `own` grows by 13.
    if (it.glow) spread += GlowSize(o.filters().front()).reach();
    it.own = PixelRect::around(it.m.apply(ink), kEdgeMargin + spread);
    if (it.clipped) it.own = it.own.intersect(it.clip);
    // Only such a picture can hide what lies under it; what it hides is asked when a region is drawn.
    it.mayCover = !inGroup && !it.group && it.m.b == 0 && it.m.c == 0;
  }
  // Copied out, because collecting the children may reallocate items_ and leave references into it
  // dangling.
  const Matrix m = items_[index].m;
  const bool group = items_[index].group;
  const bool clipped = items_[index].clipped;
  const PixelRect inner = items_[index].clip;
  for (const auto& c : o.drawnChildren()) collect(*c, m, spread, inGroup || group, clipped ? &inner : nullptr);
  DisplayItem& it = items_[index];
  it.end = items_.size();
  it.subtree = it.own;
  // Steps from child to child by `end`; each child's subtree already holds its own descendants.
  for (size_t i = index + 1; i < it.end; i = items_[i].end) it.subtree = it.subtree.unite(items_[i].subtree);
  // Translucent over shown children, its own drawing goes into their group at full alpha.
  it.fills = ObjectPainter::fillsOf(it.drawing, it.m, it.alpha < 1 && it.end > index + 1 ? 1.0 : it.alpha);
  const PixelRect unclipped =
      PixelRect::around(it.m.apply(it.fills ? painter_->localInk(o, it.drawing, it.fills) : ink), kEdgeMargin);
  it.box = unclipped.intersect(image_);
  it.whole = it.box == unclipped;
}

}  // namespace pelmora
