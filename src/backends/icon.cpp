/*
 * Draws the icon screen in a small runtime of its own, scaled and centred to fill a square, and
 * hands out the pixels. They stay premultiplied in IconImage, which suits the PNG writer;
 * straight() converts them for users that need plain colours.
 */
#include "backends/icon.h"

#include <algorithm>
#include <cmath>

#include <cairo.h>

#include "rendering/renderer.h"
#include "scene/runtime.h"

namespace pelmora {

namespace {

uint32_t channel(uint32_t pixel, int shift) { return (pixel >> shift) & 0xff; }

}  // namespace

std::optional<IconImage> drawIcon(const std::filesystem::path& appDir, int size, std::string* error) {
  RuntimeOptions o;
  o.appDir = appDir;
  o.stageWidth = o.stageHeight = size;
  Runtime rt(std::move(o));
  rt.boot(kIconScreen);
  Rect extent = rt.stage().contentExtent();
  if (rt.liveScreens().empty() || extent.empty || extent.w <= 0 || extent.h <= 0) {
    *error = rt.log().lines().empty() ? std::string("the icon draws nothing") : rt.log().lines().back();
    return std::nullopt;
  }
  // Pictures are drawn from a quarter of a pixel: the icon keeps that much
  // clear of its square's edges, so that its placement can round either way.
  const double scale = (size - 0.5) / std::max(extent.w, extent.h);
  auto quarter = [](double v) { return std::round(v * 4) / 4; };
  LoaderSlot& icon = rt.rootSlot();
  icon.setScale(scale);
  // For size 64 and an extent 100 wide starting at x = 10, the scale is 0.635 and the position
  // -6.1, rounded to -6. The picture then spans 0.35 to 63.85, inside the square.
  icon.setPosition({quarter((size - extent.w * scale) / 2 - extent.x * scale),
                    quarter((size - extent.h * scale) / 2 - extent.y * scale)});

  Renderer drawing(size, size);
  drawing.setTransparentGround(true);
  drawing.render(rt.stage(), true);

  IconImage out;
  out.size = size;
  out.argb.resize(static_cast<size_t>(size) * size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) out.argb[static_cast<size_t>(y) * size + x] = drawing.pixel(x, y);
  return out;
}

std::vector<uint32_t> IconImage::straight() const {
  std::vector<uint32_t> s(argb.size());
  for (size_t i = 0; i < argb.size(); ++i) {
    uint32_t a = channel(argb[i], 24);
    uint32_t px = a << 24;
    // Premultiplied 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128; adding half of alpha rounds
    // to nearest. Fully transparent pixels become 0, which also avoids dividing by zero.
    if (a > 0)
      for (int shift : {16, 8, 0}) px |= ((channel(argb[i], shift) * 255 + a / 2) / a) << shift;
    s[i] = px;
  }
  return s;
}

bool IconImage::writePng(const std::filesystem::path& file) const {
  // Cairo borrows the pixels and wants a non-const pointer, but writing the PNG only reads them.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(argb.data())), CAIRO_FORMAT_ARGB32, size, size, size * 4);
  bool ok = cairo_surface_write_to_png(surface, file.string().c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace pelmora
