/*
 * Draws on the free drawing screens with pointer strokes and checks the ink segments kept by the
 * screen's overlay: their end points, style and number. One screen has a pen whose ink is chosen
 * by swatches, the other a pen that draws in red from the start. openRow finds the screen's logic
 * and sets the pen's name, which the other helpers need. The tests then cover when ink appears,
 * what clears it, and how it fares when another screen opens on top.
 */
#include "pen/free_drawing.h"

#include "pen/pen_app.h"
#include "tables/lesson_runs.h"

namespace pelmora {
void PrintTo(const FreeDrawingMember& m, std::ostream* os) { *os << "run " << m.run << " " << m.screen; }
}  // namespace pelmora

namespace pelmora::test {

namespace {

// On the drawing paper of both screens.
const std::vector<Point> kStroke{{700, 300}, {820, 380}, {900, 520}};

std::string rowName(const ::testing::TestParamInfo<FreeDrawingMember>& info) {
  return "run" + std::to_string(info.param.run) + "_" + std::string(info.param.screen);
}

class DrawingApp : public PenApp {
 protected:
  void openRow(int run, const char* name) {
    s = open(run, name);
    ASSERT_NE(s, nullptr);
    logic = dynamic_cast<FreeDrawing*>(s->logic());
    ASSERT_NE(logic, nullptr);
    // The swatch screen of run 7 calls its pen clip "pen1"; the helpers also use this name to tell
    // whether a swatch is needed.
    penName = run == 7 ? "pen1" : "pen";
  }
  // Goes through logic at each call, so openRow must have succeeded first.
  const std::vector<InkSegment>& ink() { return logic->ink.overlay()->segments(); }
  // The pen in hand, drawing in red on both screens.
  void takeRedPen() {
    // Swatch a5 gives 0xFF0000, the colour the other pen has without a swatch.
    if (penName == "pen1") tap(s, "a5");
    pickUp(s, penName);
  }
  // Checks that a stroke through the points lies in the ink from index `from` on. Three points
  // make two segments, each starting where the one before ended. Extra ink after the stroke is not
  // reported, so tests that care check the size as well.
  void expectStroke(const std::vector<Point>& points, size_t from, uint32_t rgb) {
    ASSERT_GE(ink().size(), from + points.size() - 1);
    // Written as i + 1 < size() because size() - 1 would wrap to a huge number on an empty list.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      const InkSegment& seg = ink()[from + i];
      EXPECT_EQ(seg.from, points[i]);
      EXPECT_EQ(seg.to, points[i + 1]);
      EXPECT_EQ(seg.style, (InkStyle{3, rgb, 1}));
    }
  }
  Screen* s = nullptr;
  FreeDrawing* logic = nullptr;
  std::string penName;
};

class DrawingPlayTest : public DrawingApp, public ::testing::WithParamInterface<FreeDrawingMember> {};

TEST_P(DrawingPlayTest, InkWhereThePointerWentUntilRestart) {
  // openRow takes a C string; the temporary std::string supplies one and lives until the call
  // returns.
  openRow(GetParam().run, std::string(GetParam().screen).c_str());
  Point home = item(s, penName).position();
  EXPECT_TRUE(ink().empty());
  takeRedPen();
  stroke(kStroke);
  EXPECT_EQ(ink().size(), kStroke.size() - 1);
  expectStroke(kStroke, 0, 0xFF0000);
  // A press and a release with no move between leave nothing.
  stroke({{1000, 600}});
  EXPECT_EQ(ink().size(), kStroke.size() - 1);
  tap(s, restartButton(s));
  EXPECT_TRUE(ink().empty());
  EXPECT_EQ(item(s, penName).position(), home);
  EXPECT_FALSE(tool(s).following());

  press(s, "back");
  advance(500);
  EXPECT_EQ(rt->counters(), menuBaseline) << describe(rt->counters());
}

// Presses and moves with the pen on its tray draw nothing, and a pen picked up
// later draws only from its next press on.
TEST_P(DrawingPlayTest, NoPenNoInk) {
  openRow(GetParam().run, std::string(GetParam().screen).c_str());
  // The colour is chosen beforehand, so the missing ink can only be due to the pen lying on its
  // tray.
  if (penName == "pen1") tap(s, "a5");
  rt->move(kStroke[0]);
  rt->press(kStroke[0]);
  rt->move(kStroke[1]);
  EXPECT_TRUE(ink().empty());
  rt->release(kStroke[1]);
  pickUp(s, penName);
  rt->move(kStroke[2]);
  EXPECT_TRUE(ink().empty()) << "a move after the release draws nothing";
  // The stroke is expected at index 0, which also shows that nothing earlier left ink.
  stroke({{1000, 600}, {1100, 650}});
  expectStroke({{1000, 600}, {1100, 650}}, 0, 0xFF0000);
}

// A press on the tray with the pen in hand starts a stroke too; its ink stays.
TEST_P(DrawingPlayTest, APressAnywhereStartsAStroke) {
  openRow(GetParam().run, std::string(GetParam().screen).c_str());
  takeRedPen();
  Point tray = spot(s, "kuang");
  // Starts on the tray and ends 120 above it, so the pointer is released away from where it was
  // pressed.
  stroke({tray, {tray.x + 40, tray.y - 120}});
  expectStroke({tray, {tray.x + 40, tray.y - 120}}, 0, 0xFF0000);
  EXPECT_TRUE(tool(s).following()) << "the press and the release were not one click on the tray";
  putDown(s);
  EXPECT_EQ(ink().size(), 1u);
  // The ink lies above the tray, the buttons and the pen.
  int sp = s->root().childIndex(*logic->ink.overlay());
  for (const std::string& below : {std::string("kuang"), std::string("yindao"), std::string("back"), penName})
    EXPECT_LT(s->root().childIndex(item(s, below)), sp) << below;
}

INSTANTIATE_TEST_SUITE_P(Rows, DrawingPlayTest,
                         ::testing::ValuesIn(freeDrawingMembers().begin(), freeDrawingMembers().end()), rowName);

// A pen in hand is not enough on this screen: it needs a swatch that has ink. Before a choice, and
// after a1, strokes leave nothing; a1 also sets the pen's picture back to frame 1 but keeps the
// ink already drawn.
TEST_F(DrawingApp, WithoutASwatchOrWithTheFirstThePenDrawsNothing) {
  openRow(7, "game3");
  pickUp(s, "pen1");
  stroke(kStroke);
  EXPECT_TRUE(ink().empty()) << "no swatch chosen yet";
  tap(s, "a2");
  stroke(kStroke);
  // Index 0 again: the same stroke made before the swatch was chosen left no segments.
  expectStroke(kStroke, 0, 0x009900);
  tap(s, "a1");
  EXPECT_EQ(item(s, "pen1").currentFrame(), 1);
  stroke({{1000, 600}, {1100, 650}});
  EXPECT_EQ(ink().size(), kStroke.size() - 1) << "the green stroke stays, and the first swatch draws none";
}

// Picture and ink are kept apart. After a4 in hand and a3 with the pen on its tray, the pen still
// shows frame 4, even once picked up again, but draws in the colour of a3.
TEST_F(DrawingApp, ASwatchChosenWithThePenOnTheTrayChangesTheInkNotThePicture) {
  openRow(7, "game3");
  pickUp(s, "pen1");
  tap(s, "a4");
  EXPECT_EQ(item(s, "pen1").currentFrame(), 4);
  putDown(s);
  tap(s, "a3");
  EXPECT_EQ(item(s, "pen1").currentFrame(), 4);
  pickUp(s, "pen1");
  EXPECT_EQ(item(s, "pen1").currentFrame(), 4);
  stroke(kStroke);
  expectStroke(kStroke, 0, 0x00CCFF);
}

struct SwatchInk {
  // Serves both as the number in the swatch's clip name and as the frame the pen shows after it is
  // tapped.
  int swatch;
  uint32_t rgb;
};
void PrintTo(const SwatchInk& c, std::ostream* os) { *os << "a" << c.swatch; }


class SwatchInkTest : public DrawingApp, public ::testing::WithParamInterface<SwatchInk> {};

TEST_P(SwatchInkTest, EachSwatchItsInk) {
  openRow(7, "game3");
  pickUp(s, "pen1");
  tap(s, "a" + std::to_string(GetParam().swatch));
  EXPECT_EQ(item(s, "pen1").currentFrame(), GetParam().swatch);
  stroke(kStroke);
  expectStroke(kStroke, 0, GetParam().rgb);
}

// Swatch a1 is left out because it draws nothing; the test of the first swatch covers it.
INSTANTIATE_TEST_SUITE_P(Swatches, SwatchInkTest,
                         ::testing::Values(SwatchInk{2, 0x009900}, SwatchInk{3, 0x00CCFF}, SwatchInk{4, 0x0000CC},
                                           SwatchInk{5, 0xFF0000}, SwatchInk{6, 0xCC00FF}),
                         [](const auto& info) { return "a" + std::to_string(info.param.swatch); });

TEST_F(DrawingApp, NextClearsTheInkAndPutsThePenDownBeforeTheNextScreen) {
  openRow(7, "game3");
  pickUp(s, "pen1");
  tap(s, "a6");
  stroke(kStroke);
  // s is still used after this press: its screen stays loaded beneath the next one, which is why
  // its ink and pen can be checked both before and after the return.
  press(s, "_next");
  Screen* next = screen(screenPath(7, "game4"));
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(ink().empty());
  EXPECT_EQ(item(s, "pen1").position(), tool(s).home());
  // The stage handlers go on hearing the pointer beneath the next screen, and draw nothing.
  stroke(kStroke);
  EXPECT_TRUE(ink().empty());
  press(next, "_prev");
  EXPECT_EQ(screen(screenPath(7, "game4")), nullptr);
  EXPECT_TRUE(ink().empty());
  EXPECT_EQ(item(s, "pen1").position(), tool(s).home());
  // The pen went back to its tray but kept the picture of swatch a6, unlike its ink, which was
  // cleared.
  EXPECT_EQ(item(s, "pen1").currentFrame(), 6);
}

TEST_F(DrawingApp, TheJudgeButtonOfTheSwatchScreenDoesNothing) {
  openRow(7, "game3");
  press(s, "jiangli");
  EXPECT_EQ(count("dui") + count("cuo"), 0u);
  EXPECT_EQ(feedbackSlotOn(s), nullptr);
}

TEST_F(DrawingApp, TheDrawerPicturesOfRunTenDoNothing) {
  openRow(10, "renzhi2");
  // Counters and log length are taken before the taps, so anything the pictures started or traced
  // would show as a difference.
  Counters before = rt->counters();
  size_t lines = log().size();
  for (const char* name : {"chouti", "jiaoju", "bashou"}) tap(s, name);
  Clip& panel = item(s, "jiaoju");
  for (const char* aid : {"a1", "a6", "a11"}) {
    // These pictures are children of the panel, so they are looked up in it and clicked at the
    // centre of their bounds.
    auto* picture = panel.findAs<Clip>(aid);
    ASSERT_NE(picture, nullptr) << aid;
    clickAt(picture->bounds().centre());
    advance(0);
  }
  EXPECT_EQ(rt->counters(), before);
  EXPECT_EQ(log().size(), lines);
  EXPECT_TRUE(ink().empty());
  EXPECT_FALSE(tool(s).following());
}

}  // namespace

}  // namespace pelmora::test
