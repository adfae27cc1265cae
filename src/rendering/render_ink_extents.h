// What an object's own drawing covers in its own coordinates, measured
// from what cairo draws and kept by raster key: a stroke's mitred corners
// and a text's glyphs reach beyond the boxes that the pictures give.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>

#include "scene/display_object.h"

namespace pelmora {

class ImageFiles;

class InkExtents {
 public:
  explicit InkExtents(ImageFiles& images) : images_(images) {}
  // Without the first `fills` pictures when those are filled straight. An
  // object with no raster key is taken at its own bounds, unmeasured.
  Rect of(const DisplayObject& o, const Drawing& d, size_t fills);
  // Lets go of what was measured for screens that went.
  void forgetGone();

 private:
  struct Key {
    const void* what;
    size_t fills;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const { return std::hash<const void*>()(k.what) * 31 + k.fills; }
  };
  struct Measured {
    std::weak_ptr<const void> owner;
    Rect local;
  };
  ImageFiles& images_;
  std::unordered_map<Key, Measured, KeyHash> measured_;
};

}  // namespace pelmora
