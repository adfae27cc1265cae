/*
 * Tells a renderer which area is surely opaque and what changed since a content version; for
 * strokes, a version is turned into an index in the list.
 */
#include "scene/drawing.h"

#include "scene/bitmap.h"
#include "scene/ink.h"
#include "scene/pictures.h"

namespace pelmora {

std::optional<Rect> Drawing::opaqueArea() const {
  if (kind != Kind::Pictures || !pictures) return std::nullopt;
  return picturesOpaqueArea(*pictures);
}

std::optional<Rect> Drawing::changedSince(uint64_t since) const {
  switch (kind) {
    case Kind::Strokes: {
      if (!strokes || since < strokesFrom) return std::nullopt;
      // With strokesFrom 10 and since 12 the index is 2, so of five strokes the last three count.
      const size_t from = static_cast<size_t>(since - strokesFrom);
      // An empty rectangle says nothing changed; nullopt says the extent is unknown.
      if (from >= strokes->size()) return Rect{};
      return strokesBounds({strokes->begin() + static_cast<std::ptrdiff_t>(from), strokes->end()});
    }
    case Kind::Image: return image ? image->damageSince(since) : std::nullopt;
    case Kind::Pictures:
    case Kind::Nothing: break;
  }
  return std::nullopt;
}

std::optional<std::span<const InkSegment>> Drawing::strokesAddedSince(uint64_t since) const {
  if (kind != Kind::Strokes || !strokes || since < strokesFrom) return std::nullopt;
  const size_t from = static_cast<size_t>(since - strokesFrom);
  // An index equal to the size passes and gives an empty span.
  if (from > strokes->size()) return std::nullopt;
  return std::span<const InkSegment>(*strokes).subspan(from);
}

}  // namespace pelmora
