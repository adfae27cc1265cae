// The comparison behind the window walk: the stage laid into the window as
// the window lays it, and differences found where they are.
#include <gtest/gtest.h>

#include <cairo.h>

#include "frame_compare.h"

namespace pelmora::test {

namespace {

// A stage of sky with one red box.
cairo_surface_t* stageWithBox(double x, double y) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1920, 1080);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 0.74, 0.9, 1);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.9, 0.2, 0.2);
  cairo_rectangle(cr, x, y, 300, 200);
  cairo_fill(cr);
  cairo_destroy(cr);
  return s;
}

Image fitted(double x, double y, int ww, int wh) {
  cairo_surface_t* s = stageWithBox(x, y);
  Image img = fitToWindow(s, ww, wh);
  cairo_surface_destroy(s);
  return img;
}

}  // namespace

TEST(FrameCompareTest, TheStageKeepsItsAspectBetweenBars) {
  struct Case {
    int ww, wh;
    int x, y, w, h;
  } cases[] = {
      {1280, 720, 0, 0, 1280, 720},     // the default window: no bars
      {1024, 768, 0, 96, 1024, 576},    // 4:3, bars above and below
      {2560, 1080, 320, 0, 1920, 1080}, // wider, bars left and right
  };
  for (const auto& c : cases) {
    Letterbox v = letterbox(1920, 1080, c.ww, c.wh);
    EXPECT_EQ((std::vector<int>{v.x, v.y, v.w, v.h}), (std::vector<int>{c.x, c.y, c.w, c.h})) << c.ww << "x" << c.wh;
  }
}

TEST(FrameCompareTest, FittedStageFillsItsBoxToTheEdgeAndTheBarsAreBlack) {
  Image img = fitted(1500, 800, 1024, 768);
  const uint32_t sky = img.at(10, 100);
  EXPECT_EQ(img.at(10, 95), 0u);
  EXPECT_EQ(img.at(10, 672), 0u);
  // The stage's own edge rows are the stage's colour, not a blend with the bars.
  EXPECT_EQ(img.at(10, 96), sky);
  EXPECT_EQ(img.at(10, 671), sky);
  EXPECT_NE(img.at(880, 580), sky) << "the box near the stage's bottom right shows, scaled and moved down";
}

TEST(FrameCompareTest, FindsAStalePatchAndForgivesOnlyTheTolerance) {
  const Image now = fitted(600, 400, 1280, 720), before = fitted(300, 400, 1280, 720);
  EXPECT_EQ(compare(now, now, 0).pixels, 0);

  // Every channel two levels off: within a tolerance of two, not of one.
  Image offByTwo = now;
  for (auto& p : offByTwo.px) p -= 0x020202;
  EXPECT_EQ(compare(offByTwo, now, 2).pixels, 0);
  EXPECT_EQ(compare(offByTwo, now, 1).pixels, 1280 * 720);

  // The window showing the new frame but for a 24 x 24 region left from the old one.
  Image partial = now;
  for (int y = 270; y < 294; ++y)
    for (int x = 390; x < 414; ++x) partial.px[size_t(y) * 1280 + x] = before.at(x, y);
  Difference d = compare(partial, now, 2);
  EXPECT_GT(d.pixels, 0);
  EXPECT_GE(d.where.x, 390);
  EXPECT_GE(d.where.y, 270);
  EXPECT_LE(d.where.x + d.where.w, 414);
  EXPECT_LE(d.where.y + d.where.h, 294);
  EXPECT_GT(d.worst, 100);

  // The whole picture one pixel to the right.
  Image shifted = now;
  for (int y = 0; y < 720; ++y)
    for (int x = 1; x < 1280; ++x) shifted.px[size_t(y) * 1280 + x] = now.at(x - 1, y);
  EXPECT_GT(compare(shifted, now, 2).pixels, 0);
}

TEST(FrameCompareTest, TheNearestFrameIsTheOneShown) {
  const Image a = fitted(300, 400, 1280, 720), b = fitted(320, 400, 1280, 720), c = fitted(600, 400, 1280, 720);
  EXPECT_EQ(meanDifference(b, b), 0);
  EXPECT_LT(meanDifference(b, a), meanDifference(b, c));
}

}  // namespace pelmora::test
