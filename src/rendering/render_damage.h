// What each object was when last drawn, and the regions of the image where
// this drawing differs: what moved, old place and new, what changed, what
// came and what went.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "rendering/render_display_list.h"

namespace pelmora {

class DamageTracker {
 public:
  // The regions where `items` differ from what was last drawn, into `out`;
  // marks each item steady or grown as it finds it.
  void compare(std::vector<DisplayItem>& items, std::vector<PixelRect>& out);
  // What was drawn now, for the next comparison.
  void remember(const std::vector<DisplayItem>& items);
  void forget();
  // Whether the object of that serial was in the last drawing.
  bool drew(uint64_t serial) const { return recordOf_.count(serial) != 0; }

 private:
  struct Record : DrawnState {
    uint64_t serial = 0;
    std::vector<Glow> filters;
    bool seen = false;
  };
  std::vector<Record> records_;                      // by item of the last drawing
  std::unordered_map<uint64_t, size_t> recordOf_;    // serial -> index into records_
};

// Joins regions that overlap or lie close, within the image, so that few are
// drawn and none twice; damage over most of the image is one full redraw.
void mergeRegions(std::vector<PixelRect>& regions, const PixelRect& image);

}  // namespace pelmora
