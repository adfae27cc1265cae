// The drawer on run 10's first teaching page: shut until the handle opens
// it, its copies beneath `dd` and beneath the second teaching page.
#include "drawer/drawer_app.h"
#include "tables/lesson_runs.h"

namespace pelmora::test {

namespace {

// Opens run 10's first teaching page with its drawer still shut, so a test that needs an aid
// presses the handle first. The view is fetched afresh at each use, and homes[k - 1] belongs to
// aid k.
class FirstPageDrawerTest : public DrawerApp {
 protected:
  void SetUp() override {
    DrawerApp::SetUp();
    s = openDrawer(10, "renzhi1");
    ASSERT_NE(s, nullptr);
    homes = view(s).aidHomes();
  }
  // Checks place and visibility, since an aid that was taken out is hidden as well as moved.
  void expectAidsHome() {
    for (int k = 1; k <= 4; ++k) {
      EXPECT_EQ(view(s).aid(k).position(), homes[k - 1]) << k;
      EXPECT_TRUE(view(s).aid(k).visible()) << k;
    }
  }
  Screen* s = nullptr;
  std::vector<Point> homes;
};

TEST_F(FirstPageDrawerTest, BeforeTheHandleNoAidCanBeTakenAndNothingScrolls) {
  EXPECT_FALSE(item(s, "chouti").visible());
  EXPECT_FALSE(view(s).panel().visible());
  // Both drags aim at the places where the aids and the strip lie in the hidden panel, and neither
  // may have any effect.
  takeOut(s, 1, {500, 400});
  steps.dragPointer(view(s).stripPoint(), {view(s).stripPoint().x, view(s).stripPoint().y + 80});
  EXPECT_TRUE(view(s).copies().empty());
  expectAidsHome();
  press(s, "bashou");
  EXPECT_TRUE(item(s, "chouti").visible());
  EXPECT_TRUE(view(s).panel().visible());
}

TEST_F(FirstPageDrawerTest, RestartBeforeTheDrawerWasShownKeepsItShutAndClicks) {
  const int clicks = playingCount("s_dj");
  press(s, "fanhui");
  EXPECT_FALSE(view(s).panel().visible());
  EXPECT_EQ(playingCount("s_dj"), clicks + 1);
  expectAidsHome();
}

TEST_F(FirstPageDrawerTest, CopiesPassBeneathDdAndEverythingAboveIt) {
  Clip& dd = item(s, "dd");
  Container& work = view(s).workLayer();
  // Adjacent indexes: nothing lies between the copies and `dd`.
  EXPECT_EQ(s->root().childIndex(work) + 1, s->root().childIndex(dd));
  EXPECT_GT(s->root().childIndex(*s->root().find("ld")), s->root().childIndex(work));
  press(s, "bashou");
  // On one of the fence's pickets, clear of the drawer.
  const Point behind = dd.localToGlobal({662, 60});
  // If `dd` had no shape of its own at this point, the hit test below would say nothing about the
  // order.
  ASSERT_TRUE(dd.ownHit({662, 60}));
  takeOut(s, 2, {behind.x, behind.y - 200});
  Clip& copy = *view(s).copies().front();
  moveCopy(copy, behind);
  // The copy does cover the point, so a hit on `dd` can only mean that `dd` lies in front.
  EXPECT_TRUE(copy.hitTestPoint(behind));
  DisplayObject* hit = rt->hitTarget(behind);
  EXPECT_TRUE(hit == &dd || dd.isAncestorOf(*hit));
}

TEST_F(FirstPageDrawerTest, TheSecondPageCoversTheCopiesAndPreviousFindsThemAsLeft) {
  press(s, "bashou");
  takeOut(s, 1, {500, 400});
  takeOut(s, 3, {700, 450});
  // Index 1 is the copy of a3, taken out last and so frontmost.
  const Point copyAt = view(s).copies()[1]->localToGlobal({0, 0});
  press(s, "_next");
  Screen* second = screen(screenPath(10, "renzhi2"));
  ASSERT_NE(second, nullptr);
  // The first page stays open beneath the second, which is why `s` is still good after `_prev`.
  DisplayObject* hit = rt->hitTarget(copyAt);
  EXPECT_TRUE(hit == &second->root() || second->root().isAncestorOf(*hit));
  press(second, "_prev");
  EXPECT_EQ(screen(screenPath(10, "renzhi2")), nullptr);
  ASSERT_EQ(view(s).copies().size(), 2u);
  EXPECT_TRUE(samePoint(view(s).copies()[1]->localToGlobal({0, 0}), copyAt));
  EXPECT_TRUE(view(s).panel().visible());
  EXPECT_FALSE(view(s).aid(1).visible());
  EXPECT_FALSE(view(s).aid(3).visible());
  // Still the drawer it was: restart clears what was left.
  press(s, "fanhui");
  EXPECT_TRUE(view(s).copies().empty());
  expectAidsHome();
}

TEST_F(FirstPageDrawerTest, TurningTheNarrationOnStopsTheIntroVoice) {
  // Gives the intro voice time to start; without it there would be nothing to stop.
  advance(1000);
  ASSERT_EQ(voices(), (std::vector<std::string>{"s_r"}));
  press(s, "yindao");
  // The whole list is compared, so an intro voice still playing beside the narration would fail.
  EXPECT_EQ(voices(), (std::vector<std::string>{"s_r1"}));
}

}  // namespace

}  // namespace pelmora::test
