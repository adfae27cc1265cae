/*
 * Checks where pictures take a point, the bounds they report, and the distance from a point to a
 * segment. One helper builds all the pictures on the same 100 by 50 box at the origin, so the
 * cases differ only in kind, paint and line width, and the expected numbers follow from that box.
 */
#include "scene/pictures.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

using package::Colour;
using package::Picture;
using package::PictureKind;

// Fill and stroke stay unset unless asked for, which is how the cases tell an outline from a
// filled shape.
Picture make(PictureKind kind, bool fill, bool stroke, double lineWidth = 0) {
  Picture p;
  p.kind = kind;
  p.x = 0;
  p.y = 0;
  p.w = 100;
  p.h = 50;
  if (fill) p.fill = Colour{0x112233, 1};
  if (stroke) p.stroke = Colour{0x445566, 1};
  p.lineWidth = lineWidth;
  // For both kinds the corners are the same, but the polygon's closing edge from (0, 50) to (0, 0)
  // is not part of the polyline.
  if (kind == PictureKind::Polygon || kind == PictureKind::Polyline) p.points = {{0, 0}, {100, 0}, {0, 50}};
  if (kind == PictureKind::Text) p.text = "7";
  return p;
}

TEST(PicturesTest, APictureTakesAPointOnlyWhereItDraws) {
  struct Case {
    const char* what;
    Picture p;
    Point q;
    bool hit;
  };
  // A 10 wide outline reaches 5 to each side of the edge, so x = 3 and x = -4 both hit. The filled
  // ellipse misses (2, 2) because (48/50)² + (23/25)² is about 1.77, above 1. In the triangle,
  // x/100 + y/50 is 0.4 at (20, 10), inside, and 1.8 at (90, 45), outside. The polyline has no
  // stroke set and still hits within half its width: 3 is under 4.
  for (const Case& c : {
           Case{"filled rect inside", make(PictureKind::Rect, true, false), {50, 25}, true},
           Case{"filled rect outside", make(PictureKind::Rect, true, false), {101, 25}, false},
           Case{"outlined rect, middle", make(PictureKind::Rect, false, true, 10), {50, 25}, false},
           Case{"outlined rect, on its line", make(PictureKind::Rect, false, true, 10), {3, 25}, true},
           Case{"outlined rect, line's outer half", make(PictureKind::Rect, false, true, 10), {-4, 25}, true},
           Case{"filled ellipse centre", make(PictureKind::Ellipse, true, false), {50, 25}, true},
           Case{"filled ellipse, box corner", make(PictureKind::Ellipse, true, false), {2, 2}, false},
           Case{"ring middle", make(PictureKind::Ellipse, false, true, 6), {50, 25}, false},
           Case{"ring line", make(PictureKind::Ellipse, false, true, 6), {50, 1}, true},
           Case{"filled triangle inside", make(PictureKind::Polygon, true, false), {20, 10}, true},
           Case{"filled triangle, other half of its box", make(PictureKind::Polygon, true, false), {90, 45}, false},
           Case{"outlined triangle, edge", make(PictureKind::Polygon, false, true, 4), {50, 25}, true},
           Case{"outlined triangle, inside", make(PictureKind::Polygon, false, true, 4), {20, 10}, false},
           Case{"polyline near", make(PictureKind::Polyline, false, false, 8), {50, 3}, true},
           Case{"polyline far", make(PictureKind::Polyline, false, false, 8), {20, 10}, false},
           Case{"text box", make(PictureKind::Text, false, false), {99, 49}, true},
           Case{"image box", make(PictureKind::Image, false, false), {0, 0}, true},
           Case{"image outside", make(PictureKind::Image, false, false), {-1, 0}, false},
       })
    EXPECT_EQ(pictureHit(c.p, c.q), c.hit) << c.what;
}

TEST(PicturesTest, BoundsIncludeHalfTheLine) {
  Rect filled = pictureBounds(make(PictureKind::Rect, true, false));
  EXPECT_EQ(filled, (Rect{0, 0, 100, 50, false}));
  // Half of 10 is added on each side: the origin moves to -5 and the size grows by 10 to 110 by
  // 60.
  Rect outlined = pictureBounds(make(PictureKind::Rect, true, true, 10));
  EXPECT_EQ(outlined, (Rect{-5, -5, 110, 60, false}));
  Rect line = pictureBounds(make(PictureKind::Polyline, false, false, 4));
  EXPECT_EQ(line, (Rect{-2, -2, 104, 54, false}));
  std::vector<Picture> both{make(PictureKind::Rect, true, false), make(PictureKind::Rect, true, false)};
  // The second picture now spans 200 to 300, so the joint bounds run from 0 to 300 and take in the
  // gap between the two.
  both[1].x = 200;
  EXPECT_EQ(picturesBounds(both), (Rect{0, 0, 300, 50, false}));
  EXPECT_TRUE(picturesBounds({}).empty);
  EXPECT_FALSE(picturesHit({}, {0, 0}));
}

TEST(PicturesTest, SegmentDistance) {
  EXPECT_DOUBLE_EQ(segmentDistance({5, 3}, {0, 0}, {10, 0}), 3);
  // The point is 3 beyond the end and 4 to the side, giving 5; measured to the endless line it
  // would be 4.
  EXPECT_DOUBLE_EQ(segmentDistance({13, 4}, {0, 0}, {10, 0}), 5);   // past the end, to the end point
  EXPECT_DOUBLE_EQ(segmentDistance({3, 4}, {0, 0}, {0, 0}), 5);     // a segment of no length
}

}  // namespace
}  // namespace pelmora
