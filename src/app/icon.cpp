/*
 * Runs the icon screen in a runtime of its own, fits its content into a square stage and renders
 * that stage twice to recover its transparency. The pixels come out as premultiplied ARGB, which
 * the PNG writer hands to cairo unchanged and straight() converts to plain colour values.
 */
#include "app/icon.h"

#include <algorithm>
#include <cmath>

#include <cairo.h>

#include "runtime/renderer.h"
#include "runtime/runtime.h"

namespace pelmora {

namespace {

// A black square under everything on a stage of `size`.
ClipRef blackGround(int size) {
  package::Picture p;
  p.kind = package::PictureKind::Rect;
  p.w = p.h = size;
  p.fill = package::Colour{0x000000, 1};
  auto assets = std::make_shared<Assets>();
  assets->file.root.frames.push_back(package::Frame{});
  assets->file.root.frames[0].pictures.push_back(p);
  return Clip::create(std::make_shared<ClipContext>(ClipContext{assets, nullptr, nullptr}), assets->file.root);
}

uint32_t channel(uint32_t pixel, int shift) { return (pixel >> shift) & 0xff; }

}  // namespace

std::optional<IconImage> drawIcon(const std::filesystem::path& appDir, int size, std::string* error) {
  RuntimeOptions o;
  o.appDir = appDir;
  o.stageWidth = o.stageHeight = size;
  Runtime rt(std::move(o));
  rt.boot(kIconScreen);
  Rect extent = rt.stage().contentExtent();
  // An empty extent must stop here, since the scale below divides by its longer side. `error` is
  // written without a check, so it must not be null.
  if (rt.liveScreens().empty() || extent.empty || extent.w <= 0 || extent.h <= 0) {
    *error = rt.log().lines().empty() ? std::string("the icon draws nothing") : rt.log().lines().back();
    return std::nullopt;
  }
  // The longer side fills the icon and the other is centred: at size 64, content of 32 by 16 at
  // (10, 4) gets scale 2 and position (-20, 8).
  const double scale = size / std::max(extent.w, extent.h);
  LoaderSlot& icon = rt.rootSlot();
  icon.setScale(scale);
  icon.setPosition({(size - extent.w * scale) / 2 - extent.x * scale, (size - extent.h * scale) / 2 - extent.y * scale});

  // The renderer draws a stage, whose ground is white. Drawn once on white
  // and once on black, each pixel tells its own alpha: on white a channel
  // reads P + (255 - A), on black P, with P its premultiplied value.
  Renderer onWhite(size, size), onBlack(size, size);
  onWhite.render(rt.stage(), true);
  // Index 0 puts the ground beneath the content. It goes in only after the white rendering, which
  // it would otherwise cover.
  rt.stage().addChildAt(blackGround(size), 0);
  onBlack.render(rt.stage(), true);

  IconImage out;
  out.size = size;
  out.argb.resize(static_cast<size_t>(size) * size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      uint32_t w = onWhite.pixel(x, y), b = onBlack.pixel(x, y);
      // The three differences are averaged to even out rounding. Half-transparent red reads
      // 255,127,127 on white and 128,0,0 on black: the spread is 381, so alpha is 255 - 127 = 128.
      int spread = 0;
      for (int shift : {16, 8, 0}) spread += int(channel(w, shift)) - int(channel(b, shift));
      uint32_t a = static_cast<uint32_t>(std::clamp(255 - int(std::lround(spread / 3.0)), 0, 255));
      uint32_t px = a << 24;
      // A premultiplied channel may not exceed its alpha, which rounding could otherwise cause.
      for (int shift : {16, 8, 0}) px |= std::min(channel(b, shift), a) << shift;
      out.argb[static_cast<size_t>(y) * size + x] = px;
    }
  return out;
}

// Divides by alpha, rounding to nearest: channel 32 at alpha 64 gives (8160 + 32) / 64 = 128.
// Alpha 0 skips the division and gives 0.
std::vector<uint32_t> IconImage::straight() const {
  std::vector<uint32_t> s(argb.size());
  for (size_t i = 0; i < argb.size(); ++i) {
    uint32_t a = channel(argb[i], 24);
    uint32_t px = a << 24;
    if (a > 0)
      for (int shift : {16, 8, 0}) px |= ((channel(argb[i], shift) * 255 + a / 2) / a) << shift;
    s[i] = px;
  }
  return s;
}

// Cairo works on `argb` in place, so the vector must hold size * size pixels and stay unchanged
// until the surface is destroyed.
bool IconImage::writePng(const std::filesystem::path& file) const {
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(argb.data())), CAIRO_FORMAT_ARGB32, size, size, size * 4);
  bool ok = cairo_surface_write_to_png(surface, file.string().c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace pelmora
