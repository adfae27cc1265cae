// What display objects draw with: a cairo context set to the object's own
// coordinates, and the picture files that the renderer has read.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "package/screen_file.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace pelmora {

struct Assets;
struct InkSegment;

// PNG files, each read once; a file that cannot be read is remembered as missing.
class ImageFiles {
 public:
  ImageFiles() = default;
  ~ImageFiles();
  ImageFiles(const ImageFiles&) = delete;
  ImageFiles& operator=(const ImageFiles&) = delete;
  // Null when the file cannot be read as a PNG.
  cairo_surface_t* get(const std::string& file);

 private:
  std::map<std::string, cairo_surface_t*> images_;
};

class Painter {
 public:
  Painter(cairo_t* cr, ImageFiles& images) : cr_(cr), images_(images) {}
  cairo_t* cairo() const { return cr_; }

  // A frame's pictures, bottom first; image pictures are files beside `assets`.
  void pictures(const std::vector<package::Picture>& pictures, const Assets* assets);
  void strokes(const std::vector<InkSegment>& segments);
  // An image at the origin, pixel for pixel.
  void surface(cairo_surface_t* image);

 private:
  void picture(const package::Picture& p, const Assets* assets);
  cairo_t* cr_;
  ImageFiles& images_;
};

}  // namespace pelmora
