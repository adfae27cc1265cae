// The tool games played on their screens: the tool dropped over targets
// and counters, counters clicked back, boards judged by their frames and
// labels; the edge cases of marks and counters.
#include "drag_games/tool_game.h"

#include "drag_games/drag_game_app.h"

namespace pelmora {
// GoogleTest finds this printer by argument-dependent lookup, so it must stand in the namespace of
// ToolMember and not in the test namespace below.
void PrintTo(const ToolMember& m, std::ostream* os) { *os << "run " << m.run << " " << m.screen; }
}  // namespace pelmora

namespace pelmora::test {

namespace {

std::vector<ToolMember> rows() { return {toolMembers().begin(), toolMembers().end()}; }
// GoogleTest needs each name within a suite to be unique and made of letters, digits and
// underscores, so no two rows may share both run and screen.
std::string rowName(const ::testing::TestParamInfo<ToolMember>& info) {
  return "run" + std::to_string(info.param.run) + "_" + std::string(info.param.screen);
}

class ToolApp : public DragGameApp {
 protected:
  std::string target(const ToolMember& m, int n) { return std::string(m.targetPrefix) + std::to_string(n); }
  std::vector<int> frames(Screen* s, const ToolMember& m) {
    std::vector<int> out;
    // Targets are numbered from 1 and the vector from 0, so out[0] is the frame of target 1.
    for (int n = 1; n <= m.targets; ++n) out.push_back(item(s, target(m, n)).currentFrame());
    return out;
  }
  // Lets the tool go at a point; it is back home at once.
  void dropTool(Screen* s, const ToolMember& m, Point at) {
    // Home is read before the drag, so every drop made through this helper also checks that the
    // tool returned to where it started.
    Point home = item(s, std::string(m.tool)).position();
    drop(s, std::string(m.tool), at);
    EXPECT_EQ(item(s, std::string(m.tool)).position(), home) << "the tool did not go home";
  }
  // The centre is looked up again for each drop. With times 0 nothing is dropped.
  void dropOn(Screen* s, const ToolMember& m, int n, int times = 1) {
    for (int i = 0; i < times; ++i) dropTool(s, m, centre(s, target(m, n)));
  }
  // Drops needed to bring a counter from frame 1 to its "dui" frame.
  int rightCount(Screen* s, const ToolMember& m, int n) { return item(s, target(m, n)).frameOfLabel("dui") - 1; }
  // Works only from a board at rest, because it adds drops and never looks at what is already
  // there. For marks the pattern gives the wanted frame of each target: 2, 2, 1, 1 means one drop
  // on target 1, one on target 2 and none on the others.
  void placeRight(Screen* s, const ToolMember& m) {
    for (int n = 1; n <= m.targets; ++n) {
      if (m.kind == ToolKind::Mark) {
        if (m.pattern[static_cast<size_t>(n - 1)] == 2) dropOn(s, m, n);
      } else {
        // The number of drops comes from the counter's own label: with "dui" on frame 5 it takes 5
        // - 1 = 4 drops.
        dropOn(s, m, n, rightCount(s, m, n));
      }
    }
  }
};

class ToolPlayTest : public ToolApp, public ::testing::WithParamInterface<ToolMember> {};

// Plays a right round and then a wrong round on one screen. The counts of "dui" and "cuo" run on
// across both, which is why "dui" is still expected to be 1 after the second judgement.
TEST_P(ToolPlayTest, PlayedAsAChildWould) {
  const ToolMember& m = GetParam();
  Screen* s = open(m.run, std::string(m.screen));
  ASSERT_NE(s, nullptr);
  ASSERT_NE(dynamic_cast<ToolGame*>(s->logic()), nullptr);
  const std::vector<int> rest(static_cast<size_t>(m.targets), 1);
  EXPECT_EQ(frames(s, m), rest);

  placeRight(s, m);
  press(s, "jiangli");
  EXPECT_EQ(count("dui"), 1u);
  EXPECT_EQ(count("cuo"), 0u);
  waitForFeedbackEnd(s);
  // Read just before the restart, so that the difference of one below belongs to the restart
  // button alone.
  const int clicks = clicksPlaying();
  press(s, "fanhui");
  EXPECT_EQ(frames(s, m), rest);
  EXPECT_EQ(clicksPlaying(), clicks + 1);

  // One mark too many, or one thing too many in the first counter.
  placeRight(s, m);
  if (m.kind == ToolKind::Mark) {
    // Marks the first target whose wanted frame is 1 and stops, so the board is wrong by exactly
    // one mark.
    for (int n = 1; n <= m.targets; ++n)
      if (m.pattern[static_cast<size_t>(n - 1)] == 1) {
        dropOn(s, m, n);
        break;
      }
  } else {
    // The counter already stands on its "dui" frame, so one more drop takes it one frame past.
    // This needs a counter with a frame beyond that label.
    dropOn(s, m, 1);
  }
  press(s, "jiangli");
  EXPECT_EQ(count("cuo"), 1u);
  EXPECT_EQ(count("dui"), 1u);
  waitForFeedbackEnd(s);
  press(s, "fanhui");
  EXPECT_EQ(frames(s, m), rest);
  expectBackLeavesNothing(s);
}

TEST_P(ToolPlayTest, ADropOverNothingChangesNothingAndTheToolGoesHome) {
  const ToolMember& m = GetParam();
  Screen* s = open(m.run, std::string(m.screen));
  ASSERT_NE(s, nullptr);
  // This point must be clear of the targets on every row's screen, or the drop would step one of
  // them.
  dropTool(s, m, {960, 1000});
  EXPECT_EQ(frames(s, m), std::vector<int>(static_cast<size_t>(m.targets), 1));
}

TEST_P(ToolPlayTest, AnUntouchedBoardIsWrong) {
  const ToolMember& m = GetParam();
  Screen* s = open(m.run, std::string(m.screen));
  ASSERT_NE(s, nullptr);
  press(s, "jiangli");
  // Holds only for rows whose right board differs from the resting one: a pattern needs at least
  // one 2, or a counter needs its label past frame 1.
  EXPECT_EQ(log().back(), "cuo");
}

INSTANTIATE_TEST_SUITE_P(Rows, ToolPlayTest, ::testing::ValuesIn(rows()), rowName);

// One thing a child does on a tool game.
struct Step {
  // The kind decides how a and b are read. Click uses a alone, and Judge, WaitForFeedback and
  // Restart use neither.
  enum Kind { DropOn, DropBetween, Click, Judge, WaitForFeedback, Restart } kind;
  int a = 0;   // the target or counter, or the first of two side by side
  int b = 0;   // the second, for DropBetween; how many drops, for DropOn
};
Step on(int n, int times = 1) { return {Step::DropOn, n, times}; }
Step between(int n, int m) { return {Step::DropBetween, n, m}; }
Step clickOn(int n) { return {Step::Click, n, 0}; }
const Step judge{Step::Judge, 0, 0}, wait{Step::WaitForFeedback, 0, 0}, restart{Step::Restart, 0, 0};

// The run and screen pick the row in the member table. The frames are compared as a whole vector,
// so a case must list one for each target of that row.
struct ToolCase {
  const char* name;
  int run;
  const char* screen;
  std::vector<Step> steps;
  std::vector<int> frames;             // of every target or counter afterwards
  std::vector<std::string> verdicts;   // every judgement in order
};

// Frames start at 1, so four drops lead to frame 5 and one click back to 4, while twelve drops on
// the full counter end at 7 after six steps. In the case of one judgement per restart the second
// judge step adds no verdict, because nothing has armed the judge again, and the restart then
// takes the mark off target 3.
const ToolCase kCases[] = {
    {"mark_two_side_by_side_at_once", 2, "game2", {between(1, 2), judge}, {2, 2, 1, 1}, {"dui"}},
    {"a_wrong_mark_stays_until_restart", 2, "game2", {on(3), judge, wait, on(1), on(2), judge, wait, restart, on(1), on(2), judge},
     {2, 2, 1, 1}, {"cuo", "cuo", "dui"}},
    {"one_judgement_per_restart", 24, "game4", {judge, wait, on(3), judge, restart}, {1, 1, 1}, {"cuo"}},
    {"restart_clears_the_marks_and_arms", 24, "game4", {on(1), judge, wait, restart, on(3), judge}, {1, 1, 2}, {"cuo", "dui"}},
    {"a_click_on_an_empty_counter_does_nothing", 3, "game2", {clickOn(1), clickOn(8)}, {1, 1, 1, 1, 1, 1, 1, 1}, {}},
    {"two_counters_side_by_side_both_step", 3, "game2", {between(1, 2)}, {2, 2, 1, 1, 1, 1, 1, 1}, {}},
    {"one_click_takes_one_back", 3, "game2", {on(1, 4), clickOn(1)}, {4, 1, 1, 1, 1, 1, 1, 1}, {}},
    {"a_full_counter_stays_full", 3, "game2", {on(1, 12)}, {7, 1, 1, 1, 1, 1, 1, 1}, {}},
    {"the_first_counter_keeps_the_second_from_stepping", 20, "game2", {between(1, 2)}, {2, 1, 1, 1, 1}, {}},
    {"the_second_and_third_step_together", 20, "game2", {between(2, 3)}, {1, 2, 2, 1, 1}, {}},
    {"the_first_counter_keeps_the_second_from_stepping_too", 20, "game4", {between(1, 2)}, {2, 1, 1, 1, 1}, {}},
    {"the_second_and_third_step_together_too", 20, "game4", {between(2, 3)}, {1, 2, 2, 1, 1}, {}},
};

class ToolCaseTest : public ToolApp, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(ToolCaseTest, TheBoardAfterTheSteps) {
  const ToolCase& c = GetParam();
  const ToolMember* m = nullptr;
  for (const auto& row : toolMembers())
    if (row.run == c.run && row.screen == c.screen) m = &row;
  // A case whose run and screen match no row stops here, before the pointer is used.
  ASSERT_NE(m, nullptr);
  Screen* s = open(c.run, c.screen);
  ASSERT_NE(s, nullptr);
  for (const Step& step : c.steps) {
    switch (step.kind) {
      case Step::DropOn: dropOn(s, *m, step.a, step.b); break;
      case Step::DropBetween: {
        // Aims at the middle of the gap: edges at 400 and 440 give 420. The tool touches both
        // targets only if it reaches past both edges from there.
        Rect left = item(s, target(*m, step.a)).bounds(), right = item(s, target(*m, step.b)).bounds();
        dropTool(s, *m, {(left.right() + right.left()) / 2, left.centre().y});
        break;
      }
      case Step::Click: press(s, target(*m, step.a)); break;
      case Step::Judge: press(s, "jiangli"); break;
      case Step::WaitForFeedback: waitForFeedbackEnd(s); break;
      case Step::Restart: press(s, "fanhui"); break;
    }
  }
  EXPECT_EQ(frames(s, *m), c.frames);
  std::vector<std::string> verdicts;
  // The log holds other lines too, so only the two verdicts are kept, in the order they came.
  for (const auto& line : log())
    if (line == "dui" || line == "cuo") verdicts.push_back(line);
  EXPECT_EQ(verdicts, c.verdicts);
}

INSTANTIATE_TEST_SUITE_P(Cases, ToolCaseTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Stepping a counter one past its count makes the board wrong; one click on it makes it right again.
TEST_F(ToolApp, OnePastTheCountIsWrongAndOneClickBackIsRight) {
  // The row is taken by its place in the table, and the run is checked next so that a reordered
  // table fails here and not further down.
  const ToolMember& m = toolMembers()[2];
  ASSERT_EQ(m.run, 3);
  Screen* s = open(m.run, std::string(m.screen));
  ASSERT_NE(s, nullptr);
  placeRight(s, m);
  dropOn(s, m, 5);
  press(s, "jiangli");
  EXPECT_EQ(log().back(), "cuo");
  waitForFeedbackEnd(s);
  // There is no restart before the second judgement, so on this row the end of the feedback must
  // arm the judge by itself. The cases for run 24 show a row where only a restart does.
  press(s, target(m, 5));
  press(s, "jiangli");
  EXPECT_EQ(log().back(), "dui");
}

}  // namespace

}  // namespace pelmora::test
