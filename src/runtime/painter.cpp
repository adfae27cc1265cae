/*
 * Turns drawings into cairo calls: vector pictures, ink strokes or a ready image, chosen by
 * draw(). Two contexts can take part: the first fills_ pictures go to fillsCr_ as plain rectangles
 * and everything else goes to cr_, and where a context is null its share is left out.
 * leadingFills() tells how many pictures qualify for the first share. Images come from ImageFiles,
 * which loads each file once and owns the surfaces.
 */
#include "runtime/painter.h"

#include <algorithm>
#include <cmath>

#include <cairo.h>

#include "runtime/assets.h"
#include "runtime/bitmap.h"
#include "runtime/drawing.h"
#include "runtime/ink.h"

namespace pelmora {

namespace {

// Splits 0xRRGGBB into cairo's 0 to 1 range: 0xff8000 gives 1, 128/255 and 0.
void setColour(cairo_t* cr, const package::Colour& c) {
  cairo_set_source_rgba(cr, ((c.rgb >> 16) & 0xff) / 255.0, ((c.rgb >> 8) & 0xff) / 255.0, (c.rgb & 0xff) / 255.0,
                        c.alpha);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // A radius larger than half a side would make the corners overlap: 8 on a box 10 wide and 40
  // high becomes 5.
  r = std::min({r, w / 2, h / 2});
  if (r <= 0) {
    cairo_rectangle(cr, x, y, w, h);
    return;
  }
  // Without a new sub-path, cairo would draw a line from the current point to the first arc. The
  // arcs themselves are joined by straight sides.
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
    // cairo_fill() drops the path, so it is preserved while a stroke still needs it.
    if (p.stroke && p.lineWidth > 0) cairo_fill_preserve(cr); else cairo_fill(cr);
  }
  if (p.stroke && p.lineWidth > 0) {
    setColour(cr, *p.stroke);
    cairo_set_line_width(cr, p.lineWidth);
    cairo_stroke(cr);
  }
  // With neither fill nor stroke the path is still there and would join the next picture's.
  cairo_new_path(cr);
}

}  // namespace

ImageFiles::~ImageFiles() {
  for (auto& [path, img] : images_)
    if (img) cairo_surface_destroy(img);
}

cairo_surface_t* ImageFiles::get(const std::string& file) {
  auto it = images_.find(file);
  if (it != images_.end()) return it->second;
  cairo_surface_t* img = cairo_image_surface_create_from_png(file.c_str());
  if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS || cairo_image_surface_get_width(img) <= 0) {
    cairo_surface_destroy(img);
    img = nullptr;
  }
  // A failed load is kept as null, so a missing or broken file is tried only once.
  images_[file] = img;
  return img;
}

// Counts the pictures at the front that are opaque, square-cornered, unstroked rectangles and land
// exactly on whole pixels. At scale 2 with no shift, x 1.5 and w 2 give edges 3 and 7 and pass,
// while x 0.25 gives 0.5 and ends the count. It stops at the first failure because pictures are
// painted in order, and a later rectangle may have to cover an earlier picture.
size_t Painter::leadingFills(const std::vector<package::Picture>& pictures, const Matrix& m) {
  // Under rotation or skew the edges do not follow the pixel grid.
  if (m.b != 0 || m.c != 0) return 0;
  auto whole = [](double v) { return v == std::floor(v); };
  size_t n = 0;
  for (const auto& p : pictures) {
    if (p.kind != package::PictureKind::Rect || p.radius > 0 || !p.fill || p.fill->alpha < 1 || (p.stroke && p.lineWidth > 0) ||
        p.w <= 0 || p.h <= 0)
      break;
    const Point a = m.apply(Point{p.x, p.y}), b = m.apply(Point{p.x + p.w, p.y + p.h});
    if (!whole(a.x) || !whole(a.y) || !whole(b.x) || !whole(b.y)) break;
    ++n;
  }
  return n;
}

void Painter::pictures(const std::vector<package::Picture>& pictures, const Assets* assets) {
  for (size_t i = 0; i < pictures.size(); ++i) {
    // fills_ must not exceed what leadingFills() counted: the fill is read unchecked here, and
    // radius and stroke are ignored.
    if (i < fills_) {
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
      // A zero scale cannot be inverted and would put the context into an error state, so a flat
      // ellipse is skipped.
      if (p.w > 0 && p.h > 0) {
        cairo_save(cr);
        cairo_translate(cr, p.x + p.w / 2, p.y + p.h / 2);
        cairo_scale(cr, p.w / 2, p.h / 2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // The path keeps its shape when the matrix is restored, and stroking after that gives the
        // outline an even width instead of one stretched with the circle.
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
        line.fill.reset();
        // A polyline is never filled. Its line takes the stroke colour, else the fill colour, else
        // the default one, and a width of zero or less becomes 1.
        if (!line.stroke) line.stroke = p.fill ? *p.fill : package::Colour{};
        if (line.lineWidth <= 0) line.lineWidth = 1;
        fillAndStroke(cr, line);
        // Back to cairo's defaults, so that the strokes of later pictures keep square corners.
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
      // Centres the ink itself, not the advance width: in a box at x 10 and 100 wide, ink 60 wide
      // with a bearing of 2 starts its text at 28, so the ink runs from 30 to 90.
      double tx = p.x + (p.w - ext.width) / 2 - ext.x_bearing;
      double ty = p.y + (p.h - ext.height) / 2 - ext.y_bearing;
      cairo_move_to(cr, tx, ty);
      setColour(cr, p.fill ? *p.fill : package::Colour{});
      cairo_show_text(cr, p.text.c_str());
      // Showing text leaves a current point behind, which the next path must not start from.
      cairo_new_path(cr);
      break;
    }
    case package::PictureKind::Image: {
      // Without assets there is no folder to look in, so the image counts as missing.
      cairo_surface_t* img = assets ? images_.get((assets->dir / p.file).string()) : nullptr;
      if (img) {
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        // Stretches the image to the picture's box, whatever its own proportions.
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

// Returns false, with nothing drawn, when the drawing cannot tell which strokes came after that
// version.
bool Painter::drawAdded(const Drawing& d, uint64_t since) {
  auto added = d.strokesAddedSince(since);
  if (!added) return false;
  strokes(*added);
  return true;
}

void Painter::strokes(std::span<const InkSegment> segments) {
  if (!cr_) return;
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  // Each segment is stroked on its own, so translucent ones build up where they meet. Round caps
  // also let a segment of no length show as a dot.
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
  // The image's top left goes to the origin of the current matrix, so the caller has to place the
  // context first.
  cairo_set_source_surface(cr_, image, 0, 0);
  cairo_paint(cr_);
}

}  // namespace pelmora
