/*
 * Checks what the renderer puts on its image, pixel by pixel, and how little it draws to get
 * there. The first fixtures boot a small screen, change its objects and read single pixels back.
 * The later tests keep one renderer over several changes and compare its whole image with a fresh
 * renderer's reference drawing, while they watch the regions drawn and the rasters kept. What
 * render does depends on the drawings before it, so the order of changes and drawings matters.
 */
#include "rendering/renderer.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstring>
#include <functional>

#include "support/temp_app.h"

namespace pelmora::test {
namespace {

struct Argb {
  int a, r, g, b;
};
Argb argb(uint32_t px) {
  return {int(px >> 24), int((px >> 16) & 0xff), int((px >> 8) & 0xff), int(px & 0xff)};
}

package::Symbol block(const std::string& name, uint32_t rgb, double size, int frames = 1) {
  package::Symbol s;
  s.name = name;
  for (int i = 0; i < frames; ++i) {
    package::Frame f;
    package::Picture p = square(0, 0, size, size);
    // Frame 1 has the given colour and any later one is pure green, so a change of frame shows in
    // one pixel: "red" reads 0xffff0000 and then 0xff00ff00.
    p.fill = package::Colour{i == 0 ? rgb : 0x00ff00, 1};
    f.pictures.push_back(p);
    s.frames.push_back(f);
  }
  return s;
}

class RendererTest : public RuntimeTest {
 protected:
  void SetUp() override {
    // These squares are laid out from their top left corner: "red" covers x and y from 20 to 59,
    // "half" x from 80 to 119, "hidden" x from 140 to 179, "glowing" x from 150 to 169 and y from
    // 80 to 99. The pixels read in the tests follow from these ranges.
    app.write("scene", screenWith({block("red", 0xff0000, 40, 2), block("blue", 0x0000ff, 40), block("green", 0x00ff00, 40),
                                   block("black", 0x000000, 20)},
                                  {placed("red", "red", 20, 20), placed("half", "blue", 80, 20), placed("hidden", "green", 140, 20),
                                   placed("glowing", "black", 150, 80)}));
    boot("scene");
    l = &logic("scene");
    l->need("red").gotoAndStop(1);
    l->need("half").setAlpha(0.5);
    l->need("hidden").setVisible(false);
    l->need("glowing").setFilters({Glow{}});   // red, blur 6, strength 2
  }
  TestLogic* l = nullptr;
  Renderer renderer{200, 120};
};

TEST_F(RendererTest, DrawsTheChosenPixels) {
  renderer.render(rt->stage(), true);
  // A filled rectangle.
  EXPECT_EQ(renderer.pixel(40, 40), 0xffff0000u);
  EXPECT_EQ(renderer.pixel(10, 10), 0xffffffffu);
  // Half of blue over the white ground.
  Argb half = argb(renderer.pixel(100, 40));
  EXPECT_EQ(half.a, 255);
  // Half of blue's 0 and half of white's 255 make 127.5, which may round either way, hence the
  // tolerance of 1; the blue channel is 255 in both and stays exact.
  EXPECT_NEAR(half.r, 128, 1);
  EXPECT_NEAR(half.g, 128, 1);
  EXPECT_EQ(half.b, 255);
  // A hidden object is not drawn.
  EXPECT_EQ(renderer.pixel(160, 40), 0xffffffffu);
}

TEST_F(RendererTest, AGlowColoursJustOutsideTheOutlineAndNothingFarAway) {
  renderer.render(rt->stage(), true);
  EXPECT_EQ(renderer.pixel(160, 90), 0xff000000u);   // the object itself stays on top
  // The second or third pixel outside the square. Red over white leaves the red channel at 255 and
  // lowers green and blue alike, so those two show the strength of the glow.
  for (Point p : {Point{148, 90}, Point{172, 90}, Point{160, 78}, Point{160, 101}}) {
    Argb g = argb(renderer.pixel(int(p.x), int(p.y)));
    EXPECT_EQ(g.r, 255) << p.x << "," << p.y;
    EXPECT_LT(g.g, 200) << p.x << "," << p.y;
    EXPECT_EQ(g.g, g.b);
  }
  for (Point p : {Point{140, 90}, Point{160, 70}, Point{190, 115}})
    EXPECT_EQ(renderer.pixel(int(p.x), int(p.y)), 0xffffffffu) << p.x << "," << p.y;
  l->need("glowing").setFilters({});
  renderer.render(rt->stage());
  EXPECT_EQ(renderer.pixel(148, 90), 0xffffffffu);
}

TEST_F(RendererTest, AGlowOfAnySizeIsDrawnWithinBounds) {
  Glow wide;
  wide.blurX = wide.blurY = 1e7;
  // 1 << 30 is the largest power of two a 32-bit int holds. Work that grew with it, or with the
  // blur, would keep the test from ending in reasonable time.
  wide.quality = 1 << 30;
  l->need("glowing").setFilters({wide});
  renderer.render(rt->stage(), true);
  EXPECT_EQ(renderer.pixel(160, 90), 0xff000000u);
  EXPECT_EQ(renderer.pixel(40, 40), 0xffff0000u);
}

TEST_F(RendererTest, DrawsAgainOnlyWhenSomethingChanged) {
  renderer.render(rt->stage(), true);
  EXPECT_FALSE(renderer.render(rt->stage()));
  rt->advance(10 * rt->frameMs());   // a still scene: time alone changes nothing
  EXPECT_FALSE(renderer.render(rt->stage()));
  l->need("red").gotoAndStop(2);
  EXPECT_TRUE(renderer.render(rt->stage()));
  EXPECT_EQ(renderer.pixel(40, 40), 0xff00ff00u);
  l->need("red").setX(30);
  EXPECT_TRUE(renderer.render(rt->stage()));
  // The square now begins at x 30, so pixel 25, covered until now, must be white again: the place
  // left behind is painted too.
  EXPECT_EQ(renderer.pixel(25, 40), 0xffffffffu);
}

constexpr uint32_t kWhite = 0xffffffff;
constexpr uint32_t kBox = 0xff336699;   // the square of the test shapes, opaque

uint8_t red(uint32_t px) { return (px >> 16) & 0xff; }
uint8_t green(uint32_t px) { return (px >> 8) & 0xff; }

// One 200x200 square, "box", centred where a test puts it, on a renderer
// the size of the stage, so that its glow can meet the stage's edges.
class GlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Box is centred on its position, unlike the squares of RendererTest: at 400,400 it covers 300
    // to 499 both ways, so 298 lies just outside its left edge and 302 just inside.
    app.write("s", screenWith({shape("Box", 200, 200)}, {placed("box", "Box", 400, 400)}));
    rt = app.runtime();
    rt->boot("s");
    // A failed ASSERT in SetUp keeps the test's body from running with a null box.
    ASSERT_NE(rt->rootSlot().content(), nullptr);
    box = rt->rootSlot().content()->find("box");
    ASSERT_NE(box, nullptr);
  }
  // Draws by force and reads one pixel. The image stays in the renderer, so a test can read more
  // of it without drawing again, and calls draw(0, 0) where it only wants the image.
  uint32_t draw(int x, int y) {
    renderer.render(rt->stage(), true);
    return renderer.pixel(x, y);
  }
  size_t nonWhite() const {
    size_t n = 0;
    for (int y = 0; y < renderer.height(); ++y)
      for (int x = 0; x < renderer.width(); ++x) n += renderer.pixel(x, y) != kWhite;
    return n;
  }

  TempApp app;
  std::unique_ptr<Runtime> rt;
  DisplayObject* box = nullptr;
  Renderer renderer{1920, 1080};
};

TEST_F(GlowTest, KnockoutLeavesOnlyTheHalo) {
  Glow g;
  g.knockout = true;
  box->setFilters({g});
  EXPECT_EQ(draw(400, 400), kWhite);
  EXPECT_LT(green(renderer.pixel(298, 400)), 0xf0);
}

TEST_F(GlowTest, InnerGlowStaysInsideTheOutline) {
  Glow g;
  g.inner = true;
  box->setFilters({g});
  EXPECT_EQ(draw(400, 400), kBox);
  EXPECT_EQ(renderer.pixel(298, 400), kWhite);
  EXPECT_GT(red(renderer.pixel(302, 400)), red(kBox)) << "the rim turns toward the glow's colour";
}

TEST_F(GlowTest, LooksTheSameWhereverTheObjectStands) {
  Glow g;
  g.blurX = 17;
  g.quality = 2;
  box->setFilters({g});
  draw(0, 0);
  std::vector<uint32_t> here;
  // The window takes in the square and 30 pixels around it on each side. The second pass reads in
  // the same order, shifted by the move: 1401 - 400 = 1001 and 733 - 400 = 333. These are whole
  // pixels, so not even an edge pixel may differ.
  for (int y = 270; y < 530; ++y)
    for (int x = 270; x < 530; ++x) here.push_back(renderer.pixel(x, y));
  box->setPosition({1401, 733});
  draw(0, 0);
  size_t k = 0, differ = 0;
  for (int y = 270; y < 530; ++y)
    for (int x = 270; x < 530; ++x) differ += here[k++] != renderer.pixel(x + 1001, y + 333);
  EXPECT_EQ(differ, 0u);
  EXPECT_EQ(renderer.pixel(298, 400), kWhite) << "the halo left with the object";
}

TEST_F(GlowTest, AnObjectAcrossTheStageEdgeGlowsOnTheStage) {
  box->setFilters({Glow{}});
  box->setPosition({50, 540});
  // The square now covers x from -50 to 149 and y from 440 to 639, so 0,540 is inside it and 0,420
  // is twenty pixels above it.
  EXPECT_EQ(draw(0, 540), kBox);
  EXPECT_LT(green(renderer.pixel(152, 540)), 0xf0);
  EXPECT_EQ(renderer.pixel(0, 420), kWhite);
}

TEST_F(GlowTest, AnObjectOffTheStageDrawsNothing) {
  box->setFilters({Glow{}});
  box->setPosition({-400, 540});
  draw(0, 0);
  EXPECT_EQ(nonWhite(), 0u);
}

}  // namespace
}  // namespace pelmora::test

namespace pelmora::test {
namespace {

// A round piece: square, opaque rectangles are filled straight and kept in no raster.
package::Symbol disc(const std::string& name) {
  package::Symbol sym = shape(name, 100, 100);
  sym.frames[0].pictures[0].kind = package::PictureKind::Ellipse;
  return sym;
}

// Many instances of one symbol on a stage the size of the application's.
class FastPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<package::Placement> placements;
    // 100 wide and 150 apart, the pieces start with gaps of 50 between them, centred from x 100 to
    // 1750.
    for (int i = 0; i < 12; ++i) placements.push_back(placed("p" + std::to_string(i), "Box", 100 + 150 * i, 500));
    app.write("s", screenWith({disc("Box")}, placements));
    app.write("t", screenWith({disc("Box")}, {placed("q", "Box", 300, 300)}));
    rt = app.runtime();
    rt->boot("s");
    ASSERT_NE(rt->rootSlot().content(), nullptr);
  }
  DisplayObject& piece(int i) { return *rt->rootSlot().content()->find("p" + std::to_string(i)); }
  int64_t drawnArea(const Renderer& r) {
    int64_t a = 0;
    for (const auto& g : r.drawnRegions()) a += g.area();
    return a;
  }
  // Call it after fast has drawn the present state. The reference is a new renderer each time, so
  // nothing from earlier drawings can be in it; equal sizes give equal strides, and the images can
  // be compared as one block.
  bool sameAsReference(Renderer& fast) {
    Renderer reference(fast.width(), fast.height());
    reference.renderReference(rt->stage());
    return std::memcmp(fast.pixels(), reference.pixels(), size_t(fast.stride()) * fast.height()) == 0;
  }

  TempApp app;
  std::unique_ptr<Runtime> rt;
};

TEST_F(FastPathTest, AMoveRedrawsWhereThePieceWasAndIsAndNothingElse) {
  Renderer fast(1920, 1080);
  fast.render(rt->stage());
  piece(3).moveBy(37.5, 12);
  ASSERT_TRUE(fast.render(rt->stage()));
  ASSERT_EQ(fast.drawnRegions().size(), 1u);
  // Piece 3 is centred at 100 + 3 * 150 = 550 and covers x 500 to 599. Moved by 37.5 it ends at
  // 637.5, which the region has to round up to 638. Both places together are about 138 by 112
  // pixels, 15456 against a limit of 30000.
  const PixelRect r = fast.drawnRegions()[0];
  EXPECT_TRUE(r.contains(PixelRect{500, 450, 100, 100})) << "where it was";
  EXPECT_TRUE(r.contains(PixelRect{538, 462, 100, 100})) << "where it is";
  EXPECT_LT(drawnArea(fast), 200 * 150) << "about its own size";
  EXPECT_TRUE(sameAsReference(fast));
}

TEST_F(FastPathTest, ShownHiddenRaisedOrTurnedAllRedrawTheirPlace) {
  Renderer fast(1920, 1080);
  fast.render(rt->stage());
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"hidden", [&] { piece(1).setVisible(false); }},
      {"shown again", [&] { piece(1).setVisible(true); }},
      {"made translucent", [&] { piece(2).setAlpha(0.4); }},
      {"turned", [&] { piece(4).setRotation(30); }},
      {"scaled", [&] { piece(5).setScale(1.7); }},
      {"moved onto a neighbour and raised", [&] {
         // Piece 6 now covers x 1030 to 1129, over the left part of piece 7, which begins at 1100.
         // Without this overlap a change of stacking order would show nowhere.
         piece(6).moveBy(80, 30);
         rt->rootSlot().content()->raiseToTop(piece(6));
       }},
      {"lowered under it again", [&] { rt->rootSlot().content()->addChildAt(piece(6).shared_from_this(), 0); }},
      {"glowing", [&] { piece(8).setFilters({Glow{}}); }},
      {"taken away", [&] { rt->rootSlot().content()->removeChild(piece(9)); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    EXPECT_TRUE(fast.render(rt->stage())) << what;
    EXPECT_LT(drawnArea(fast), 1920 * 1080 / 2) << what << ": only about the piece";
    EXPECT_TRUE(sameAsReference(fast)) << what;
  }
}

TEST_F(FastPathTest, InstancesOfOneSymbolShareOneRasterOnceTheyStandStill) {
  Renderer fast(1920, 1080);
  fast.render(rt->stage());
  EXPECT_EQ(fast.rasterStats().rasters, 0u) << "new: drawn from its vectors";
  // One raster serves twelve pieces, as they have the same symbol and scale and stand on whole
  // pixels. Piece 0, a quarter pixel off, then needs another, made when it is drawn again without
  // having moved.
  fast.render(rt->stage(), true);
  EXPECT_EQ(fast.rasterStats().rasters, 1u);
  piece(0).moveBy(0.25, 0);
  fast.render(rt->stage());
  EXPECT_EQ(fast.rasterStats().rasters, 1u) << "moved by a fraction of a pixel: drawn from its vectors";
  fast.render(rt->stage(), true);
  EXPECT_EQ(fast.rasterStats().rasters, 2u) << "standing there: a raster of its own";
}

// A picture that slides on by fractions of a pixel (a drifting cloud, a
// bobbing animal) comes back to the same quarter pixels: one raster for
// each, the same pixels as its vectors. Where the image's edge cuts it, a
// raster would serve at one place only, and none is kept.
TEST_F(FastPathTest, APictureThatSlidesOnIsDrawnFromARasterForEachQuarterPixel) {
  Renderer fast(1920, 1080);
  fast.render(rt->stage());
  // x goes through the fractions 0.25, 0.5, 0.75 and 0 while y alternates between 0.5 and 0. That
  // makes four pairs, met three times in twelve steps; the last pair is also that of the pieces
  // standing still.
  for (int k = 1; k <= 12; ++k) {
    piece(0).moveBy(1.25, 0.5);
    fast.render(rt->stage());
    ASSERT_TRUE(sameAsReference(fast)) << "slide " << k;
  }
  EXPECT_EQ(fast.rasterStats().rasters, 4u) << "x at a quarter, a half, three quarters and a whole pixel; y at a half or whole";

  piece(11).setX(1890);   // across the right edge
  fast.render(rt->stage());
  const size_t before = fast.rasterStats().rasters;
  for (int k = 1; k <= 8; ++k) {
    piece(11).moveBy(1.25, 0);
    fast.render(rt->stage());
    ASSERT_TRUE(sameAsReference(fast)) << "slide across the edge " << k;
  }
  EXPECT_EQ(fast.rasterStats().rasters, before) << "none made for the piece the edge cuts";
}

TEST_F(FastPathTest, RastersStayWithinTheirBoundAndGoWithTheirScreen) {
  // A row of 106 pixels takes 424 bytes, so a box is 424 * 106 = 44944 bytes and the bound given
  // to the renderer is 359552.
  const size_t box = size_t(cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, 100 + 6)) * (100 + 6);
  Renderer small(1920, 1080, 8 * box);
  for (int i = 0; i < 12; ++i) piece(i).setScale(1 + 0.01 * i);   // twelve rasters wanted, room for fewer
  small.render(rt->stage());
  small.render(rt->stage(), true);
  EXPECT_GT(small.rasterStats().rasters, 0u);
  EXPECT_LE(small.rasterStats().bytes, 8 * box);
  EXPECT_TRUE(sameAsReference(small)) << "what finds no room is drawn from its vectors";
  rt->rootSlot().load("t");
  rt->advance(0);
  small.render(rt->stage());
  small.render(rt->stage(), true);
  EXPECT_EQ(small.rasterStats().rasters, 1u) << "only the new screen's box";
}

// A panel (an opaque rectangle) with a title: on whole pixels the panel is
// filled straight and only the title is kept as a raster; a quarter of a
// pixel off, the whole frame is.
TEST(StraightFillTest, ARectangleOnWholePixelsIsFilledStraightAndKeptInNoRaster) {
  TempApp app;
  package::Symbol panel = shape("Panel", 1000, 800);
  package::Picture title;
  title.kind = package::PictureKind::Text;
  title.text = "Lesson one";
  title.x = -300, title.y = -350, title.w = 600, title.h = 100, title.size = 60;
  title.fill = package::Colour{0xFFFFFF, 1};
  panel.frames[0].pictures.push_back(title);
  app.write("s", screenWith({panel}, {placed("p", "Panel", 960, 540)}));
  auto rt = app.runtime();
  rt->boot("s");
  // The second drawing, forced with nothing moved, is the one that leaves rasters. Pass a new
  // renderer, or the bytes returned may include those of an earlier state.
  auto drawnTwice = [&](Renderer& r) {
    r.render(rt->stage());
    r.render(rt->stage(), true);
    Renderer reference(r.width(), r.height());
    reference.renderReference(rt->stage());
    EXPECT_EQ(std::memcmp(r.pixels(), reference.pixels(), size_t(r.stride()) * r.height()), 0);
    return r.rasterStats().bytes;
  };
  Renderer straight(1920, 1080);
  const size_t titleOnly = drawnTwice(straight);
  EXPECT_GT(titleOnly, 0u);
  // Room for the title's 600 by 100 box and 50 pixels on each side, 560000 bytes; a raster of the
  // panel would take 3200000.
  EXPECT_LT(titleOnly, size_t(700 * 200 * 4));
  rt->rootSlot().content()->find("p")->moveBy(0.25, 0);
  Renderer layered(1920, 1080);
  EXPECT_GT(drawnTwice(layered), size_t(1000 * 800 * 4));
}

TEST_F(FastPathTest, TwoRuntimesNeverSeeEachOthersChanges) {
  auto other = app.runtime();
  other->boot("t");
  Renderer mine(1920, 1080), theirs(1920, 1080);
  // Both renderers draw once before any change, so that a later false means nothing of their own
  // was waiting.
  mine.render(rt->stage());
  theirs.render(other->stage());
  piece(0).moveBy(10, 0);
  EXPECT_FALSE(theirs.render(other->stage()));
  EXPECT_TRUE(mine.render(rt->stage()));
  other->rootSlot().content()->find("q")->moveBy(0, 10);
  EXPECT_FALSE(mine.render(rt->stage()));
  EXPECT_TRUE(theirs.render(other->stage()));
}

TEST_F(FastPathTest, ANewStrokeRedrawsItselfAlone) {
  auto ink = std::make_shared<Ink>();
  rt->stage().addChild(ink);
  ink->lineStyle(6, 0x00AA00);
  ink->moveTo({100, 100});
  for (int k = 1; k <= 200; ++k) ink->lineTo({100.0 + 8 * k, 100.0 + (k % 2) * 700});
  Renderer fast(1920, 1080);
  fast.render(rt->stage());
  // As a pen draws: a segment a frame, each drawn on top of the others.
  for (int k = 1; k <= 5; ++k) {
    // The zigzag ended at 1700,100, so the first new segment, the longest, runs to 1760,970: about
    // 60 by 870 and the width of the line. The limit of 237500 pixels leaves room for that, but
    // not for the zigzag's 1600 by 700.
    ink->lineTo({1800.0 - 40 * k, 1000.0 - 30 * (k % 2)});
    ASSERT_TRUE(fast.render(rt->stage()));
    EXPECT_LT(drawnArea(fast), 250 * 950) << "the new segment's box, not the whole drawing's";
    EXPECT_TRUE(sameAsReference(fast)) << k;
  }
  ink->clear();
  fast.render(rt->stage());
  EXPECT_TRUE(sameAsReference(fast));
}

}  // namespace
}  // namespace pelmora::test
