/*
 * Checks the stage's configured size and the bounding box of its visible content, which is empty
 * before a screen is booted.
 */
#include "scene/stage.h"

#include <gtest/gtest.h>

#include "support/temp_app.h"

namespace pelmora::test {
namespace {

TEST(StageTest, HasTheSizeItWasMadeWith) {
  TempApp app;
  RuntimeOptions o;
  o.appDir = app.dir();
  o.stageWidth = 1280;
  o.stageHeight = 720;
  Runtime rt(o);
  EXPECT_EQ(rt.stage().width(), 1280);
  EXPECT_EQ(rt.stage().height(), 720);
  EXPECT_TRUE(rt.stage().contentExtent().empty);
}

class StageExtentTest : public RuntimeTest {};

TEST_F(StageExtentTest, TheExtentCoversWhatIsShownAfterScaleAndTurn) {
  app.write("s", screenWith({shape("box")}, {placed("a", "box", 100, 100), placed("b", "box", 1000, 500),
                                             placed("far", "box", 5000, 5000)}));
  boot("s");
  TestLogic& l = logic("s");
  l.need("far").setVisible(false);   // hidden: not shown, so not counted
  l.need("b").setScale(2);
  Rect r = rt->stage().contentExtent();
  // "a" spans 50 to 150 on both axes; "b", doubled to 200 wide, spans 900 to 1100 by 400 to 600.
  // Turned by 45 degrees, "a" reaches half its diagonal, about 70.7, to the left.
  EXPECT_DOUBLE_EQ(r.x, 50);
  EXPECT_DOUBLE_EQ(r.y, 50);
  EXPECT_DOUBLE_EQ(r.right(), 1100);
  EXPECT_DOUBLE_EQ(r.bottom(), 600);
  l.need("a").setRotation(45);
  EXPECT_NEAR(rt->stage().contentExtent().x, 100 - 50 * std::sqrt(2.0), 1e-9);
}

}  // namespace
}  // namespace pelmora::test
