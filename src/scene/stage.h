// The root of the display tree. Its listeners hear every press, release
// and move, wherever they land.
#pragma once

#include "scene/container.h"

namespace pelmora {

class Runtime;

class Stage : public Container {
 public:
  Stage(Runtime& runtime, int width, int height) : runtime_(runtime), width_(width), height_(height) {}

  Runtime& runtime() const { return runtime_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The region that everything shown occupies, hidden objects left out.
  Rect contentExtent() const;

  // Moves on with every change to what the stage shows: a renderer that
  // drew at this version has nothing to draw.
  uint64_t version() const { return version_; }
  void touch() { ++version_; }

 private:
  uint64_t version_ = 0;
  Runtime& runtime_;
  int width_;
  int height_;
};

}  // namespace pelmora
