// The drawer with a pen (run 16), played with real pointer events at the
// places its screen file gives: the pen drawing red ink while it is held,
// beside everything the drawer does.
#include <memory>

#include "drawer/drawer_app.h"
#include "pen/pen_tool.h"
#include "pen/vector_ink.h"
#include "tables/lesson_runs.h"

namespace pelmora::test {

namespace {

// expectStroke compares each segment with this whole style, so a change to any of its three values
// fails every test that checks a stroke.
constexpr InkStyle kRed{2, 0xFF0000, 1};

TEST(DrawerPenRowTest, ADrawerHasAPenExactlyWhereThePenAndInkTablesHaveItsRows) {
  for (const DrawerRow& row : allDrawerRows()) {
    // Both tables must have the row. A row found in only one of them gives false, and the drawer
    // row must then say it has no pen.
    const bool tables = penVariantOf(row.run, row.screen) && inkVariantOf(row.run, row.screen);
    EXPECT_EQ(row.pen, tables) << "run " << row.run << " " << row.screen;
  }
}

// Opens run 16's second teaching page and plays the pen by pointer events alone, then reads the
// result from the drawer's ink overlay and the pen's position. Tests that need a copy on the board
// but no ink call takeOut before pickUp, because a drag with the pen in hand leaves a line.
class DrawerPenTest : public DrawerApp {
 protected:
  // The base set-up comes first because openDrawer needs the running app. The assertion on pen and
  // ink guards the helpers below, which dereference both unchecked, and home is read before
  // anything can move the pen.
  void SetUp() override {
    DrawerApp::SetUp();
    s = openDrawer(16, "renzhi2");
    ASSERT_NE(s, nullptr);
    v = std::make_unique<DrawerView>(view(s));
    d = &v->logic();
    ASSERT_TRUE(d->pen && d->ink);
    home = pen().position();
  }
  // The pen on the screen itself, not the aid a1 in the panel.
  Clip& pen() { return item(s, "a1"); }
  // A reference to the overlay's own list, not a snapshot. A test that compares before and after
  // has to store the size, as `drawn` does below.
  const std::vector<InkSegment>& ink() { return d->ink->overlay()->segments(); }
  void frame() { advance(rt->frameMs()); }
  void pickUp() {
    press(s, "a1");
    frame();
  }
  bool held() { return d->pen->following(); }
  // Needs at least one point. The press adds no segment and each later move adds one, so three
  // points give two segments. A test that then checks where the pen is calls frame() first.
  void stroke(const std::vector<Point>& points) {
    rt->move(points.front());
    rt->press(points.front());
    for (size_t i = 1; i < points.size(); ++i) rt->move(points[i]);
    rt->release(points.back());
    advance(0);
  }
  // The segments from `from` on join the points in order, in thin red.
  void expectStroke(const std::vector<Point>& points, size_t from = 0) {
    // `from` is the number of segments drawn earlier: with from 1 and two points the list must
    // hold exactly 2. The size is asserted because the loop indexes by it; a failure leaves only
    // this helper, and the calling test runs on.
    ASSERT_EQ(ink().size(), from + points.size() - 1);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      EXPECT_EQ(ink()[from + i].from, points[i]) << i;
      EXPECT_EQ(ink()[from + i].to, points[i + 1]) << i;
      EXPECT_EQ(ink()[from + i].style, kRed) << i;
    }
  }
  // Works for direct children of the screen's root; a higher index lies further in front.
  int depth(const DisplayObject& o) { return s->root().childIndex(o); }

  Screen* s = nullptr;
  std::unique_ptr<DrawerView> v;
  TeachingAidDrawer* d = nullptr;
  // Where the pen lay before its first pick-up, and where the tray must return it.
  Point home;
};

TEST_F(DrawerPenTest, PlayedAsAChildWould) {
  // Taken before the pick-up, so the same numbers show that putting the pen back removes every
  // listener and tick it added.
  const Counters before = rt->counters();
  pickUp();
  EXPECT_TRUE(held());
  EXPECT_TRUE(ink().empty()) << "the pick-up click draws nothing";
  EXPECT_EQ(rt->counters().stageListeners, before.stageListeners + 3);
  EXPECT_EQ(rt->counters().ticks, before.ticks + 1);

  const std::vector<Point> doodle{{300, 300}, {400, 360}, {520, 300}};
  stroke(doodle);
  expectStroke(doodle);
  frame();
  EXPECT_EQ(pen().position(), doodle.back()) << "the pen's tip went with the pointer";

  // An aid taken out with the pen in hand leaves a copy and a line along its way.
  const Point from = v->aidPoint(1), out{600, 500};
  // The drag makes six moves, so six segments join the doodle's two. Index 2 is the first of them
  // and must start at the aid's point, not at the doodle's end.
  takeOut(s, 1, out);
  ASSERT_EQ(v->copies().size(), 1u);
  EXPECT_EQ(ink().size(), 2u + 6u);
  EXPECT_EQ(ink()[2].from, from);
  EXPECT_EQ(ink().back().to, out);
  Clip& copy = *v->copies().front();
  // Six more moves bring the total to 2 + 12 = 14.
  moveCopy(copy, {700, 650});
  EXPECT_EQ(ink().size(), 2u + 12u);
  EXPECT_GT(depth(v->workLayer()), depth(*d->ink->overlay())) << "the copy lies above its trail";

  // Hiding the drawer leaves the ink drawn over it.
  steps.dragPointer(v->aidPoint(4), {v->aidPoint(4).x - 60, v->aidPoint(4).y + 40});
  // Counted after the drag on a4, so the checks below hold whatever number of segments that drag
  // left.
  const size_t drawn = ink().size();
  press(s, "bashou");
  EXPECT_FALSE(v->panel().visible());
  EXPECT_TRUE(d->ink->overlay()->visible());
  EXPECT_EQ(ink().size(), drawn);
  press(s, "bashou");

  // A plain click on the tray has no move between press and release, so it puts the pen back
  // without adding a segment.
  press(s, "kuang");
  EXPECT_FALSE(held());
  EXPECT_EQ(pen().position(), home);
  EXPECT_EQ(rt->counters().stageListeners, before.stageListeners);
  EXPECT_EQ(rt->counters().ticks, before.ticks);
  EXPECT_EQ(ink().size(), drawn) << "putting the pen back keeps the ink";
  stroke({{300, 600}, {400, 650}});
  EXPECT_EQ(ink().size(), drawn) << "with the pen back, presses draw nothing";

  const int clicks = playingCount("s_dj");
  press(s, "restart");
  EXPECT_TRUE(ink().empty());
  EXPECT_TRUE(v->copies().empty());
  EXPECT_TRUE(v->aid(1).visible());
  EXPECT_EQ(playingCount("s_dj"), clicks + 1);
  EXPECT_EQ(pen().position(), home);

  press(s, "back");
  advance(500);
  EXPECT_EQ(screen(screenPath(16, "renzhi2")), nullptr);
  // Compared with the counts taken at the menu, so a listener or tick left behind by the pen or
  // the ink would show here.
  EXPECT_EQ(rt->counters(), menuBaseline) << describe(rt->counters());
}

struct PressCase {
  const char* name;
  const char* where;   // an instance on the screen, "aid", "copy", "strip", or "" for the empty work area
  Point by;            // where the pointer goes from the press, in three moves, before the release
};
// Makes a failing case print its name instead of the struct's raw bytes.
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class DrawerPenPressTest : public DrawerPenTest, public ::testing::WithParamInterface<PressCase> {};

// With the pen in hand every press starts a line, whatever it lands on; the
// release, off what was pressed, makes no click.
TEST_P(DrawerPenPressTest, EveryPressDrawsWhateverItLandsOn) {
  const PressCase& c = GetParam();
  // Taken out before the pick-up: the "copy" case needs something to press, and the ink must still
  // be empty when the stroke begins.
  takeOut(s, 2, {500, 400});
  ASSERT_EQ(v->copies().size(), 1u);
  pickUp();
  const std::string where = c.where;
  const Point at = where.empty()     ? Point{300, 500}
                   : where == "aid"  ? v->aidPoint(3)
                   : where == "copy" ? v->copies().front()->localToGlobal({0, 0})
                   : where == "strip" ? v->stripPoint()
                                      : item(s, where).bounds().centre();
  std::vector<Point> points{at};
  // Three equal steps: {90, 60} from {300, 500} gives {330, 520}, {360, 540} and {390, 560}, so
  // three segments.
  for (int k = 1; k <= 3; ++k) points.push_back({at.x + c.by.x * k / 3, at.y + c.by.y * k / 3});
  stroke(points);
  expectStroke(points);
  // Holds for the tray too: the release 150 above it makes no click, so the pen is not put back.
  EXPECT_TRUE(held());
  EXPECT_EQ(v->copies().size(), 1u);
  EXPECT_TRUE(v->panel().visible());
  EXPECT_EQ(item(s, "yindao").currentFrame(), 1);
}

INSTANTIATE_TEST_SUITE_P(Places, DrawerPenPressTest,
                         ::testing::Values(PressCase{"the_work_area", "", {90, 60}}, PressCase{"an_aid", "aid", {-60, 90}},
                                           PressCase{"a_copy", "copy", {120, 90}}, PressCase{"the_strip", "strip", {0, 90}},
                                           PressCase{"the_handle", "bashou", {-150, 0}},
                                           PressCase{"the_narration_button", "yindao", {-150, 120}},
                                           PressCase{"the_restart_button", "restart", {150, -120}},
                                           PressCase{"the_tray", "kuang", {0, -150}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawerPenTest, MovingWithoutAPressDrawsNothingAndEachStrokeStartsAtItsPress) {
  pickUp();
  for (Point p : {Point{300, 300}, Point{500, 420}, Point{650, 380}}) rt->move(p);
  EXPECT_TRUE(ink().empty());
  stroke({{800, 500}, {860, 540}});
  expectStroke({{800, 500}, {860, 540}});
  // A move between two strokes must not join them. The second stroke is therefore segment 1,
  // straight after the first stroke's only segment.
  rt->move({200, 200});
  stroke({{400, 700}, {420, 760}});
  expectStroke({{400, 700}, {420, 760}}, 1);
}

TEST_F(DrawerPenTest, RestartWithThePenInHandClearsTheInkAndTheBoardAndThePenGoesOnDrawing) {
  takeOut(s, 1, {500, 400});
  pickUp();
  stroke({{300, 300}, {400, 360}});
  const int clicks = playingCount("s_dj");
  press(s, "restart");
  EXPECT_TRUE(ink().empty());
  EXPECT_TRUE(v->copies().empty());
  EXPECT_TRUE(v->aid(1).visible());
  EXPECT_EQ(playingCount("s_dj"), clicks + 1);
  EXPECT_TRUE(held());
  rt->move({640, 480});
  frame();
  // The parentheses keep the macro from splitting the braces at their comma.
  EXPECT_EQ(pen().position(), (Point{640, 480}));
  stroke({{640, 480}, {700, 520}});
  expectStroke({{640, 480}, {700, 520}});
}

TEST_F(DrawerPenTest, RestartLeavesAPenAtHomeThere) {
  press(s, "restart");
  rt->move({640, 480});
  frame();
  EXPECT_EQ(pen().position(), home);
  EXPECT_FALSE(held());
}

TEST_F(DrawerPenTest, InkLiesAboveTheDrawerAndTheButtonsAndBeneathTheCopies) {
  // This local hides the ink() helper for the rest of the test.
  const int ink = depth(*d->ink->overlay());
  for (const char* below : {"chouti", "jiaoju", "bashou", "restart", "yindao", "back", "_prev", "kuang", "a1"})
    EXPECT_LT(depth(item(s, below)), ink) << below;
  // Exactly one higher, so nothing can slip in between the ink and the copies.
  EXPECT_EQ(depth(v->workLayer()), ink + 1);
}

// Picked up once, the pen stays above the copies, also back at its home.
TEST_F(DrawerPenTest, ThePenPutBackLiesAboveACopyDraggedOverIt) {
  pickUp();
  // The last child of the root is the frontmost one.
  EXPECT_EQ(depth(pen()), static_cast<int>(s->root().numChildren()) - 1);
  press(s, "kuang");
  takeOut(s, 1, {500, 400});
  Clip& copy = *v->copies().front();
  const Point body = pen().bounds().centre();
  moveCopy(copy, body);
  // The hit may be a part inside the pen, so an ancestor match counts as well.
  DisplayObject* hit = rt->hitTarget(body);
  EXPECT_TRUE(hit == &pen() || pen().isAncestorOf(*hit));
  EXPECT_TRUE(ink().empty()) << "with the pen back, the copy's way leaves no line";
}

TEST_F(DrawerPenTest, ATrayClickWithAMoveBetweenLeavesAShortMarkAndPutsThePenBack) {
  pickUp();
  const Point tray = item(s, "kuang").bounds().centre();
  // The release is only 8 to the right, still on the tray, so the click comes as well as the one
  // segment.
  stroke({tray, {tray.x + 8, tray.y}});
  expectStroke({tray, {tray.x + 8, tray.y}});
  EXPECT_FALSE(held());
  EXPECT_EQ(pen().position(), home);
}

TEST_F(DrawerPenTest, ATrayClickWithThePenAtHomeChangesNothing) {
  const Counters before = rt->counters();
  press(s, "kuang");
  EXPECT_EQ(rt->counters(), before);
  EXPECT_EQ(pen().position(), home);
  // Drawing nothing here shows that the tray click did not pick the pen up.
  stroke({{300, 300}, {400, 360}});
  EXPECT_TRUE(ink().empty());
}

}  // namespace

}  // namespace pelmora::test
