// Draws the display tree into a cairo image the size of the stage. The
// window shows this image scaled; the headless run writes it to PNG files.
#pragma once

#include <cstdint>
#include <map>
#include <string>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace pelmora {

class DisplayObject;
class Stage;

class Renderer {
 public:
  Renderer(int width, int height);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws the stage if anything changed since the last drawing (or when forced);
  // returns whether it drew.
  bool render(const Stage& stage, bool force = false);
  bool writePng(const std::string& file) const;

  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }
  const unsigned char* pixels() const;
  int stride() const;
  // Premultiplied ARGB at a pixel of the last drawing.
  uint32_t pixel(int x, int y) const;

 private:
  void draw(cairo_t* cr, const DisplayObject& o);
  void drawContent(cairo_t* cr, const DisplayObject& o);
  void drawWithGlow(cairo_t* cr, const DisplayObject& o);
  cairo_surface_t* image(const std::string& file);

  int width_;
  int height_;
  cairo_surface_t* surface_;
  uint64_t drawnAt_ = UINT64_MAX;
  std::map<std::string, cairo_surface_t*> images_;
};

}  // namespace pelmora
