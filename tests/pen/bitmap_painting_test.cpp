/*
 * Plays a painting game with simulated pointer events and reads the outcome from single pixels of
 * its bitmap. The fixture opens the game, keeps a borrowed pointer to its logic and notes where
 * the pens lie before any test moves them. The tests then pick pens up, draw strokes and put down
 * or restart, and look at the paint, the pens' places and the stacking order.
 */
#include "pen/bitmap_painting.h"

#include "pen/pen_app.h"

namespace pelmora::test {

namespace {

// Opaque colours with alpha in the top byte; a pixel without paint reads as 0.
constexpr uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0066FF;

class PaintingApp : public PenApp {
 protected:
  void SetUp() override {
    PenApp::SetUp();
    s = open(15, "game4");
    ASSERT_NE(s, nullptr);
    logic = dynamic_cast<BitmapPainting*>(s->logic());
    ASSERT_NE(logic, nullptr);
    // Pushed in the order a0, a1, a2, so homes[k] belongs to the pen named "a" plus k.
    for (const char* pen : {"a0", "a1", "a2"}) homes.push_back(item(s, pen).position());
  }
  uint32_t at(double x, double y) { return logic->bitmap().pixel(static_cast<int>(x), static_cast<int>(y)); }
  // Looks at a grid of points 50 apart, not at every pixel. A stray stroke is noticed if it runs
  // through such points, as one along y = 400 does; one along y = 420 would slip between the rows.
  void expectEmpty() {
    for (double x = 150; x < 1800; x += 50)
      for (double y = 200; y < 1000; y += 50) ASSERT_EQ(at(x, y), 0u) << x << "," << y;
  }
  void expectPensHome() {
    for (int k = 0; k <= 2; ++k) EXPECT_EQ(item(s, "a" + std::to_string(k)).position(), homes[static_cast<size_t>(k)]);
  }
  // A higher index is drawn later and so lies above a lower one.
  int indexOf(const DisplayObject& o) { return s->root().childIndex(o); }

  Screen* s = nullptr;
  BitmapPainting* logic = nullptr;
  std::vector<Point> homes;
};

TEST_F(PaintingApp, PlayedAsAChildWould) {
  EXPECT_EQ(logic->bitmap().width(), 1920);
  EXPECT_EQ(logic->bitmap().height(), 1080);
  pickUp(s, "a1");
  EXPECT_EQ(log().back(), "1") << "the held pen's number is traced";
  stroke({{700, 400}, {900, 400}, {900, 600}});
  EXPECT_EQ(at(800, 400), kRed);
  EXPECT_EQ(at(900, 500), kRed);
  EXPECT_EQ(at(800, 500), 0u);
  // The line is 3 wide and reaches 1.5 to either side, so 4 below its middle nothing may be
  // painted.
  EXPECT_EQ(at(800, 404), 0u) << "a line of the line size";
  tap(s, "fanhui");
  expectPensHome();
  EXPECT_FALSE(tool(s).following());
  expectEmpty();

  press(s, "back");
  advance(500);
  EXPECT_EQ(rt->counters(), menuBaseline) << describe(rt->counters());
}

TEST_F(PaintingApp, NothingPaintsBeforeAPenIsPickedUp) {
  size_t listeners = rt->counters().stageListeners;
  stroke({{700, 400}, {900, 400}});
  expectEmpty();
  pickUp(s, "a2");
  EXPECT_GT(rt->counters().stageListeners, listeners);
  // A press at a single point, without a move to a second one, leaves no paint even with a pen in
  // hand.
  stroke({{700, 420}});
  expectEmpty();
}

TEST_F(PaintingApp, RedOverBlueAndTheEraserTakesABandAway) {
  pickUp(s, "a2");
  stroke({{600, 500}, {1200, 500}});
  pickUp(s, "a1");
  stroke({{900, 300}, {900, 700}});
  EXPECT_EQ(at(900, 500), kRed);
  EXPECT_EQ(at(700, 500), kBlue);
  EXPECT_EQ(at(900, 400), kRed);
  pickUp(s, "a0");
  // The band is centred on y = 450: 24 to either side is wiped, while 30 above it, at 420, the red
  // stays. The blue line at 500 is out of reach.
  stroke({{600, 450}, {1200, 450}});
  for (double x : {700.0, 900.0})
    for (double y : {426.0, 450.0, 474.0}) EXPECT_EQ(at(x, y), 0u) << x << "," << y;
  EXPECT_EQ(at(900, 420), kRed) << "outside the band";
  EXPECT_EQ(at(900, 500), kRed);
  EXPECT_EQ(at(700, 500), kBlue);
}

// The paint lies above the tray, the buttons and the pens never picked up,
// and clicks on them still work through it; a pen picked up once lies above
// the paint from then on.
TEST_F(PaintingApp, PaintAboveClicksThrough) {
  int paint = indexOf(logic->paintLayer());
  for (const char* below : {"kuang", "fanhui", "back", "a0", "a1", "a2"}) EXPECT_LT(indexOf(item(s, below)), paint) << below;
  pickUp(s, "a1");
  Point tray = spot(s, "kuang");
  stroke({{tray.x - 60, tray.y}, {tray.x + 60, tray.y}});
  EXPECT_EQ(at(tray.x, tray.y), kRed);
  putDown(s);
  EXPECT_FALSE(tool(s).following());
  expectPensHome();
  EXPECT_GT(indexOf(item(s, "a1")), indexOf(logic->paintLayer()));
  EXPECT_LT(indexOf(item(s, "a2")), indexOf(logic->paintLayer()));
}

TEST_F(PaintingApp, PutDownKeepsThePaintAndStopsIt) {
  pickUp(s, "a1");
  stroke({{700, 400}, {900, 400}});
  putDown(s);
  stroke({{700, 600}, {900, 600}});
  EXPECT_EQ(at(800, 400), kRed);
  EXPECT_EQ(at(800, 600), 0u);
}

TEST_F(PaintingApp, RestartWhileAPenIsHeld) {
  pickUp(s, "a2");
  stroke({{700, 400}, {900, 400}});
  tap(s, "fanhui");
  expectPensHome();
  expectEmpty();
  // The tool still gives the number of the last pen after the restart, so the number alone does
  // not mean that a pen is held.
  EXPECT_EQ(tool(s).number(), 2);
  stroke({{700, 500}, {900, 500}});
  expectEmpty();
  pickUp(s, "a2");
  stroke({{700, 500}, {900, 500}});
  EXPECT_EQ(at(800, 500), kBlue);
}

// Move by move, a long stroke paints what one stamp of all its segments
// paints, and each move stamps no more than its own segment.
TEST_F(PaintingApp, ALongStrokeIsPaintedASegmentAtATime) {
  pickUp(s, "a1");
  std::vector<Point> path;
  // x grows by 7 and starts over after 1300, y climbs by 15.5 and falls back every 40 points,
  // which mixes short segments with long slanting ones.
  for (int k = 0; k <= 600; ++k) path.push_back({300.0 + (k * 7) % 1300, 250 + (k % 40) * 15.5});
  rt->move(path.front());
  rt->press(path.front());
  for (size_t i = 1; i < path.size(); ++i) {
    const uint64_t before = logic->bitmap().version();
    rt->move(path[i]);
    ASSERT_EQ(logic->bitmap().version(), before + 1);
    Rect touched = logic->bitmap().damageSince(before).value_or(Rect{});
    // Half the line width plus one pixel for rounding, 2.5 in all. A segment of 7 by 15.5 may thus
    // touch at most 12 by 20.5.
    const double reach = 3.0 / 2 + 1;
    EXPECT_LE(touched.w, std::abs(path[i].x - path[i - 1].x) + 2 * reach + 1e-9) << i;
    EXPECT_LE(touched.h, std::abs(path[i].y - path[i - 1].y) + 2 * reach + 1e-9) << i;
  }
  rt->release(path.back());

  Ink all;
  // Width and colour must equal those of the red pen, or the two bitmaps differ everywhere along
  // the path.
  all.lineStyle(3, 0xFF0000);
  all.moveTo(path.front());
  for (size_t i = 1; i < path.size(); ++i) all.lineTo(path[i]);
  Bitmap once(logic->bitmap().width(), logic->bitmap().height());
  once.stamp(all, Blend::Normal);
  // Differences are added up and checked once, since a check for each of the 1920 by 1080 pixels
  // could flood the output.
  size_t differ = 0;
  for (int y = 0; y < once.height(); ++y)
    for (int x = 0; x < once.width(); ++x) differ += once.pixel(x, y) != logic->bitmap().pixel(x, y);
  EXPECT_EQ(differ, 0u);
}

TEST_F(PaintingApp, TheJudgeButtonDoesNothing) {
  press(s, "jiangli");
  EXPECT_EQ(count("dui") + count("cuo"), 0u);
  EXPECT_EQ(feedbackSlotOn(s), nullptr);
}

}  // namespace

}  // namespace pelmora::test
