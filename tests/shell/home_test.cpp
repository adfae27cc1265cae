#include "support/app_fixture.h"

namespace pelmora::test {

class HomeTest : public AppFixture {};

TEST_F(HomeTest, StartupShowsAloneFor2000msThenHomeWithFirstPicker) {
  rt->boot("pelmora");
  rt->advance(1999);
  EXPECT_NE(screen("pelmora"), nullptr);
  EXPECT_EQ(screen("main"), nullptr);
  rt->advance(1);
  EXPECT_NE(screen("main"), nullptr);
  EXPECT_NE(screen("menu1"), nullptr);
  EXPECT_EQ(screen("menu2"), nullptr);
}

TEST_F(HomeTest, TabsSwitchPickersWithAClick) {
  bootToHome();
  click("window/ld/a2");
  EXPECT_EQ(playingCount("s_dj"), 1);
  advance(0);
  EXPECT_EQ(screen("menu1"), nullptr);
  EXPECT_NE(screen("menu2"), nullptr);
}

TEST_F(HomeTest, TwoQuickClicksOverlap) {
  bootToHome();
  click("window/ld/a1");
  advance(10);
  click("window/ld/a1");
  EXPECT_EQ(playingCount("s_dj"), 2);
}

TEST_F(HomeTest, ExitEndsAtOnceWithoutClick) {
  bootToHome();
  click("window/ld/back");
  EXPECT_TRUE(rt->quitRequested());
  EXPECT_EQ(playingCount("s_dj"), 0);
}

}  // namespace pelmora::test
