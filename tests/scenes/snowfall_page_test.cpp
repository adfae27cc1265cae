// The first teaching page of run 5: its frame, with snow falling between
// its pictures and beneath the second teaching page.
#include "scenes/scene_fixture.h"
#include "drag_games/free_drag.h"

namespace pelmora::test {

namespace {

// Opens a page of run 5 and reads the snowfall held by its FreeDrag logic, to check where the
// flake layer stands among the root's children and that the fall goes on while a second page lies
// over it. snow() looks through the current page's logic, so a page must be open before it is
// called.
class SnowfallPageTest : public SceneFixture {
 protected:
  const Snowfall& snow() { return dynamic_cast<FreeDrag&>(*page->logic()).snow(); }
};

TEST_F(SnowfallPageTest, FlakesFallBetweenTheTenLowestPicturesAndTheRest) {
  ASSERT_NE(open(5, 2), nullptr);
  advance(1000);
  Clip& root = page->root();
  EXPECT_EQ(root.childIndex(*snow().layer()), 10);
  for (const char* above : {"a1", "a5", "yindao", "back", "_next", "fanhui"})
    EXPECT_GT(root.childIndex(pic(above)), 10) << above;
  EXPECT_GT(root.childIndex(*dynamic_cast<FreeDrag&>(*page->logic()).nextSlot()), 10);
  EXPECT_EQ(snow().flakes().size(), 10u);
}

TEST_F(SnowfallPageTest, SnowGoesOnBeneathTheSecondPageAndIsStillFallingAfterPrev) {
  ASSERT_NE(open(5, 2), nullptr);
  advance(1000);
  // The newest flake is followed because it stays longest: even at 15 pixels a 40 ms frame it
  // falls 825 pixels in the 2200 ms below, too few to be taken away.
  ClipRef flake = snow().flakes().back();
  const double y = flake->y();
  press("_next");
  advance(0);
  Screen* second = screen(page->folder() + "/renzhi2");
  ASSERT_NE(second, nullptr);
  Clip& root = page->root();
  EXPECT_LT(root.childIndex(*snow().layer()), root.childIndex(*second->holder()));
  advance(2000);
  EXPECT_GT(flake->y(), y);
  EXPECT_NE(snow().flakes().back(), flake) << "new flakes keep coming";
  const double later = flake->y();
  click("_prev");
  advance(200);
  EXPECT_EQ(screen(page->folder() + "/renzhi2"), nullptr);
  EXPECT_GT(flake->y(), later);
  backLeavesNothing();
}

}  // namespace

}  // namespace pelmora::test
