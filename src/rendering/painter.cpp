/*
 * Turns descriptions of drawings into cairo calls. A drawing's kind leads to package pictures, ink
 * strokes or a bitmap surface, and drawAdded paints just the strokes that are new. Pictures are
 * split over two contexts, the leading opaque rectangles to one and the rest to the other, and
 * either may be null. Image pictures come from a cache that checks the PNG header before decoding
 * and keeps failures as null entries. Each picture leaves the path empty, and changed line caps
 * and joins are put back, so one picture does not alter the next.
 */
#include "rendering/painter.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>

#include <cairo.h>

#include "package/assets.h"
#include "package/folder_file.h"
#include "scene/bitmap.h"
#include "scene/drawing.h"
#include "scene/ink.h"

namespace pelmora {

namespace {

void setColour(cairo_t* cr, const package::Colour& c) {
  // Splits a packed 0xRRGGBB into cairo's 0 to 1 range: 0x00CCFF gives red 0, green 204 / 255 =
  // 0.8 and blue 1.
  cairo_set_source_rgba(cr, ((c.rgb >> 16) & 0xff) / 255.0, ((c.rgb >> 8) & 0xff) / 255.0, (c.rgb & 0xff) / 255.0,
                        c.alpha);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // A radius over half the shorter side would make the corner arcs overlap: a 40 by 10 box asked
  // for radius 8 gets 5.
  r = std::min({r, w / 2, h / 2});
  if (r <= 0) {
    cairo_rectangle(cr, x, y, w, h);
    return;
  }
  // Starts without a current point, so that no line runs in from earlier drawing. Cairo itself
  // joins the end of each arc to the start of the next, which gives the straight sides.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void fillAndStroke(cairo_t* cr, const package::Picture& p) {
  if (p.fill) {
    setColour(cr, *p.fill);
    // A plain fill uses up the path, so it is preserved when the stroke still needs it.
    if (p.stroke && p.lineWidth > 0) cairo_fill_preserve(cr); else cairo_fill(cr);
  }
  if (p.stroke && p.lineWidth > 0) {
    setColour(cr, *p.stroke);
    cairo_set_line_width(cr, p.lineWidth);
    cairo_stroke(cr);
  }
  // With neither fill nor stroke the path would still be there and would be drawn with the next
  // picture.
  cairo_new_path(cr);
}

}  // namespace

ImageFiles::~ImageFiles() {
  for (auto& [path, img] : images_)
    if (img) cairo_surface_destroy(img);
}

namespace {

uint32_t bigEndian(const unsigned char* b) { return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3]; }

// What is wrong with a file by its header, which is all that is read of it:
// no PNG at all, or a size too large to decode.
std::optional<std::string> headerFault(int fd) {
  static const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The 8-byte signature, the chunk's length (4) and type (4), then width at 16 and height at 20,
  // both big-endian.
  unsigned char head[24];
  // pread leaves the file offset at the start, where the decoder begins to read afterwards.
  if (::pread(fd, head, sizeof head, 0) != ssize_t(sizeof head) || std::memcmp(head, signature, sizeof signature) != 0 ||
      std::memcmp(head + 12, "IHDR", 4) != 0)
    return "not a PNG file";
  const uint32_t w = bigEndian(head + 16), h = bigEndian(head + 20);
  // The product is taken in 64 bits, since two 32-bit sizes can overflow 32. 4096 x 4096 is
  // exactly the pixel limit and passes.
  if (w <= kMaxImageSide && h <= kMaxImageSide && uint64_t(w) * h <= kMaxImagePixels) return std::nullopt;
  return std::to_string(w) + " x " + std::to_string(h) + " pixels, more than " + std::to_string(kMaxImageSide) +
         " a side or " + std::to_string(kMaxImagePixels >> 20) + " M in all";
}

cairo_status_t readAll(void* closure, unsigned char* data, unsigned int length) {
  const int fd = *static_cast<const int*>(closure);
  while (length > 0) {
    // A read may return fewer bytes than asked for, while cairo wants the full length, so the loop
    // goes on until it is filled. The end of the file before that is an error.
    const ssize_t got = ::read(fd, data, length);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return CAIRO_STATUS_READ_ERROR;
    data += got;
    length -= static_cast<unsigned int>(got);
  }
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// The cache keeps ownership of the surface; callers must not destroy it.
cairo_surface_t* ImageFiles::get(const std::filesystem::path& folder, const std::filesystem::path& file) {
  auto it = images_.find(file.string());
  if (it != images_.end()) return it->second;
  // This enters null at once, so each refusal below leaves the file remembered as missing and its
  // fault is reported once. The reference stays valid because map entries do not move.
  cairo_surface_t*& img = images_[file.string()];
  auto refuse = [&](const std::string& why) {
    faults_.push_back("image " + file.string() + " cannot be shown (" + why + ")");
    return nullptr;
  };
  auto opened = openInFolder(folder, file);
  if (auto* why = std::get_if<std::string>(&opened)) return refuse(*why);
  int fd = std::get<FolderFile>(opened).fd();
  if (auto fault = headerFault(fd)) return refuse(*fault);
  img = cairo_image_surface_create_from_png_stream(readAll, &fd);
  // On failure cairo returns a surface in an error state rather than null, so the status has to be
  // asked.
  if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS || cairo_image_surface_get_width(img) <= 0) {
    const std::string why = cairo_status_to_string(cairo_surface_status(img));
    cairo_surface_destroy(img);
    img = nullptr;
    return refuse(why);
  }
  return img;
}

size_t Painter::leadingFills(const std::vector<package::Picture>& pictures, const Matrix& m) {
  // Under rotation or skew the edges may no longer run along the pixel grid.
  if (m.b != 0 || m.c != 0) return 0;
  auto whole = [](double v) { return v == std::floor(v); };
  size_t n = 0;
  for (const auto& p : pictures) {
    // Counting stops at the first picture that does not qualify, even if later ones would: those
    // lie above it and must be painted after it.
    if (p.kind != package::PictureKind::Rect || p.radius > 0 || !p.fill || p.fill->alpha < 1 || (p.stroke && p.lineWidth > 0) ||
        p.w <= 0 || p.h <= 0)
      break;
    const Point a = m.apply(Point{p.x, p.y}), b = m.apply(Point{p.x + p.w, p.y + p.h});
    // Edges are tested after the transform: x 10.5 with width 20 falls on 21 and 61 at scale 2 and
    // counts, but not at scale 1.
    if (!whole(a.x) || !whole(a.y) || !whole(b.x) || !whole(b.y)) break;
    ++n;
  }
  return n;
}

void Painter::pictures(const std::vector<package::Picture>& pictures, const Assets* assets) {
  for (size_t i = 0; i < pictures.size(); ++i) {
    if (i < fills_) {
      // Skipped here and not sent to the main context, so a caller can paint the fills and the
      // rest in separate passes.
      if (!fillsCr_) continue;
      const auto& p = pictures[i];
      cairo_rectangle(fillsCr_, p.x, p.y, p.w, p.h);
      setColour(fillsCr_, *p.fill);
      cairo_fill(fillsCr_);
    } else if (cr_) {
      picture(pictures[i], assets);
    }
  }
}

void Painter::picture(const package::Picture& p, const Assets* assets) {
  cairo_t* cr = cr_;
  switch (p.kind) {
    case package::PictureKind::Rect:
      roundedRect(cr, p.x, p.y, p.w, p.h, p.radius);
      fillAndStroke(cr, p);
      break;
    case package::PictureKind::Ellipse:
      if (p.w > 0 && p.h > 0) {
        cairo_save(cr);
        cairo_translate(cr, p.x + p.w / 2, p.y + p.h / 2);
        cairo_scale(cr, p.w / 2, p.h / 2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // The path keeps its ellipse shape, but the scale must be gone before stroking, or the
        // line would be thicker along the longer axis.
        cairo_restore(cr);
        fillAndStroke(cr, p);
      }
      break;
    case package::PictureKind::Polygon:
    case package::PictureKind::Polyline:
      cairo_move_to(cr, p.points[0].x, p.points[0].y);
      for (size_t i = 1; i < p.points.size(); ++i) cairo_line_to(cr, p.points[i].x, p.points[i].y);
      if (p.kind == package::PictureKind::Polygon) {
        cairo_close_path(cr);
        fillAndStroke(cr, p);
      } else {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        package::Picture line = p;
        // Cairo fills an open path as if it were closed, so a polyline's fill colour serves only
        // as its line colour when no stroke is given.
        line.fill.reset();
        if (!line.stroke) line.stroke = p.fill ? *p.fill : package::Colour{};
        if (line.lineWidth <= 0) line.lineWidth = 1;
        fillAndStroke(cr, line);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
      }
      break;
    case package::PictureKind::Text: {
      cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                             p.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
      cairo_set_font_size(cr, p.size);
      cairo_text_extents_t ext;
      cairo_text_extents(cr, p.text.c_str(), &ext);
      // Centres the visible ink, not the advance width. With x 10, width 100, ink width 40 and
      // bearing 2 the origin is 10 + 30 - 2 = 38, so the ink runs from 40 to 80, 30 from either
      // side.
      double tx = p.x + (p.w - ext.width) / 2 - ext.x_bearing;
      double ty = p.y + (p.h - ext.height) / 2 - ext.y_bearing;
      cairo_move_to(cr, tx, ty);
      setColour(cr, p.fill ? *p.fill : package::Colour{});
      cairo_show_text(cr, p.text.c_str());
      cairo_new_path(cr);
      break;
    }
    case package::PictureKind::Image: {
      cairo_surface_t* img = assets ? images_.get(assets->root, assets->dir / p.file) : nullptr;
      if (img) {
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        // Stretches the image to the picture's box, each axis on its own: 200 pixels in a width of
        // 100 scale by 0.5.
        cairo_scale(cr, p.w / cairo_image_surface_get_width(img), p.h / cairo_image_surface_get_height(img));
        cairo_set_source_surface(cr, img, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
      } else {
        // A missing picture shows as a crossed box, so that it is seen and not mistaken for art.
        cairo_rectangle(cr, p.x, p.y, p.w, p.h);
        cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.8, 0, 0);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_move_to(cr, p.x, p.y);
        cairo_line_to(cr, p.x + p.w, p.y + p.h);
        cairo_move_to(cr, p.x + p.w, p.y);
        cairo_line_to(cr, p.x, p.y + p.h);
        cairo_stroke(cr);
      }
      break;
    }
  }
}

void Painter::draw(const Drawing& d) {
  switch (d.kind) {
    case Drawing::Kind::Pictures: pictures(*d.pictures, d.assets); break;
    case Drawing::Kind::Strokes: strokes(*d.strokes); break;
    case Drawing::Kind::Image:
      if (d.image) surface(d.image->surface());
      break;
    case Drawing::Kind::Nothing: break;
  }
}

bool Painter::drawAdded(const Drawing& d, uint64_t since) {
  auto added = d.strokesAddedSince(since);
  // An empty list of added strokes is a success with nothing to paint; only a missing list sends
  // the caller to a full redraw.
  if (!added) return false;
  strokes(*added);
  return true;
}

void Painter::strokes(std::span<const InkSegment> segments) {
  if (!cr_) return;
  // Segments are stroked one by one, so round caps close the gaps where they meet at an angle.
  // They also make a segment of zero length show as a dot.
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  for (const auto& s : segments) {
    cairo_set_source_rgba(cr_, ((s.style.rgb >> 16) & 0xff) / 255.0, ((s.style.rgb >> 8) & 0xff) / 255.0,
                          (s.style.rgb & 0xff) / 255.0, s.style.alpha);
    cairo_set_line_width(cr_, s.style.width);
    cairo_move_to(cr_, s.from.x, s.from.y);
    cairo_line_to(cr_, s.to.x, s.to.y);
    cairo_stroke(cr_);
  }
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
}

void Painter::surface(cairo_surface_t* image) {
  if (!cr_) return;
  cairo_set_source_surface(cr_, image, 0, 0);
  cairo_paint(cr_);
}

}  // namespace pelmora
