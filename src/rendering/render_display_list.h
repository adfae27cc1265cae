// The tree as this drawing will draw it: one item per shown object, in
// drawing order, each followed by its descendants, with where it stands on
// the image and how it is to be drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "rendering/render_pixels.h"
#include "scene/display_object.h"

namespace pelmora {

class ObjectPainter;
class Stage;

// What decides an object's pixels, kept from one drawing to the next.
struct DrawnState {
  Matrix m;                 // its coordinates to the stage's
  double alpha = 1;
  uint64_t content = 0, order = 0;
  PixelRect own;            // what its own drawing can touch, with the reach of glows around it
  PixelRect subtree;        // the same with every descendant's
  PixelRect clip;           // where it and its descendants show, if `clipped`
  bool clipped = false;
  bool slid = false;        // moved since the drawing before, without turning, scaling or drawing otherwise
};

struct DisplayItem : DrawnState {
  const DisplayObject* obj = nullptr;
  Drawing drawing;
  bool glow = false;
  bool group = false;       // drawn with its descendants through a layer of its own
  // Stood and showed alike in the last drawing (or moved by whole pixels):
  // what is new or changes from frame to frame is drawn from its vectors.
  bool steady = false;
  // Slid in this drawing and the one before: it comes back to the same
  // quarter pixels again and again, and its rasters serve there.
  bool sliding = false;
  bool grew = false;        // its drawing grew since the last drawing, and it says where
  size_t end = 0;           // the index past its descendants
  bool mayCover = false;    // stands where an opaque picture of it would hide what lies beneath
  PixelRect box;            // the layer its own drawing is made in: its pixels on the image
  bool whole = false;       // its own drawing lies wholly on the image
  size_t fills = 0;         // the rectangles its drawing begins with, filled straight
};

class DisplayList {
 public:
  void build(const Stage& stage, ObjectPainter& painter, const PixelRect& image);
  std::vector<DisplayItem>& items() { return items_; }
  const std::vector<DisplayItem>& items() const { return items_; }
  void clear() { items_.clear(); }

 private:
  void collect(const DisplayObject& o, const Matrix& parent, int spread, bool inGroup, const PixelRect* clip);

  std::vector<DisplayItem> items_;
  ObjectPainter* painter_ = nullptr;
  PixelRect image_;
};

}  // namespace pelmora
