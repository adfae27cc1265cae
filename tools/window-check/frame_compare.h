// Comparing what a window shows with the stage image it should show: the
// stage scaled into the window as the window scales it (bilinear, inside
// the letterbox), then pixel by pixel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "window/letterbox.h"

namespace pelmora {

// Opaque pixels, 0x00RRGGBB, row by row.
struct Image {
  int width = 0, height = 0;
  std::vector<uint32_t> px;
  uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * width + x]; }
  bool writePng(const std::string& file) const;
};

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
};

// The stage image scaled into a window of ww x wh, as the window should show it.
Image fitToWindow(cairo_surface_t* stage, int ww, int wh);

// The pixels of `shown` that differ from `expected` by more than
// `tolerance` levels in a channel.
struct Difference {
  int pixels = 0;           // pixels that differ
  int worst = 0;            // the largest difference, in channel levels
  Box where;                // the box around them
  std::vector<bool> differs;
  std::string describe() const;
  // The shown image dimmed, differing pixels in red, for a person to look at.
  Image picture(const Image& shown) const;
};
Difference compare(const Image& shown, const Image& expected, int tolerance);

// Mean absolute difference per channel: cheap, to pick the nearest of many candidates.
double meanDifference(const Image& a, const Image& b);

}  // namespace pelmora
