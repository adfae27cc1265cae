/*
 * Boots a screen with one placed clip and checks that clips are found by instance name, created by
 * library name and advanced only while their screen is loaded.
 */
#include "scene/screen.h"

#include <gtest/gtest.h>

#include "support/temp_app.h"

namespace pelmora::test {
namespace {

class ScreenTest : public RuntimeTest {
 protected:
  void SetUp() override {
    package::Symbol mc3 = shape("mc3", 40, 40, 3);
    // Index 1 is the second frame; currentFrame and frameOfLabel count from 1, hence the 2
    // expected for "dui".
    mc3.frames[1].label = "dui";
    app.write("s", screenWith({mc3, shape("flake", 10, 10)}, {placed("a1", "mc3", 100, 100)}));
    boot("s");
    l = &logic("s");
  }
  TestLogic* l = nullptr;
};

TEST_F(ScreenTest, APlacedInstanceKnowsItsLibraryClass) {
  EXPECT_EQ(l->need("a1").className(), "mc3");
  EXPECT_EQ(l->find("nope"), nullptr);
}

TEST_F(ScreenTest, ANewInstanceOfALibraryClassIsMadeFromItsName) {
  ClipRef flake = l->screen().createInstance("flake");
  ClipRef piece = l->screen().createInstance("mc3");
  EXPECT_EQ(flake->className(), "flake");
  EXPECT_EQ(flake->parent(), nullptr);   // shown only once placed
  EXPECT_EQ(piece->currentFrame(), 1);
  EXPECT_EQ(piece->totalFrames(), 3);
  EXPECT_EQ(piece->frameOfLabel("dui"), 2);
  // Placed, it lives on its screen's timeline and goes with its screen.
  l->root().addChild(piece);
  rt->advance(rt->frameMs());
  EXPECT_EQ(piece->currentFrame(), 2);
  EXPECT_TRUE(piece->hitTestPoint({0, 0}));
  // `piece` keeps the clip alive past the unload, but its timeline stops: another frame passes and
  // it stays on 2.
  rt->rootSlot().unload();
  rt->advance(rt->frameMs());
  EXPECT_EQ(piece->currentFrame(), 2);
}

}  // namespace
}  // namespace pelmora::test
