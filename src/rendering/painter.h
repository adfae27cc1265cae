// What display objects draw with: a cairo context set to the object's own
// coordinates, and the picture files that the renderer has read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "package/screen_file.h"
#include "scene/geometry.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace pelmora {

struct Assets;
struct Drawing;
struct InkSegment;

// The largest image read, by its header, before anything is decoded: a few
// hundred kilobytes of PNG can claim gigabytes of pixels.
inline constexpr uint32_t kMaxImageSide = 4096;
inline constexpr uint64_t kMaxImagePixels = uint64_t(16) << 20;

// PNG files, each read once; a file that cannot be read is remembered as
// missing, with one fault line.
class ImageFiles {
 public:
  ImageFiles() = default;
  ~ImageFiles();
  ImageFiles(const ImageFiles&) = delete;
  ImageFiles& operator=(const ImageFiles&) = delete;
  // Null when `file` is no file of the application folder `folder` (see
  // openInFolder), is too large, or cannot be read as a PNG.
  cairo_surface_t* get(const std::filesystem::path& folder, const std::filesystem::path& file);
  // The fault lines since the last call.
  std::vector<std::string> takeFaults() { return std::exchange(faults_, {}); }

 private:
  std::map<std::string, cairo_surface_t*> images_;
  std::vector<std::string> faults_;
};

class Painter {
 public:
  // Draws into `cr`; a null `cr` draws nothing there. The first `fills` of a
  // frame's pictures, opaque rectangles on whole pixels (see leadingFills),
  // go to `fillsCr` instead, or nowhere when it is null.
  Painter(cairo_t* cr, ImageFiles& images, cairo_t* fillsCr = nullptr, size_t fills = 0)
      : cr_(cr), fillsCr_(fillsCr), fills_(fills), images_(images) {}

  // What an object draws, as it describes it.
  void draw(const Drawing& drawing);
  // Only the strokes it added since content version `since`, on top of what
  // it drew then; false where its drawing has not only grown since, and
  // then nothing is drawn.
  bool drawAdded(const Drawing& drawing, uint64_t since);
  // A frame's pictures, bottom first; image pictures are files beside `assets`.
  void pictures(const std::vector<package::Picture>& pictures, const Assets* assets);
  // How many of the pictures, from the first, are opaque, unstroked,
  // square-cornered rectangles whose edges fall on whole pixels under `m`:
  // filled straight onto any surface they are exactly the same, so they need
  // no layer of their own.
  static size_t leadingFills(const std::vector<package::Picture>& pictures, const Matrix& m);
  void strokes(std::span<const InkSegment> segments);
  // An image at the origin, pixel for pixel.
  void surface(cairo_surface_t* image);

 private:
  void picture(const package::Picture& p, const Assets* assets);
  cairo_t* cr_;
  cairo_t* fillsCr_;
  size_t fills_;
  ImageFiles& images_;
};

}  // namespace pelmora
