// Geometry of the drawn primitives of a frame: their extent and whether
// they cover a point. The renderer draws them; these decide hits and bounds.
#pragma once

#include <optional>
#include <vector>

#include "package/screen_file.h"
#include "scene/geometry.h"

namespace pelmora {

Rect pictureBounds(const package::Picture& p);
bool pictureHit(const package::Picture& p, Point local);
Rect picturesBounds(const std::vector<package::Picture>& pictures);
bool picturesHit(const std::vector<package::Picture>& pictures, Point local);
// The largest rectangle that a filled, opaque rectangle among the pictures
// covers (its rounded corners left out), if there is one.
std::optional<Rect> picturesOpaqueArea(const std::vector<package::Picture>& pictures);

// Distance from a point to the segment a-b.
double segmentDistance(Point p, Point a, Point b);

}  // namespace pelmora
