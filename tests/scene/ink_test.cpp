/*
 * Checks how Ink turns pen moves into styled segments, what a clear resets, and that strokes have
 * bounds yet do not take the pointer.
 */
#include "scene/ink.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

TEST(InkTest, StrokesUseTheCurrentStyleAndMoveThePen) {
  Ink ink;
  ink.moveTo({10, 10});
  ink.lineTo({20, 10});   // no style yet: nothing drawn, the pen moves
  EXPECT_TRUE(ink.segments().empty());
  EXPECT_EQ(ink.pen(), (Point{20, 10}));
  ink.lineStyle(4, 0xff0000);
  ink.lineTo({20, 40});
  // Each segment keeps the style it was drawn with, so this change leaves the first one 4 wide and
  // red.
  ink.lineStyle(2, 0x0000ff, 0.5);
  ink.lineTo({0, 40});
  ASSERT_EQ(ink.segments().size(), 2u);
  EXPECT_EQ(ink.segments()[0].from, (Point{20, 10}));
  EXPECT_EQ(ink.segments()[0].to, (Point{20, 40}));
  EXPECT_EQ(ink.segments()[0].style, (InkStyle{4, 0xff0000, 1}));
  EXPECT_EQ(ink.segments()[1].style, (InkStyle{2, 0x0000ff, 0.5}));
}

TEST(InkTest, ClearErasesTheStrokesAndTheStyle) {
  Ink ink;
  ink.lineStyle(4, 0xff0000);
  ink.moveTo({5, 5});
  ink.lineTo({50, 5});
  ink.clear();
  EXPECT_TRUE(ink.segments().empty());
  EXPECT_FALSE(ink.style().has_value());
  EXPECT_EQ(ink.pen(), (Point{0, 0}));
  ink.lineTo({10, 10});   // without a new style nothing is drawn
  EXPECT_TRUE(ink.segments().empty());
}

TEST(InkTest, BoundsCoverTheStrokesAndTheyNeverCatchThePointer) {
  Ink ink;
  EXPECT_TRUE(ink.ownBounds().empty);
  ink.lineStyle(6, 0);
  ink.moveTo({10, 20});
  ink.lineTo({110, 70});
  // Half the width of 6 is added on each side: 10 - 3 = 7, 20 - 3 = 17, 100 + 6 = 106, 50 + 6 =
  // 56.
  EXPECT_EQ(ink.ownBounds(), (Rect{7, 17, 106, 56, false}));
  // The point is the very middle of the stroke, so the miss is not a matter of distance.
  EXPECT_FALSE(ink.ownHit({60, 45}));
}

}  // namespace
}  // namespace pelmora
