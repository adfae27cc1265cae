// The drawer's own edge cases: on a real drawer screen (run 1, 18 counters)
// where the screen file serves, and on a small board where the panel must be
// turned, scaled, or put on whole pixels.
#include "drawer/teaching_aid_drawer.h"

#include <algorithm>
#include <sstream>

#include "drawer/drawer_app.h"
#include "drawer/drawer_board.h"
#include "tables/lesson_runs.h"

namespace pelmora::test {

namespace {

class DrawerTest : public DrawerApp {
 protected:
  void SetUp() override {
    DrawerApp::SetUp();
    s = openDrawer(1, "renzhi2");
    ASSERT_NE(s, nullptr);
    v = std::make_unique<DrawerView>(view(s));
    homes = v->aidHomes();
  }
  void expectAidsShiftedBy(double dy) {
    for (int k = 1; k <= 18; ++k) EXPECT_TRUE(samePoint(v->aid(k).position(), {homes[k - 1].x, homes[k - 1].y + dy})) << "a" << k;
  }
  void expectAidsHome() {
    expectAidsShiftedBy(0);
    for (int k = 1; k <= 18; ++k) EXPECT_TRUE(v->aid(k).visible()) << "a" << k;
  }
  void pressStrip() {
    rt->move(v->stripPoint());
    rt->press(v->stripPoint());
  }
  // A point of the work area that only the copies can cover.
  static constexpr Point kTable{500, 400};

  Screen* s = nullptr;
  std::unique_ptr<DrawerView> v;
  std::vector<Point> homes;
};

// --- scrolling ---

struct ScrollCase {
  const char* name;
  double dx, dy;   // one pointer move after the press on the strip
  double shift;    // how far every aid moves, in the panel's coordinates
};

class ScrollStepTest : public DrawerTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollStepTest, EachMoveIsOneStepOfTwentyWhateverItsLength) {
  const ScrollCase& c = GetParam();
  pressStrip();
  const Point to{v->stripPoint().x + c.dx, v->stripPoint().y + c.dy};
  rt->move(to);
  expectAidsShiftedBy(c.shift);
  // Only a move down leaves the pointer's y in the debug log.
  std::ostringstream y;
  y << to.y;
  EXPECT_EQ(count(y.str()), c.shift > 0 ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Moves, ScrollStepTest,
                         ::testing::Values(ScrollCase{"one_px_down", 0, 1, 20}, ScrollCase{"fifty_px_down", 0, 50, 20},
                                           ScrollCase{"sideways", 40, 0, -20}, ScrollCase{"thirty_px_up", 0, -30, -20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawerTest, ScrollingMovesEveryAidAndNothingElseAndHasNoBounds) {
  const std::vector<Point> atStart = homes;
  takeOut(s, 2, kTable);
  homes = v->aidHomes();   // a2 now lies hidden where it was let go
  Clip& copy = *v->copies().front();
  Clip& strip = *v->panel().findAs<Clip>("tuodong");
  const Point stripAt = strip.position(), panelAt = v->panel().position();
  pressStrip();
  for (int k = 1; k <= 60; ++k) rt->move({v->stripPoint().x, v->stripPoint().y - k});
  rt->release({v->stripPoint().x, v->stripPoint().y - 60});
  // The taken-out aid scrolls too, hidden; the copy, the strip and the panel stay.
  expectAidsShiftedBy(-1200);
  EXPECT_TRUE(samePoint(copy.localToGlobal({0, 0}), kTable));
  EXPECT_EQ(strip.position(), stripAt);
  EXPECT_EQ(v->panel().position(), panelAt);
  // Far beyond the panel: every aid lies above its top edge now.
  for (int k = 1; k <= 18; ++k) EXPECT_LT(v->aid(k).bounds().bottom(), v->panel().localToGlobal({0, 0}).y) << k;
  press(s, "restart");
  homes = atStart;
  expectAidsHome();
}

TEST_F(DrawerTest, AnAidScrolledOutOfTheWindowCannotBeGrabbedThere) {
  pressStrip();
  for (int k = 1; k <= 4; ++k) rt->move({v->stripPoint().x, v->stripPoint().y - k});
  rt->release({v->stripPoint().x, v->stripPoint().y - 4});
  // a1's registration point now lies above the window, which the panel clips to.
  const Point a1 = v->aidPoint(1);
  ASSERT_LT(a1.y, v->panel().localToGlobal({0, 0}).y);
  steps.dragPointer(a1, kTable);
  EXPECT_TRUE(v->copies().empty());
  EXPECT_TRUE(v->aid(1).visible());
  EXPECT_GE(v->panel().bounds().top(), v->panel().localToGlobal({0, 0}).y);
}

struct ReleaseCase {
  const char* name;
  const char* where;   // an instance on the screen, "a5" in the panel, or "" for the empty work area
};

class ScrollEndTest : public DrawerTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ScrollEndTest, AnyReleaseEndsScrolling) {
  const std::string where = GetParam().where;
  const Point at = where.empty() ? kTable : where == "a5" ? v->aidPoint(5) : item(s, where).bounds().centre();
  pressStrip();
  rt->move(at);
  rt->release(at);
  rt->move({at.x, at.y + 30});
  rt->move({at.x, at.y + 60});
  // Only the one move that came before the release scrolled.
  expectAidsShiftedBy(at.y > v->stripPoint().y ? 20 : -20);
  EXPECT_TRUE(v->copies().empty());
  EXPECT_NE(screen(s->path()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Places, ScrollEndTest,
                         ::testing::Values(ReleaseCase{"on_restart", "restart"}, ReleaseCase{"on_an_aid", "a5"},
                                           ReleaseCase{"on_the_empty_stage", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- taking out ---

TEST_F(DrawerTest, AClickOnAnAidInTheDrawerLeavesItThere) {
  steps.clickAt(v->aidPoint(4));
  EXPECT_TRUE(v->copies().empty());
  expectAidsHome();
}

TEST_F(DrawerTest, AnAidLetGoInsideTheDrawerStaysThereAndScrollsWithTheOthers) {
  const Point inside{v->boundaryX() + 150, 700};
  takeOut(s, 1, inside);
  EXPECT_TRUE(v->copies().empty());
  EXPECT_TRUE(v->aid(1).visible());
  EXPECT_TRUE(samePoint(v->aidPoint(1), inside));
  const Point letGo = v->aid(1).position();
  pressStrip();
  rt->move({v->stripPoint().x, v->stripPoint().y + 10});
  EXPECT_TRUE(samePoint(v->aid(1).position(), {letGo.x, letGo.y + 20}));
}

TEST_F(DrawerTest, EachAidGivesOneCopyUntilRestart) {
  const Point home = v->aidPoint(1);
  takeOut(s, 1, kTable);
  ASSERT_EQ(v->copies().size(), 1u);
  // Hidden, the aid is not there to grab: the press finds what lies beneath.
  steps.dragPointer(home, {kTable.x, kTable.y + 200});
  EXPECT_EQ(v->copies().size(), 1u);
  press(s, "restart");
  expectAidsHome();
  EXPECT_TRUE(v->copies().empty());
  takeOut(s, 1, kTable);
  EXPECT_EQ(v->copies().size(), 1u);
}

TEST_F(DrawerTest, ACopyLetGoOverTheDrawerStaysAboveItAndOutlivesItsHiding) {
  takeOut(s, 3, kTable);
  Clip& copy = *v->copies().front();
  const Point overDrawer{v->boundaryX() + 200, 500};
  moveCopy(copy, overDrawer);
  EXPECT_TRUE(copy.isAncestorOf(*rt->hitTarget(overDrawer)) || rt->hitTarget(overDrawer) == &copy);
  press(s, "bashou");
  EXPECT_FALSE(v->panel().visible());
  EXPECT_TRUE(copy.visible());
  moveCopy(copy, kTable);
  EXPECT_TRUE(samePoint(copy.localToGlobal({0, 0}), kTable));
}

class CopyOverButtonTest : public DrawerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CopyOverButtonTest, TakesThePressesAimedAtTheButton) {
  takeOut(s, 1, kTable);
  Clip& copy = *v->copies().front();
  const Point button = item(s, GetParam()).localToGlobal({0, 0});
  moveCopy(copy, button);
  const size_t clicks = static_cast<size_t>(playingCount("s_dj"));
  steps.clickAt(button);
  // Restart would clear the copy, back and previous would close the screen, narration would speak.
  EXPECT_EQ(v->copies().size(), 1u);
  EXPECT_NE(screen(s->path()), nullptr);
  EXPECT_EQ(item(s, "yindao").currentFrame(), 1);
  EXPECT_TRUE(voices().empty());
  EXPECT_EQ(static_cast<size_t>(playingCount("s_dj")), clicks);
}

INSTANTIATE_TEST_SUITE_P(Buttons, CopyOverButtonTest, ::testing::Values("restart", "yindao", "back", "_prev"),
                         [](const auto& info) { return std::string(info.param[0] == '_' ? info.param + 1 : info.param); });

TEST_F(DrawerTest, ThePressedCopyComesInFrontAndTheOrderHolds) {
  takeOut(s, 1, {400, 400});
  takeOut(s, 2, {600, 400});
  Clip* first = v->copies()[0];
  Clip* second = v->copies()[1];
  steps.clickAt({400, 400});
  EXPECT_EQ(v->copies(), (std::vector<Clip*>{second, first}));
  takeOut(s, 3, {800, 400});
  EXPECT_EQ(v->copies()[0], second);
  EXPECT_EQ(v->copies()[1], first);
}

TEST_F(DrawerTest, AnAidDraggedAcrossACopyPassesBeneathIt) {
  takeOut(s, 1, kTable);
  Clip& copy = *v->copies().front();
  const Point from = v->aidPoint(2);
  rt->move(from);
  rt->press(from);
  for (int k = 1; k <= 6; ++k) rt->move({from.x + (kTable.x - from.x) * k / 6, from.y + (kTable.y - from.y) * k / 6});
  DisplayObject* hit = rt->hitTarget(kTable);
  EXPECT_TRUE(hit == &copy || copy.isAncestorOf(*hit));
  // Let go there, beneath the copy, the aid still leaves a copy of its own; the covering copy stays put.
  rt->release(kTable);
  ASSERT_EQ(v->copies().size(), 2u);
  EXPECT_TRUE(samePoint(copy.localToGlobal({0, 0}), kTable));
  EXPECT_EQ(v->copies()[1]->className(), v->aid(2).className());
}

// --- the drawer hidden ---

TEST_F(DrawerTest, WhileHiddenNoAidCanBeDraggedAndNoScrollingStarts) {
  press(s, "bashou");
  takeOut(s, 1, kTable);
  steps.dragPointer(v->stripPoint(), {v->stripPoint().x, v->stripPoint().y + 100});
  EXPECT_TRUE(v->copies().empty());
  expectAidsHome();
}

TEST_F(DrawerTest, RestartKeepsAHiddenDrawerHiddenWithItsAidsHome) {
  takeOut(s, 1, kTable);
  pressStrip();
  rt->move({v->stripPoint().x, v->stripPoint().y + 10});
  rt->release({v->stripPoint().x, v->stripPoint().y + 10});
  press(s, "bashou");
  press(s, "restart");
  EXPECT_FALSE(item(s, "chouti").visible());
  EXPECT_FALSE(v->panel().visible());
  expectAidsHome();
  press(s, "bashou");
  EXPECT_TRUE(v->panel().visible());
}

TEST_F(DrawerTest, RestartLeavesTheNarrationPlaying) {
  press(s, "yindao");
  ASSERT_EQ(voices(), (std::vector<std::string>{"s_r2"}));
  press(s, "restart");
  EXPECT_EQ(voices(), (std::vector<std::string>{"s_r2"}));
  EXPECT_EQ(item(s, "yindao").currentFrame(), 2);
}

// --- the small board ---

struct BoundaryCase {
  const char* name;
  double dx;     // where the aid's registration point is let go, from the boundary
  bool copied;
};

class BoundaryTest : public DrawerBoardTest, public ::testing::WithParamInterface<BoundaryCase> {};

TEST_P(BoundaryTest, OnlyStrictlyLeftOfTheDrawerBodyMakesACopy) {
  const BoundaryCase& c = GetParam();
  open({});
  const Point to{kBoundaryX + c.dx, 500};
  steps.dragPointer(view().aidPoint(1), to);
  EXPECT_EQ(view().copies().size(), c.copied ? 1u : 0u);
  EXPECT_EQ(view().aid(1).visible(), !c.copied);
  if (!c.copied) {
    EXPECT_EQ(view().aidPoint(1), to);
  }
}

INSTANTIATE_TEST_SUITE_P(Edges, BoundaryTest,
                         ::testing::Values(BoundaryCase{"one_px_left", -1, true}, BoundaryCase{"on_the_boundary", 0, false},
                                           BoundaryCase{"one_px_right", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PanelCase {
  const char* name;
  double scale;
  double turn;
};

class PanelPoseTest : public DrawerBoardTest, public ::testing::WithParamInterface<PanelCase> {};

// The panel's coordinates are not the screen's: the take-out point and the
// scroll step are converted, and a copy comes at its own natural size.
TEST_P(PanelPoseTest, CopiesStandWhereTheAidWasLetGoAtNaturalSize) {
  const PanelCase& c = GetParam();
  open({.panelAt = {1450, 250}, .panelScale = c.scale, .panelTurn = c.turn});
  const Point to{600, 450};
  steps.dragPointer(view().aidPoint(2), to);
  ASSERT_EQ(view().copies().size(), 1u);
  Clip& copy = *view().copies().front();
  EXPECT_TRUE(samePoint(copy.localToGlobal({0, 0}), to));
  EXPECT_TRUE(samePoint(view().logic().letGoAt(), to));
  EXPECT_EQ(copy.scaleX(), 1);
  EXPECT_EQ(copy.scaleY(), 1);
  EXPECT_EQ(copy.rotation(), 0);
  EXPECT_EQ(copy.className(), "mc2");
  EXPECT_NEAR(copy.bounds().w, 100, 1e-9);
}

TEST_P(PanelPoseTest, ScrollingMovesTheAidsAlongThePanelsOwnY) {
  const PanelCase& c = GetParam();
  open({.panelAt = {1450, 250}, .panelScale = c.scale, .panelTurn = c.turn});
  const Point before = view().aid(3).position();
  const Point strip = view().stripPoint();
  rt->move(strip);
  rt->press(strip);
  rt->move({strip.x, strip.y + 2});
  EXPECT_TRUE(samePoint(view().aid(3).position(), {before.x, before.y + 20}));
}

INSTANTIATE_TEST_SUITE_P(Poses, PanelPoseTest,
                         ::testing::Values(PanelCase{"as_placed", 1, 0}, PanelCase{"scaled", 0.6, 0},
                                           PanelCase{"scaled_and_turned", 1.5, 30}, PanelCase{"upside_down", 0.8, 180}),
                         [](const auto& info) { return std::string(info.param.name); });

// A panel that reaches across the boundary: its aids already lie left of it.
TEST_F(DrawerBoardTest, OnlyTheAidThatWasDraggedIsTakenOutByARelease) {
  open({.panelAt = {1250, 300}});
  ASSERT_LT(view().aidPoint(2).x, kBoundaryX);
  // A scroll that ends on a2 leaves it in the drawer.
  const Point strip = view().stripPoint();
  rt->move(strip);
  rt->press(strip);
  rt->move({strip.x, strip.y + 1});
  rt->release(view().aidPoint(2));
  EXPECT_TRUE(view().copies().empty());
  // So does a1 let go over it; a1 itself comes out.
  steps.dragPointer(view().aidPoint(1), view().aidPoint(2));
  ASSERT_EQ(view().copies().size(), 1u);
  EXPECT_EQ(view().copies().front()->className(), "mc1");
  EXPECT_TRUE(view().aid(2).visible());
  // Pressed and let go where it lies, once the copy over it is moved aside, a2 comes out.
  steps.dragPointer(view().copies().front()->localToGlobal({0, 0}), {600, 450});
  steps.clickAt(view().aidPoint(2));
  EXPECT_EQ(view().copies().size(), 2u);
  EXPECT_FALSE(view().aid(2).visible());
}

TEST_F(DrawerBoardTest, AFileShortOfAPictureItsRowNamesArmsNoDrawer) {
  open({.under = "ren"});
  const auto log = rt->log().takeFaults();
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) { return l.find("'ren'") != std::string::npos; }));
  // Nothing listens on the stage and no work layer waits for copies.
  EXPECT_EQ(rt->counters().stageListeners, 0u);
  EXPECT_EQ(screen()->root().find("sp"), nullptr);
  steps.dragPointer(view().aidPoint(1), {600, 450});
  EXPECT_TRUE(view().aid(1).visible());
}

}  // namespace

}  // namespace pelmora::test
