// What a child sees of every drawer as it opens: the narration button on
// the screen's own ground, not on the cabinet, and no aid cut in half by the
// panel's window before anything has been scrolled.
#include "drawer/drawer_app.h"

namespace pelmora::test {

namespace {

class DrawerLayoutTest : public DrawerApp, public ::testing::WithParamInterface<DrawerRow> {};

TEST_P(DrawerLayoutTest, TheNarrationButtonIsOffTheCabinetAndEveryAidIsWholeOrOutOfSight) {
  const DrawerRow& row = GetParam();
  Screen* s = openDrawer(row);
  ASSERT_NE(s, nullptr);
  if (row.screen == "renzhi1") press(s, "bashou");
  DrawerView v = view(s);
  ASSERT_TRUE(v.panel().visible());

  EXPECT_FALSE(item(s, "yindao").bounds().intersects(item(s, "chouti").bounds())) << "the narration button lies on the drawer";

  ASSERT_TRUE(v.panel().clipRect().has_value());
  const Rect window = v.panel().toStage().apply(*v.panel().clipRect());
  int whole = 0;
  for (int k = 1; k <= v.aids(); ++k) {
    const Rect aid = v.aid(k).bounds();
    const bool inside = aid.left() >= window.left() && aid.right() <= window.right() && aid.top() >= window.top() && aid.bottom() <= window.bottom();
    EXPECT_TRUE(inside || aid.top() >= window.bottom()) << "a" << k << " is cut by the panel's window";
    whole += inside;
  }
  EXPECT_GT(whole, 0) << "the window shows no aid";
}

INSTANTIATE_TEST_SUITE_P(Rows, DrawerLayoutTest, ::testing::ValuesIn(allDrawerRows()), drawerRowName);

}  // namespace

}  // namespace pelmora::test
