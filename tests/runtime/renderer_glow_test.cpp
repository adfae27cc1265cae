/*
 * Draws one opaque square with different glow filters and checks the pixels near its edges. The
 * fixture boots a screen with the square centred at 400,400, so it covers 300 to 499 both ways; a
 * test sets the filters, draws through draw() and may read further pixels from the same image. The
 * sample points follow from those edges: 298 is just outside, 302 just inside.
 */
#include <gtest/gtest.h>

#include "runtime/renderer.h"
#include "support/temp_app.h"

namespace pelmora::test {

namespace {

constexpr uint32_t kWhite = 0xffffffff;
constexpr uint32_t kBox = 0xff336699;   // the square of the test shapes, opaque

uint8_t red(uint32_t px) { return (px >> 16) & 0xff; }
uint8_t green(uint32_t px) { return (px >> 8) & 0xff; }

// One 200x200 square, "box", centred where a test puts it.
class GlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.write("s", screenWith({shape("Box", 200, 200)}, {placed("box", "Box", 400, 400)}));
    rt = app.runtime();
    rt->boot("s");
    ASSERT_NE(rt->rootSlot().content(), nullptr);
    box = rt->rootSlot().content()->find("box");
    ASSERT_NE(box, nullptr);
  }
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

}  // namespace

TEST_F(GlowTest, OuterGlowRingsTheObjectAndFadesWithinItsBlur) {
  box->setFilters({Glow{}});   // red, blur 6
  EXPECT_EQ(draw(400, 400), kBox);
  uint32_t halo = renderer.pixel(298, 400);   // two pixels left of the square's edge
  EXPECT_EQ(red(halo), 0xff);
  EXPECT_LT(green(halo), 0xf0) << std::hex << halo;
  EXPECT_NE(renderer.pixel(400, 502), kWhite);
  // Twelve pixels from the edge, twice the blur of 6; the next point is ten pixels off the corner
  // both ways.
  EXPECT_EQ(renderer.pixel(288, 400), kWhite) << "past the blur nothing is drawn";
  EXPECT_EQ(renderer.pixel(290, 290), kWhite);
}

TEST_F(GlowTest, KnockoutLeavesOnlyTheHalo) {
  Glow g;
  g.knockout = true;
  box->setFilters({g});
  // White at the centre of an opaque square means its own pixels were left out.
  EXPECT_EQ(draw(400, 400), kWhite);
  EXPECT_LT(green(renderer.pixel(298, 400)), 0xf0);
}

TEST_F(GlowTest, InnerGlowStaysInsideTheOutline) {
  Glow g;
  g.inner = true;
  box->setFilters({g});
  EXPECT_EQ(draw(400, 400), kBox);
  EXPECT_EQ(renderer.pixel(298, 400), kWhite);
  // Red is 0x33 in the box, so a red glow raises it; the centre, a hundred pixels in, is beyond
  // its reach.
  EXPECT_GT(red(renderer.pixel(302, 400)), red(kBox)) << "the rim turns toward the glow's colour";
}

TEST_F(GlowTest, LooksTheSameWhereverTheObjectStands) {
  Glow g;
  g.blurX = 17;
  g.quality = 2;
  box->setFilters({g});
  draw(0, 0);
  std::vector<uint32_t> here;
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
  EXPECT_EQ(draw(0, 540), kBox);
  // Centred at x 50 the square runs from -50 to 149, so 152 is just past its right edge.
  EXPECT_LT(green(renderer.pixel(152, 540)), 0xf0);
  EXPECT_EQ(renderer.pixel(0, 420), kWhite);
}

TEST_F(GlowTest, AnObjectOffTheStageDrawsNothing) {
  box->setFilters({Glow{}});
  box->setPosition({-400, 540});
  draw(0, 0);
  // The square ends at x -300, too far off for its halo to reach the stage.
  EXPECT_EQ(nonWhite(), 0u);
}

}  // namespace pelmora::test
