/*
 * Stamps ink strokes onto a bitmap and reads single pixels back to check what the normal and the
 * erasing blend leave behind. The fixture gives each of its tests a new 200 by 100 bitmap and one
 * horizontal stroke to lay on it.
 */
#include "scene/bitmap.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

// Drops the alpha byte, so that colour is compared apart from opacity.
uint32_t rgbOf(uint32_t argb) { return argb & 0xffffff; }

class BitmapTest : public ::testing::Test {
 protected:
  // One horizontal stroke, 10 pixels wide, from (20, 50) to (180, 50).
  void strokeAcross(Blend blend, uint32_t rgb = 0x00ff00) {
    Ink ink;
    ink.lineStyle(10, rgb);
    ink.moveTo({20, 50});
    ink.lineTo({180, 50});
    bitmap.stamp(ink, blend);
  }
  Bitmap bitmap{200, 100};
};

TEST_F(BitmapTest, StartsFullyTransparent) {
  for (int x : {0, 100, 199})
    for (int y : {0, 50, 99}) EXPECT_EQ(bitmap.pixel(x, y), 0u);
  // Reading outside the bitmap gives 0 as well; 200 is one past the last column.
  EXPECT_EQ(bitmap.pixel(-1, 0), 0u);
  EXPECT_EQ(bitmap.pixel(200, 0), 0u);
}

TEST_F(BitmapTest, TheNormalBlendPaintsAlongTheStrokeOnly) {
  strokeAcross(Blend::Normal);
  EXPECT_EQ(bitmap.opacityAt(100, 50), 1.0);
  EXPECT_EQ(rgbOf(bitmap.pixel(100, 50)), 0x00ff00u);
  // The stroke covers y 45 to 55, so 60 is clear of it. So is x 5, even if a round cap reached
  // back to 15.
  EXPECT_EQ(bitmap.opacityAt(100, 60), 0.0);
  EXPECT_EQ(bitmap.opacityAt(5, 50), 0.0);
}

TEST_F(BitmapTest, TheEraseBlendLeavesNoOpacityAlongTheStroke) {
  Ink fill;
  // At 100 wide along y 50 this stroke covers the whole height and serves as a fill.
  fill.lineStyle(100, 0x0000ff);
  fill.moveTo({0, 50});
  fill.lineTo({200, 50});
  bitmap.stamp(fill, Blend::Normal);
  ASSERT_EQ(bitmap.opacityAt(100, 10), 1.0);
  strokeAcross(Blend::Erase, 0xff0000);   // the colour of an erasing stroke plays no part
  for (int x = 20; x <= 180; x += 8) {
    EXPECT_EQ(bitmap.opacityAt(x, 50), 0.0) << x;
    EXPECT_EQ(bitmap.opacityAt(x, 47), 0.0) << x;
  }
  EXPECT_EQ(bitmap.opacityAt(100, 60), 1.0);
  EXPECT_EQ(rgbOf(bitmap.pixel(100, 60)), 0x0000ffu);
}

TEST(BitmapSizeTest, ABitmapTooLargeToMakeIsEmptyRatherThanACrash) {
  // This asks for ten thousand million pixels. Stamping and reading must still work on the empty
  // result.
  Bitmap huge(100000, 100000);
  Ink ink;
  ink.lineStyle(10, 0xff0000);
  ink.lineTo({50, 50});
  huge.stamp(ink, Blend::Normal);
  EXPECT_EQ(huge.pixel(10, 10), 0u);
  EXPECT_EQ(huge.opacityAt(0, 0), 0.0);
}

TEST_F(BitmapTest, AViewShowsTheBitmapAndNeverCatchesThePointer) {
  BitmapView view(std::make_shared<Bitmap>(30, 20));
  EXPECT_EQ(view.ownBounds(), (Rect{0, 0, 30, 20, false}));
  // The point lies inside the 30 by 20 bounds, so the miss is not a matter of position.
  EXPECT_FALSE(view.ownHit({5, 5}));
}

}  // namespace
}  // namespace pelmora
