/*
 * Checks the pen tool on each row of the two pen tables, from reading a pen's number out of its
 * name to picking it up, swapping it, putting it down, restarting and moving on. The fixture opens
 * the row's screen and notes where each pen rests, so the tests can tell a pen on its tray from
 * one that follows the pointer. What restart and next should do is read from the row itself, so a
 * new table row is tested without new code.
 */
#include "pen/pen_tool.h"

#include "pen/pen_app.h"
#include "shell/activity_frame.h"
#include "tables/lesson_runs.h"

namespace pelmora {
void PrintTo(const PenVariant& v, std::ostream* os) { *os << "run " << v.run << " " << v.screen; }
}  // namespace pelmora

namespace pelmora::test {

namespace {

// Clear of every picture on every pen screen.
constexpr Point kFree{1700, 160};
// A second free point, so that a pen that really follows can be told from one left lying at kFree.
constexpr Point kElsewhere{1640, 165};

std::string rowName(const ::testing::TestParamInfo<PenVariant>& info) {
  return "run" + std::to_string(info.param.run) + "_" + std::string(info.param.screen);
}

std::vector<PenVariant> allRows() {
  std::vector<PenVariant> rows(penVariants().begin(), penVariants().end());
  rows.insert(rows.end(), penReuses().begin(), penReuses().end());
  return rows;
}


struct NumberCase {
  const char* name;
  int number;
};
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }


class PenNumberTest : public ::testing::TestWithParam<NumberCase> {};

// The digits after the letters are read as one number, so "a12" gives 12, not 2. A name without
// digits gives 0, the same as "pen0".
TEST_P(PenNumberTest, ReadAfterTheLetters) { EXPECT_EQ(penNumber(GetParam().name), GetParam().number); }

INSTANTIATE_TEST_SUITE_P(Names, PenNumberTest,
                         ::testing::Values(NumberCase{"a0", 0}, NumberCase{"a9", 9}, NumberCase{"pen3", 3},
                                           NumberCase{"pen0", 0}, NumberCase{"a12", 12}, NumberCase{"pen", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

class PenVariantTableTest : public ::testing::TestWithParam<PenVariant> {};

// A gate needs the held flag it reads; the next column matches the screen's chain position.
TEST_P(PenVariantTableTest, RowAgreesWithItsScreen) {
  const PenVariant& v = GetParam();
  if (v.arming == ArmingForm::Gated || v.arming == ArmingForm::AtPickUpGated) {
    EXPECT_TRUE(v.heldFlag);
  }
  auto kind = kindOfScreen(v.screen);
  ASSERT_TRUE(kind);
  // The two sides must agree both ways: a screen with a next button needs a rule for it, and one
  // without must say Absent.
  EXPECT_EQ(v.next == PenNext::Absent, !hasNextButton(*kind));
  if (v.swatches || v.restart == PenRestart::PutsDownFirstFrame) {
    EXPECT_TRUE(v.pens.single());
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, PenVariantTableTest, ::testing::ValuesIn(allRows()), rowName);

class PenToolRowTest : public PenApp, public ::testing::WithParamInterface<PenVariant> {
 protected:
  void SetUp() override {
    PenApp::SetUp();
    const PenVariant& v = GetParam();
    s = open(v.run, std::string(v.screen));
    ASSERT_NE(s, nullptr);
    names = penNames(v);
    // Kept in the same order as names, so homes.back() belongs to last(). They must be read before
    // a pen is picked up.
    for (const auto& n : names) homes.push_back(item(s, n).position());
  }
  void expectAllHome() {
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(item(s, names[i]).position(), homes[i]) << names[i];
  }
  Clip& last() { return item(s, names.back()); }

  Screen* s = nullptr;
  std::vector<std::string> names;
  std::vector<Point> homes;
};

TEST_P(PenToolRowTest, PickedUpFollowsTheTipAndGoesBackOnTheTray) {
  const PenVariant& v = GetParam();
  PenTool& pen = tool(s);
  // Taken before the pick-up, so the later comparison shows whether putting the pen down removed
  // the tick that made it follow.
  size_t ticks = rt->counters().ticks;
  int placedAt = s->root().childIndex(last());

  tap(s, names.back());
  // The picked pen waits where it was for the next frame tick.
  EXPECT_EQ(last().position(), homes.back());
  EXPECT_EQ(pen.held(), v.heldFlag);
  rt->move(kFree);
  frame();
  EXPECT_EQ(last().position(), kFree);
  for (size_t i = 0; i + 1 < names.size(); ++i) EXPECT_EQ(item(s, names[i]).position(), homes[i]);
  // What lies under the tip is what a click there reaches.
  DisplayObject* under = rt->hitTarget(kFree);
  // The pen sits exactly under the pointer here, so it must let hits through, its inner parts
  // included; otherwise no click could reach the board.
  EXPECT_FALSE(under == &last() || last().isAncestorOf(*under));
  // A raised pen becomes the root's last child and is drawn on top; without raising, its place
  // among the children must not change.
  if (v.raise) EXPECT_EQ(s->root().childIndex(last()), static_cast<int>(s->root().numChildren()) - 1);
  else EXPECT_EQ(s->root().childIndex(last()), placedAt);
  if (!v.pens.single()) {
    EXPECT_EQ(pen.number(), penNumber(names.back()));
  }

  if (names.size() > 1) {
    // Another pen of the row: the held one is home at once, the new one follows from the next tick.
    tap(s, names.front());
    EXPECT_EQ(last().position(), homes.back());
    EXPECT_EQ(item(s, names.front()).position(), homes.front());
    rt->move(kElsewhere);
    frame();
    EXPECT_EQ(item(s, names.front()).position(), kElsewhere);
    EXPECT_EQ(pen.number(), penNumber(names.front()));
  }

  putDown(s);
  EXPECT_EQ(rt->counters().ticks, ticks) << "the follow goes on";
  expectAllHome();
  EXPECT_FALSE(pen.held());
  // Putting the pen down keeps the number of the last pen taken, here the first of the row; a
  // single pen reports 0.
  EXPECT_EQ(pen.number(), v.pens.single() ? 0 : penNumber(names.front()));
  rt->move(kFree);
  frame();
  expectAllHome();

  press(s, "back");
  advance(500);
  EXPECT_EQ(rt->counters(), menuBaseline) << describe(rt->counters());
}

TEST_P(PenToolRowTest, RestartAndNextTreatTheHeldPenAsTheRowSays) {
  const PenVariant& v = GetParam();
  PenTool& pen = tool(s);
  pickUp(s, names.back());
  if (v.swatches) {
    // Swatch a2 puts the pen itself on frame 2, so the check after the restart can tell whether
    // the colour was kept or reset.
    tap(s, "a2");
    EXPECT_EQ(last().currentFrame(), 2);
  }
  tap(s, restartButton(s));
  // The pointer moves and a frame passes before looking, since a pen that still follows only shows
  // it on the next tick.
  rt->move(kFree);
  frame();
  if (v.restart == PenRestart::Leaves) {
    EXPECT_TRUE(pen.following());
    EXPECT_EQ(last().position(), kFree);
  } else {
    EXPECT_FALSE(pen.following());
    EXPECT_FALSE(pen.held());
    expectAllHome();
  }
  if (v.swatches) {
    EXPECT_EQ(last().currentFrame(), v.restart == PenRestart::PutsDownFirstFrame ? 1 : 2);
  }
  if (v.next == PenNext::Absent) return;

  // A restart that put the pen down would leave nothing for next to act on, so the pen is taken
  // again.
  if (!pen.following()) pickUp(s, names.back());
  press(s, "_next");
  std::string nextScreen = screenPath(v.run, nextPath(*kindOfScreen(v.screen)));
  Screen* next = screen(nextScreen);
  ASSERT_NE(next, nullptr);
  if (v.next == PenNext::PutsDown) {
    expectAllHome();
    EXPECT_FALSE(pen.following());
  } else {
    rt->move(kFree);
    frame();
    EXPECT_EQ(last().position(), kFree) << "the pen no longer follows beneath the next screen";
  }
  press(next, "_prev");
  EXPECT_EQ(screen(nextScreen), nullptr);
  rt->move(kElsewhere);
  frame();
  // The pointer has moved since the last check, so a pen left following must have come along,
  // while one put down by next must still be at home after the return.
  if (v.next == PenNext::Leaves) EXPECT_EQ(last().position(), kElsewhere) << "the pen no longer follows";
  else expectAllHome();
}

INSTANTIATE_TEST_SUITE_P(Rows, PenToolRowTest, ::testing::ValuesIn(allRows()), rowName);

}  // namespace

}  // namespace pelmora::test
