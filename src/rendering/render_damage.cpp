#include "rendering/render_damage.h"

#include <cmath>

namespace pelmora {

namespace {
// Damage that covers more of the image than this is drawn as one full redraw.
constexpr double kFullRedrawShare = 0.5;
constexpr size_t kMaxRegions = 64;
}  // namespace

void DamageTracker::compare(std::vector<DisplayItem>& items, std::vector<PixelRect>& out) {
  auto add = [&](const PixelRect& r) {
    if (!r.empty()) out.push_back(r);
  };
  for (auto& rec : records_) rec.seen = false;
  for (auto& it : items) {
    auto found = recordOf_.find(it.obj->serial());
    if (found == recordOf_.end()) {
      add(it.own);
      continue;
    }
    Record& rec = records_[found->second];
    rec.seen = true;
    const bool moved = !sameMatrix(rec.m, it.m);
    // Moved by whole pixels, it can be drawn from one raster wherever it goes.
    it.steady = sameWithinPixel(rec.m, it.m) && rec.content == it.content;
    it.slid = moved && sameLinearPart(rec.m, it.m) && rec.content == it.content;
    it.sliding = it.slid && rec.slid;
    if (rec.alpha != it.alpha || rec.filters != it.obj->filters() || rec.order != it.order ||
        rec.clipped != it.clipped || rec.clip != it.clip) {
      add(rec.subtree);
      add(it.subtree);
    } else if (moved) {
      add(rec.own);
      add(it.own);
    } else if (rec.content != it.content) {
      // Strokes added or paint stamped say where; anything else redraws all it covered and covers.
      if (auto part = it.drawing.changedSince(rec.content)) {
        it.grew = true;
        add(PixelRect::around(it.m.apply(*part), kEdgeMargin).intersect(it.own));
      } else {
        add(rec.own);
        add(it.own);
      }
    } else if (rec.own != it.own) {
      add(rec.own);
      add(it.own);
    }
  }
  for (const auto& rec : records_)
    if (!rec.seen) add(rec.own);
}

void DamageTracker::remember(const std::vector<DisplayItem>& items) {
  records_.resize(items.size());
  recordOf_.clear();
  recordOf_.reserve(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    const DisplayItem& it = items[i];
    Record& rec = records_[i];
    static_cast<DrawnState&>(rec) = it;
    rec.serial = it.obj->serial();
    rec.filters = it.obj->filters();
    recordOf_[rec.serial] = i;
  }
}

void DamageTracker::forget() {
  records_.clear();
  recordOf_.clear();
}

void mergeRegions(std::vector<PixelRect>& rs, const PixelRect& image) {
  for (auto& r : rs) r = r.intersect(image);
  std::erase_if(rs, [](const PixelRect& r) { return r.empty(); });
  // While too many are left, those a little further apart are joined too.
  for (int64_t slack = 32 * 32;; slack *= 4) {
    std::vector<PixelRect> out;
    for (PixelRect r : rs) {
      for (size_t i = 0; i < out.size();) {
        PixelRect u = out[i].unite(r);
        if (out[i].intersects(r) || u.area() <= out[i].area() + r.area() + slack) {
          r = u;
          out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
          i = 0;   // what it has grown into may now reach one passed over
        } else {
          ++i;
        }
      }
      out.push_back(r);
    }
    rs = std::move(out);
    if (rs.size() <= kMaxRegions) break;
  }
  int64_t area = 0;
  for (const auto& r : rs) area += r.area();
  if (double(area) > kFullRedrawShare * double(image.area())) rs = {image};
}

}  // namespace pelmora
