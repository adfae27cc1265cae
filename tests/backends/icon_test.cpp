// The icon as the desktop and the window get it: fitted to its square, on a
// transparent ground, with translucent parts kept translucent.
#include <gtest/gtest.h>

#include "app/app.h"
#include "backends/icon.h"
#include "support/temp_app.h"

namespace pelmora::test {

namespace {

uint32_t alphaOf(uint32_t px) { return px >> 24; }
uint32_t redOf(uint32_t px) { return (px >> 16) & 0xff; }

}  // namespace

// A 100-unit square away from the origin: its left half opaque blue, its
// top right red at half alpha, its bottom right empty.
TEST(IconTest, FillsItsSquareAndKeepsTransparencyAndTranslucency) {
  TempApp app;
  package::ScreenFile sf;
  package::Picture half = square(150, 100, 50, 50);
  half.fill = package::Colour{0xFF0000, 0.5};
  sf.root.frames.emplace_back().pictures = {square(100, 100, 50, 100), half};
  app.write(kIconScreen, sf);

  std::string error;
  auto icon = drawIcon(app.dir(), 16, &error);
  ASSERT_TRUE(icon) << error;
  ASSERT_EQ(icon->size, 16);
  EXPECT_EQ(icon->at(3, 12), 0xFF336699u) << "the opaque half, reaching the bottom left";
  EXPECT_NEAR(alphaOf(icon->at(12, 3)), 128, 1) << "the translucent quarter";
  EXPECT_NEAR(redOf(icon->at(12, 3)), 128, 1) << "premultiplied";
  EXPECT_EQ(icon->at(12, 12), 0u) << "the empty quarter is transparent";
  EXPECT_NEAR(redOf(icon->straight()[3 * 16 + 12]), 255, 1) << "the window's copy is not premultiplied";
}

TEST(IconTest, TheApplicationsIconAtEverySizeOfTheTheme) {
  auto dir = findAppDir(std::nullopt, "");
  ASSERT_TRUE(dir);
  for (int size : kIconSizes) {
    SCOPED_TRACE(size);
    std::string error;
    auto icon = drawIcon(*dir, size, &error);
    ASSERT_TRUE(icon) << error;
    ASSERT_EQ(icon->argb.size(), size_t(size) * size);
    EXPECT_EQ(alphaOf(icon->at(0, 0)), 0u) << "rounded corners show the desktop behind";
    EXPECT_EQ(alphaOf(icon->at(size - 1, size - 1)), 0u);
    EXPECT_EQ(alphaOf(icon->at(size / 2, 1)), 255u) << "the tile reaches the edge";
    EXPECT_EQ(alphaOf(icon->at(size / 2, size / 2)), 255u);
  }
}

TEST(IconTest, AFolderWithoutAnIconSaysWhy) {
  TempApp app;
  std::string error;
  EXPECT_FALSE(drawIcon(app.dir(), 32, &error));
  EXPECT_NE(error.find("icon.json"), std::string::npos) << error;
}

}  // namespace pelmora::test
