// Image pictures read from the application folder: drawn when they are
// small enough PNG files inside it, else a crossed box and one fault line.
#include "rendering/painter.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cairo.h>

#include <fstream>
#include <iterator>

#include "package/folder_file.h"
#include "rendering/renderer.h"
#include "support/temp_app.h"

namespace pelmora::test {
namespace {

namespace fs = std::filesystem;

// Fills the whole image with opaque red, so any point sampled from a drawn picture tells whether
// the file was used.
bool writeRedPng(const fs::path& file, int w, int h) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 1, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  fs::create_directories(file.parent_path());
  const bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

package::Symbol imageOf(const std::string& name, const std::string& file) {
  package::Picture p;
  p.kind = package::PictureKind::Image;
  p.file = file;
  // The picture is 20 by 20 on the stage whatever the file's own size, so all cases can be sampled
  // at the same offset.
  p.w = p.h = 20;
  package::Symbol s;
  s.name = name;
  s.frames.push_back({});
  s.frames[0].pictures.push_back(p);
  return s;
}

class ImageFilesTest : public RuntimeTest {};

TEST_F(ImageFilesTest, OnlyASmallEnoughPngInsideTheFolderIsDecodedAndDrawn) {
  TempApp elsewhere;
  const fs::path d = app.dir() / "s";
  ASSERT_TRUE(writeRedPng(d / "small.png", 8, 8));
  // Exactly at the limit and still accepted, while the two files after it are one pixel over, one
  // in each direction.
  ASSERT_TRUE(writeRedPng(d / "edge.png", kMaxImageSide, 1));
  ASSERT_TRUE(writeRedPng(d / "wide.png", kMaxImageSide + 1, 1));
  ASSERT_TRUE(writeRedPng(d / "tall.png", 1, kMaxImageSide + 1));
  ASSERT_TRUE(writeRedPng(elsewhere.dir() / "red.png", 8, 8));
  // The link lies inside the folder but its target does not, so the path alone would look
  // acceptable.
  fs::create_symlink(elsewhere.dir() / "red.png", d / "out.png");
  // A plain open of a pipe for reading waits until a writer appears, so a painter that did not
  // look at the file type first could hang here.
  ASSERT_EQ(::mkfifo((d / "pipe.png").c_str(), 0600), 0);
  app.writeText("s/text.png", "not a picture");
  // A small file whose header claims ten billion pixels.
  std::string claims;
  {
    std::ifstream in(d / "small.png", std::ios::binary);
    claims.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const unsigned char huge[8] = {0, 1, 0x86, 0xa0, 0, 1, 0x86, 0xa0};   // 100000 x 100000
    // In a PNG, 8 bytes of signature and 8 of chunk length and type come before the width and
    // height, which are big-endian: 00 01 86 a0 is 100000.
    claims.replace(16, 8, reinterpret_cast<const char*>(huge), 8);
  }
  app.writeText("s/claims.png", claims);
  const std::string tooLarge = " pixels, more than 4096 a side or 16 M in all)";
  struct Case {
    const char* file;
    std::string fault;   // empty: drawn
  };
  const Case cases[] = {
      {"small.png", ""},
      {"edge.png", ""},
      {"wide.png", "(4097 x 1" + tooLarge},
      {"tall.png", "(1 x 4097" + tooLarge},
      {"claims.png", "(100000 x 100000" + tooLarge},
      {"out.png", std::string("(") + kOutsideFolder + ")"},
      {"pipe.png", std::string("(") + kNotRegular + ")"},
      {"text.png", "(not a PNG file)"},
  };
  std::vector<package::Symbol> symbols;
  std::vector<package::Placement> placements;
  for (const Case& c : cases) {
    // Taken before the symbol is added, so the name, the position and the case share one index.
    const std::string name = "i" + std::to_string(symbols.size());
    placements.push_back(placed(name, name, 10 + 30 * double(symbols.size()), 10));
    symbols.push_back(imageOf(name, c.file));
  }
  app.write("s/images", screenWith(symbols, placements));
  boot("s/images");
  // Pictures start 30 apart from x = 10, so the last of the eight spans 220 to 240 in a width of
  // 250.
  Renderer renderer(30 * int(std::size(cases)) + 10, 40);
  // Drawing twice with force would log a fault twice if failures were not remembered; the count of
  // 1 below relies on it.
  for (int round = 0; round < 2; ++round) renderer.render(rt->stage(), true);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.file);
    // Off the crossed box's diagonals; scaled down, an image's red may take in a little of the ground.
    const uint32_t px = renderer.pixel(int(15 + 30 * i), 20);
    const bool red = (px >> 16 & 0xff) == 0xff && (px >> 8 & 0xff) < 0x20;
    EXPECT_EQ(red, c.fault.empty());
    if (!c.fault.empty()) {
      EXPECT_EQ(logged("image " + (d / c.file).string() + " cannot be shown " + c.fault), 1u) << "once";
    }
  }
  // Six of the eight cases carry a fault, so this also rules out faults of any other kind.
  EXPECT_EQ(rt->log().faults().size(), 6u);
}

}  // namespace
}  // namespace pelmora::test
