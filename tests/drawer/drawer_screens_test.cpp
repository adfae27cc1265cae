// Every drawer screen played as a child plays it, with real pointer events
// at the places its screen file gives: scroll, take an aid out, move and
// turn its copy, hide and show the drawer, restart, and back.
#include "drawer/drawer_app.h"
#include "tables/lesson_runs.h"

namespace pelmora::test {

namespace {

double upright(double degrees) {
  double r = std::fmod(degrees, 360);
  return r < 0 ? r + 360 : r;
}

class DrawerScreenTest : public DrawerApp, public ::testing::WithParamInterface<DrawerRow> {};

TEST_P(DrawerScreenTest, PlayedAsAChildWould) {
  const DrawerRow& row = GetParam();
  Screen* s = openDrawer(row);
  ASSERT_NE(s, nullptr);
  DrawerView v = view(s);
  ASSERT_NO_THROW(v.logic());
  const int aids = v.aids();
  ASSERT_GT(aids, 0);
  EXPECT_EQ(v.panel().find("a" + std::to_string(aids + 1)), nullptr) << "every aid in the panel is one of the drawer's";
  const bool firstPage = row.screen == "renzhi1";
  const std::string restart = firstPage ? "fanhui" : "restart";
  const std::vector<Point> homes = v.aidHomes();
  const size_t soundsBefore = rt->mixer().playing().size();

  // A first teaching page keeps its drawer shut until the handle is pressed.
  EXPECT_EQ(item(s, "chouti").visible(), !firstPage);
  EXPECT_EQ(v.panel().visible(), !firstPage);
  if (firstPage) press(s, "bashou");
  ASSERT_TRUE(v.panel().visible());

  // One small move down on the strip, then one back up.
  const Point strip = v.stripPoint();
  rt->move(strip);
  rt->press(strip);
  rt->move({strip.x, strip.y + 3});
  for (int k = 1; k <= aids; ++k) EXPECT_EQ(v.aid(k).y(), homes[k - 1].y + 20) << k;
  rt->move(strip);
  rt->release(strip);
  for (int k = 1; k <= aids; ++k) EXPECT_EQ(v.aid(k).position(), homes[k - 1]) << k;

  // Pulled out onto the work area, a1 leaves a copy of itself there.
  const Point out{500, 400};
  ASSERT_LT(out.x, v.boundaryX());
  takeOut(s, 1, out);
  ASSERT_EQ(v.copies().size(), 1u);
  Clip& copy = *v.copies().front();
  EXPECT_EQ(copy.className(), v.aid(1).className());
  EXPECT_TRUE(samePoint(copy.localToGlobal({0, 0}), out));
  EXPECT_EQ(copy.scaleX(), 1);
  EXPECT_FALSE(v.aid(1).visible());

  const Point moved{650, 350};
  moveCopy(copy, moved);
  EXPECT_TRUE(samePoint(copy.localToGlobal({0, 0}), moved));
  steps.doubleClickAt(moved);
  EXPECT_EQ(upright(copy.rotation()), upright(row.turnStep.value_or(0)));
  EXPECT_TRUE(samePoint(copy.localToGlobal({0, 0}), moved));

  // The handle hides and shows the drawer; the copy stays.
  press(s, "bashou");
  EXPECT_FALSE(item(s, "chouti").visible());
  EXPECT_FALSE(v.panel().visible());
  EXPECT_TRUE(copy.visible());
  press(s, "bashou");
  EXPECT_TRUE(item(s, "chouti").visible());
  EXPECT_TRUE(v.panel().visible());
  EXPECT_EQ(rt->mixer().playing().size(), soundsBefore) << "the drawer makes no sound of its own";

  const int clicks = playingCount("s_dj");
  press(s, restart);
  EXPECT_TRUE(v.copies().empty());
  for (int k = 1; k <= aids; ++k) {
    EXPECT_EQ(v.aid(k).position(), homes[k - 1]) << k;
    EXPECT_TRUE(v.aid(k).visible()) << k;
  }
  EXPECT_EQ(playingCount("s_dj"), clicks + 1);

  press(s, "back");
  advance(500);
  EXPECT_EQ(screen(screenPath(row.run, row.screen)), nullptr);
  EXPECT_EQ(rt->counters(), menuBaseline) << describe(rt->counters());
}

INSTANTIATE_TEST_SUITE_P(Rows, DrawerScreenTest, ::testing::ValuesIn(allDrawerRows()), drawerRowName);

}  // namespace

}  // namespace pelmora::test
