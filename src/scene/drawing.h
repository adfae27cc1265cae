// What a display object itself shows, children aside, told to whoever draws
// it: the pictures, strokes or pixels it puts down, and what the drawer may
// rely on to draw it less often (a version, a key to share a raster by, a
// clipping rectangle). The object says what it is; the renderer decides.
// It points into the object: good until the object next changes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "scene/geometry.h"

namespace pelmora {

namespace package {
struct Picture;
}
struct Assets;
struct InkSegment;
class Bitmap;

struct Drawing {
  enum class Kind { Nothing, Pictures, Strokes, Image };
  Kind kind = Kind::Nothing;
  // Pictures: a frame's, bottom first; image pictures are files beside `assets`.
  const std::vector<package::Picture>* pictures = nullptr;
  const Assets* assets = nullptr;
  // Strokes: each one added since content version `strokesFrom` added one
  // to the version, so that what came since a version is known.
  const std::vector<InkSegment>* strokes = nullptr;
  uint64_t strokesFrom = 0;
  // Image: a pixel image put down pixel for pixel at the origin.
  const Bitmap* image = nullptr;

  // Changes whenever it would draw something else.
  uint64_t version = 0;
  // Objects with the same key draw the same pixels under the same
  // transform, for as long as `rasterOwner` lives. Null: never kept as a raster.
  const void* rasterKey = nullptr;
  std::weak_ptr<const void> rasterOwner;
  // A rectangle of its own coordinates outside which neither it nor its
  // descendants show, if it has one.
  std::optional<Rect> clip;
  // Whether a raster made while `owner` lived was made for this drawing's owner.
  bool rasterOwnedBy(const std::weak_ptr<const void>& owner) const {
    return !rasterOwner.owner_before(owner) && !owner.owner_before(rasterOwner);
  }

  // A rectangle of its own coordinates that it certainly covers with opaque paint, if one is known.
  std::optional<Rect> opaqueArea() const;
  // Whether it only puts pixels down one for one, so that under a
  // whole-pixel shift it can go straight onto any surface.
  bool wholePixels() const { return kind == Kind::Image; }
  // The part of what it covers that changed since content version `since`,
  // where that is known (strokes added, paint stamped); none means all of it.
  std::optional<Rect> changedSince(uint64_t since) const;
  // The strokes added since content version `since`, where its drawing has
  // only grown since then; none where it has not.
  std::optional<std::span<const InkSegment>> strokesAddedSince(uint64_t since) const;
};

}  // namespace pelmora
