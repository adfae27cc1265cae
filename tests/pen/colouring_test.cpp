/*
 * Plays the colouring screens by tapping pens, swatches and cells, and checks the frame each
 * tapped cell ends on and the verdict the judge button logs. The fixture opens a screen from a
 * table row, looks up its pen variant and takes the cell names from the screen's logic; its
 * helpers turn a wanted frame into the pen or swatch that gives it. openRow has to come first,
 * because the helpers read the pointers it sets. Parameterised suites run over the table rows, and
 * single cases pin down particular runs. The last fixture builds a small screen of its own, to
 * judge label patterns.
 */
#include "pen/colouring.h"

#include "pen/pen_app.h"
#include "support/temp_app.h"
#include "tables/lesson_runs.h"

namespace pelmora {
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// ColouringMember and not in the test namespace.
void PrintTo(const ColouringMember& m, std::ostream* os) { *os << "run " << m.run << " " << m.screen; }
}  // namespace pelmora

namespace pelmora::test {

namespace {

// Joins both tables into one list of copies, for the suites whose checks hold with or without a
// re-arm policy.
std::vector<ColouringMember> allRows() {
  std::vector<ColouringMember> rows(colouringMembers().begin(), colouringMembers().end());
  rows.insert(rows.end(), colouringReuses().begin(), colouringReuses().end());
  return rows;
}

// Keeps the rows that have a policy. ColouringPolicyTest dereferences the policy without a check,
// so its suite must be built from this list.
std::vector<ColouringMember> judgedRows() {
  std::vector<ColouringMember> rows;
  for (const auto& m : allRows())
    if (m.policy) rows.push_back(m);
  return rows;
}

// GoogleTest needs a distinct name for each row, and run and screen together give one: run 12 with
// game1 becomes "run12_game1".
std::string rowName(const ::testing::TestParamInfo<ColouringMember>& info) {
  return "run" + std::to_string(info.param.run) + "_" + std::string(info.param.screen);
}

// A colouring screen opened from its lesson menu, with the pen of its row.
class ColouringApp : public PenApp {
 protected:
  // Keeps the address of the row, so the caller must pass one that outlives the test body, such as
  // GetParam() or a table entry, and not a temporary.
  void openRow(const ColouringMember& row) {
    m = &row;
    v = penVariantOf(row.run, row.screen);
    ASSERT_NE(v, nullptr);
    s = open(row.run, std::string(row.screen));
    ASSERT_NE(s, nullptr);
    ASSERT_NE(dynamic_cast<Colouring*>(s->logic()), nullptr);
    // The order of these names is what the index i means in cell(), colour() and wrongFrame().
    cells = dynamic_cast<Colouring*>(s->logic())->cells.cells();
  }
  Clip& cell(size_t i) { return item(s, cells.at(i)); }
  // The frames the screen's pens (or swatches) give, lowest first.
  std::vector<int> frames() const {
    // With 3 swatches the result is 1, 2, 3. With pens 0 to 2 it is 0, 1, 2 under PenNumber, and
    // 1, 2, 3 otherwise.
    std::vector<int> out;
    if (v->swatches) {
      for (int k = 1; k <= v->swatches; ++k) out.push_back(k);
    } else {
      for (int k = v->pens.first; k <= v->pens.last; ++k) out.push_back(m->frames == ColourFrame::PenNumber ? k : k + 1);
    }
    return out;
  }
  // Takes the pen (or the swatch, then the pen) that gives `frame`, keeping it if it is in hand.
  void takeColour(int frame) {
    // Inverts frames(): for frame 3 it taps swatch a3, or takes pen 3 under PenNumber and pen 2
    // otherwise.
    PenTool& pen = tool(s);
    if (v->swatches) {
      tap(s, "a" + std::to_string(frame));
      // The swatch screens have one pen for all colours, so a pen already in hand is kept whatever
      // its last colour was.
      if (!pen.following()) pickUp(s, penName(*v, 0));
      return;
    }
    int k = m->frames == ColourFrame::PenNumber ? frame : frame - 1;
    // Both halves count: the right pen lying on its tray must still be picked up, and a different
    // pen in hand must be changed.
    if (!(pen.following() && pen.number() == k)) pickUp(s, penName(*v, k));
  }
  void colour(size_t i, int frame) {
    takeColour(frame);
    tap(s, cells.at(i));
    EXPECT_EQ(cell(i).currentFrame(), frame) << cells[i];
  }
  // Every cell on the frame that carries its "dui" label.
  void colourAllRight() {
    // Cells already on their right frame are skipped, so a cell whose right frame is the
    // uncoloured one gets no tap.
    for (size_t i = 0; i < cells.size(); ++i)
      if (int right = cell(i).frameOfLabel("dui"); right != cell(i).currentFrame()) colour(i, right);
  }
  // A frame a pen gives that is not the cell's right one, and not the uncoloured one.
  int wrongFrame(size_t i) {
    // Returns the lowest frame that qualifies: with frames 1 to 3 and right frame 2 it passes over
    // 1 and 2 and gives 3; with right frame 3 it gives 2. If none qualifies, the test is marked
    // failed and 1 is returned so that the caller can go on.
    int right = cell(i).frameOfLabel("dui");
    for (int f : frames())
      if (f != right && f > 1) return f;
    ADD_FAILURE() << "no wrong colour for " << cells[i];
    return 1;
  }
  void expectAllUncoloured() {
    for (size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cell(i).currentFrame(), 1) << cells[i];
  }

  // These stay null or empty until openRow has run, and the fixture owns none of the three
  // pointers.
  const ColouringMember* m = nullptr;
  const PenVariant* v = nullptr;
  Screen* s = nullptr;
  std::vector<std::string> cells;
};

// WithParamInterface adds the parameter to an existing fixture. TestWithParam would bring in a
// second ::testing::Test base.
class ColouringPlayTest : public ColouringApp, public ::testing::WithParamInterface<ColouringMember> {};

// Right colours "dui", restart, one wrong colour "cuo", restart; the judge
// button that nothing arms does nothing; back leaves nothing behind.
TEST_P(ColouringPlayTest, PlayedAsAChildWould) {
  openRow(GetParam());
  expectAllUncoloured();
  colourAllRight();
  press(s, "jiangli");
  if (m->policy) {
    EXPECT_EQ(count("dui"), 1u);
    EXPECT_NE(feedbackSlotOn(s), nullptr);
    waitForFeedbackEnd(s);
  } else {
    EXPECT_EQ(count("dui") + count("cuo"), 0u);
    EXPECT_EQ(feedbackSlotOn(s), nullptr);
  }
  // By now the feedback has ended and restart is tapped, so the button is armed for the second
  // round under either way of re-arming.
  tap(s, "fanhui");
  expectAllUncoloured();

  colourAllRight();
  // One wrong cell among right ones is enough for "cuo". The counts run over the whole log, so the
  // "dui" of the first round is still there and must not have grown.
  colour(0, wrongFrame(0));
  press(s, "jiangli");
  EXPECT_EQ(count("cuo"), m->policy ? 1u : 0u);
  EXPECT_EQ(count("dui"), m->policy ? 1u : 0u);
  waitForFeedbackEnd(s);
  tap(s, "fanhui");
  expectAllUncoloured();

  press(s, "back");
  advance(500);
  EXPECT_EQ(screen(screenPath(m->run, m->screen)), nullptr);
  EXPECT_EQ(rt->counters(), menuBaseline) << describe(rt->counters());
}

INSTANTIATE_TEST_SUITE_P(Rows, ColouringPlayTest, ::testing::ValuesIn(allRows()), rowName);

class ColouringGateTest : public ColouringApp, public ::testing::WithParamInterface<ColouringMember> {};

// Before the first pick-up a cell click does nothing; with a pen in hand it
// colours; after put-down it colours on only where no gate stands.
TEST_P(ColouringGateTest, CellsAnswerThePenAsTheArmingFormSays) {
  openRow(GetParam());
  tap(s, cells[0]);
  EXPECT_EQ(cell(0).currentFrame(), 1);
  // The highest frame is used so that a coloured cell can be told from an uncoloured one on frame
  // 1.
  int f = frames().back();
  colour(0, f);
  putDown(s);
  tap(s, cells[1]);
  // With AtPickUp the cells stay armed after the put-down and take the frame of the pen last held.
  // Otherwise the tap finds the gate closed and the cell stays on frame 1.
  EXPECT_EQ(cell(1).currentFrame(), v->arming == ArmingForm::AtPickUp ? f : 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, ColouringGateTest, ::testing::ValuesIn(allRows()), rowName);

class ColouringPolicyTest : public ColouringApp, public ::testing::WithParamInterface<ColouringMember> {};

// A second press before anything re-arms the button does nothing; restart
// re-arms it where the policy says, and so does the feedback's end.
TEST_P(ColouringPolicyTest, JudgeButtonComesBackAsThePolicySays) {
  openRow(GetParam());
  // The policy is set for each row here, because the suite is built from judgedRows().
  RearmPolicy policy = *m->policy;
  // No cell has been coloured, so a judged press logs "cuo" and a press on a disarmed button logs
  // nothing; counting "cuo" therefore counts judgements.
  press(s, "jiangli");
  press(s, "jiangli");
  EXPECT_EQ(count("cuo"), 1u);
  tap(s, "fanhui");
  press(s, "jiangli");
  // The first feedback has not been waited for, so under AfterFeedback restart does not arm the
  // button and the count stays 1.
  EXPECT_EQ(count("cuo"), policy == RearmPolicy::AfterFeedback ? 1u : 2u) << "restart";
  waitForFeedbackEnd(s);
  // Read after the wait, so it holds 1 under AfterFeedback and 2 otherwise. The next press then
  // gives 2 under AfterFeedback, leaves 2 under RestartOnly, and gives 3 where both restart and
  // the feedback's end re-arm.
  size_t before = count("cuo");
  press(s, "jiangli");
  EXPECT_EQ(count("cuo"), policy == RearmPolicy::RestartOnly ? before : before + 1) << "the feedback's end";
}

INSTANTIATE_TEST_SUITE_P(Rows, ColouringPolicyTest, ::testing::ValuesIn(judgedRows()), rowName);

class ColouringCaseTest : public ColouringApp {
 protected:
  // Searches colouringMembers() but not the reuses. The return hands over to openRow, so FAIL is
  // reached only when no row matches.
  void openRun(int run, const char* name) {
    for (const auto& row : colouringMembers())
      if (row.run == run && row.screen == name) return openRow(row);
    FAIL() << "no row for run " << run << " " << name;
  }
};

TEST_F(ColouringCaseTest, TheLastColourDecidesAndTheEraserPenUncolours) {
  for (int run : {1, 12}) {
    SCOPED_TRACE(run);
    // GoogleTest has already called SetUp once and will call TearDown once more at the end.
    // Calling them in this order gives each run a fresh app and keeps the calls paired.
    TearDown();
    SetUp();
    openRun(run, run == 1 ? "game3" : "game1");
    colour(0, 2);
    colour(0, 3);
    // Pen a0 gives frame 1, the uncoloured one, so it works as the eraser.
    pickUp(s, "a0");
    tap(s, cells[0]);
    EXPECT_EQ(cell(0).currentFrame(), 1);
  }
}

TEST_F(ColouringCaseTest, AnUncolouredCellSpoilsTheAnswerWhereEveryCellMustBeColoured) {
  openRun(12, "game1");
  colourAllRight();
  // The other cells keep their right colours, so the verdict can come only from this one, sent
  // back to frame 1.
  pickUp(s, "a0");
  tap(s, cells[4]);
  press(s, "jiangli");
  EXPECT_EQ(log().back(), "cuo");
}

TEST_F(ColouringCaseTest, TheFirstWrongCellIsTracedOnRunSix) {
  openRun(6, "game1");
  colourAllRight();
  colour(1, wrongFrame(1));
  press(s, "jiangli");
  std::vector<std::string> l = log();
  // Guards the index below: size() is unsigned, so size() - 2 on a shorter log would wrap to a
  // huge number.
  ASSERT_GE(l.size(), 2u);
  EXPECT_EQ(l[l.size() - 2], "bb");
  EXPECT_EQ(l.back(), "cuo");
  EXPECT_EQ(count("bb"), 1u);
}

// The chosen colour and the pen's picture are separate. Swatch a3, tapped with the pen on its
// tray, leaves the picture on frame 1, yet the next cell goes to frame 3. Restart puts the pen
// back and resets its picture, but the colour of swatch a2 survives and fills the next cell after
// a new pick-up.
TEST_F(ColouringCaseTest, SwatchChosenWithThePenOnTheTrayColoursAfterThePickUp) {
  openRun(3, "baobao");
  Clip& pen = item(s, "pen1");
  tap(s, "a3");
  EXPECT_EQ(pen.currentFrame(), 1) << "a swatch changes the picture of a pen in hand only";
  pickUp(s, "pen1");
  EXPECT_EQ(pen.currentFrame(), 1);
  tap(s, cells[0]);
  EXPECT_EQ(cell(0).currentFrame(), 3);
  tap(s, "a2");
  EXPECT_EQ(pen.currentFrame(), 2);
  tap(s, "fanhui");
  EXPECT_EQ(pen.currentFrame(), 1);
  tap(s, cells[1]);
  EXPECT_EQ(cell(1).currentFrame(), 1) << "the pen is on its tray";
  pickUp(s, "pen1");
  tap(s, cells[1]);
  EXPECT_EQ(cell(1).currentFrame(), 2) << "the colour of the last swatch";
}

TEST_F(ColouringCaseTest, BeforeAnySwatchThePenLeavesCellsUncoloured) {
  openRun(3, "baobao");
  pickUp(s, "pen1");
  tap(s, cells[8]);
  EXPECT_EQ(cell(8).currentFrame(), 1);
}

TEST_F(ColouringCaseTest, RestartDisarmsTheCellsOfRunTwentyOneUntilTheNextPickUp) {
  openRun(21, "game1");
  colour(0, 2);
  putDown(s);
  tap(s, cells[1]);
  EXPECT_EQ(cell(1).currentFrame(), 2) << "armed at pick-up, they colour after put-down";
  tap(s, "fanhui");
  tap(s, cells[1]);
  EXPECT_EQ(cell(1).currentFrame(), 1);
  // takeColour picks a pen up again because none is in hand, which arms the cells; colour() checks
  // the frame itself.
  colour(1, 3);
}

TEST_F(ColouringCaseTest, RestartLeavesTheHeldPenOfRunSixWorking) {
  openRun(6, "game1");
  pickUp(s, "a3");
  tap(s, "fanhui");
  // Moving the pointer after restart shows that the pen still follows it, and not merely that it
  // was left where it was.
  rt->move({1700, 160});
  frame();
  EXPECT_EQ(item(s, "a3").position(), (Point{1700, 160}));
  tap(s, cells[2]);
  EXPECT_EQ(cell(2).currentFrame(), 3);
}

TEST_F(ColouringCaseTest, RestartPutsTheHeldPenOfRunSixteenBackForGood) {
  openRun(16, "baobao");
  Point home = item(s, "a2").position();
  pickUp(s, "a2");
  tap(s, "fanhui");
  // Two different points are tried, so that a pen still tied to the pointer would be seen leaving
  // its home.
  for (Point p : {Point{1700, 160}, Point{1600, 200}}) {
    rt->move(p);
    frame();
    EXPECT_EQ(item(s, "a2").position(), home);
  }
  tap(s, cells[0]);
  EXPECT_EQ(cell(0).currentFrame(), 1);
}

// --- the label rule on cells that the screen files do not show -----------------

struct LabelCase {
  const char* name;
  std::vector<std::string> labels;   // by frame, from frame 1
  int frame;                         // where the cell is sent
  CellTest test;
  const char* verdict;
};
// Shows the case by its name in failure messages; GoogleTest would otherwise print the bytes of
// the struct.
void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }


// Runs Colouring on a screen written for each case, with its own row and pen variant in place of
// the tables, so that label patterns can be chosen freely.
class LabelRuleTest : public ::testing::TestWithParam<LabelCase> {
 protected:
  // A first game with one cell b1, pens a0 to a2 (frames 1 to 3) and its tray.
  void SetUp() override {
    const LabelCase& c = GetParam();
    package::Symbol cellSym = shape("cell", 100, 100, static_cast<int>(c.labels.size()));
    for (size_t f = 0; f < c.labels.size(); ++f) cellSym.frames[f].label = c.labels[f];
    // A Stop on each frame holds the cell where a pen sends it, so the judged frame is the one the
    // case names.
    for (auto& f : cellSym.frames) f.action.kind = package::ActionKind::Stop;
    std::vector<package::Placement> placements;
    // placements grows inside the loop and so sets the spacing: the six buttons stand at x = 100,
    // 250 and so on up to 850.
    for (const char* button : {"yindao", "back", "fanhui", "jiangli", "_next", "kuang"})
      placements.push_back(placed(button, "button", 100 + 150.0 * static_cast<double>(placements.size()), 950));
    placements.push_back(placed("b1", "cell", 960, 400));
    for (int k = 0; k <= 2; ++k) placements.push_back(placed("a" + std::to_string(k), "button", 800 + 150.0 * k, 700));
    app.write("game1", screenWith({shape("button", 100, 100), cellSym}, placements, {beep("s_g", 100), beep("s_g1", 100)}));
    package::ScreenFile feedback = screenWith({}, {});
    // Files are written at both sets of paths, so a feedback screen can be loaded whichever
    // verdict falls.
    for (auto path : kSuccessPaths) app.write(std::string(path), feedback);
    for (auto path : kFailurePaths) app.write(std::string(path), feedback);
    row = {1, "game1", "b", ColourFrame::PenNumberPlusOne, RearmPolicy::RestartOnly, c.test, false};
    rt = app.runtime([this](Screen& s) -> std::unique_ptr<ScreenLogic> {
      // The feedback screens go through the same factory and get no logic.
      if (s.path() != "game1") return nullptr;
      return std::make_unique<Colouring>(s, 1, ScreenKind::Game1, row, variant);
    });
    rt->rootSlot().load("game1");
    rt->advance(0);
    ASSERT_NE(rt->rootSlot().shown(), nullptr);
  }
  // Dereferences the result of the search, so the name must be one that SetUp placed.
  Clip& at(const char* name) { return *rt->rootSlot().content()->findAs<Clip>(name); }
  void click(const char* name) {
    Point p = at(name).position();
    rt->move(p);
    rt->press(p);
    rt->release(p);
    rt->advance(0);
  }

  // app is declared before rt, so the runtime is destroyed before the temporary app it was made
  // from.
  TempApp app;
  std::unique_ptr<Runtime> rt;
  ColouringMember row{};
  PenVariant variant{1, "game1", {"a", 0, 2}, 0, false, ArmingForm::AtPickUp, false, PenRestart::Leaves, PenNext::Leaves, false};
};

TEST_P(LabelRuleTest, TheCellsCurrentLabelDecides) {
  const LabelCase& c = GetParam();
  // A cell starts on frame 1, so that case needs no pen. For frame 3 the pen is a2, because the
  // row uses PenNumberPlusOne.
  if (c.frame > 1) {
    click(("a" + std::to_string(c.frame - 1)).c_str());
    click("b1");
    ASSERT_EQ(at("b1").currentFrame(), c.frame);
  }
  click("jiangli");
  ASSERT_FALSE(rt->log().lines().empty());
  EXPECT_EQ(rt->log().lines().back(), c.verdict);
}

// The current label is that of the nearest labelled frame at or before the cell's own. With "",
// "dui", "" a cell on frame 3 still has "dui" from frame 2, while "red" on frame 3 replaces it.
// With "", "", "dui" a cell on frame 2 has no label yet and is wrong. A cell on frame 1 labelled
// "dui" is right under Labels but wrong under ColouredThenLabels, which first asks that the cell
// has left frame 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelRuleTest,
    ::testing::Values(LabelCase{"unlabelled_frame_after_dui", {"", "dui", ""}, 3, CellTest::Labels, "dui"},
                      LabelCase{"frame_labelled_otherwise", {"", "dui", "red"}, 3, CellTest::Labels, "cuo"},
                      LabelCase{"uncoloured_cell_right_by_its_first_frame", {"dui", "red"}, 1, CellTest::Labels, "dui"},
                      LabelCase{"uncoloured_cell_wrong_where_all_must_be_coloured", {"dui", "red"}, 1,
                                CellTest::ColouredThenLabels, "cuo"},
                      LabelCase{"no_label_up_to_the_frame", {"", "", "dui"}, 2, CellTest::Labels, "cuo"},
                      LabelCase{"coloured_right_where_all_must_be_coloured", {"", "dui"}, 2, CellTest::ColouredThenLabels,
                                "dui"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace pelmora::test
