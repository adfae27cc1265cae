/*
 * Plays the marking screens, where a pen in hand marks items by sending them from frame 1 to frame
 * 2 and the judge button compares the marks with the row's answer. The fixture opens a row and
 * expands its item names; mark() picks the pen up when needed and checks each mark. The suites
 * over the table follow marking, judging and restarting, the case table tries near misses of the
 * answer, and the last tests cover the spoken words, which work without the pen.
 */
#include "pen/marking.h"

#include "pen/pen_app.h"
#include "scene/names.h"
#include "tables/lesson_runs.h"

namespace pelmora {
void PrintTo(const MarkingMember& m, std::ostream* os) { *os << "run " << m.run << " " << m.screen; }
}  // namespace pelmora

namespace pelmora::test {

namespace {

std::string rowName(const ::testing::TestParamInfo<MarkingMember>& info) {
  return "run" + std::to_string(info.param.run) + "_" + std::string(info.param.screen);
}

// Returns a reference into the table because openRow keeps the address of the row. A missing row
// throws, so a wrong run or screen stops the test at once.
const MarkingMember& rowOf(int run, std::string_view screen) {
  for (const auto& m : markingMembers())
    if (m.run == run && m.screen == screen) return m;
  throw std::runtime_error("no marking row");
}

class MarkingApp : public PenApp {
 protected:
  void openRow(const MarkingMember& row) {
    m = &row;
    s = open(row.run, std::string(row.screen));
    ASSERT_NE(s, nullptr);
    ASSERT_NE(dynamic_cast<Marking*>(s->logic()), nullptr);
    // The row stores its names in a short form: "a1..a3 b2" stands for a1, a2, a3 and b2.
    items = expandNames(row.items);
  }
  // Can be called again after a restart or a put-down, since it picks the pen up whenever it is
  // not in hand. An item that is already marked passes too, because it stays on frame 2.
  void mark(const std::vector<std::string>& names) {
    if (!tool(s).following()) pickUp(s, "pen");
    for (const auto& n : names) {
      tap(s, n);
      EXPECT_EQ(item(s, n).currentFrame(), 2) << n;
    }
  }
  void expectNoMarks() {
    for (const auto& n : items) EXPECT_EQ(item(s, n).currentFrame(), 1) << n;
  }
  const MarkingMember* m = nullptr;
  Screen* s = nullptr;
  std::vector<std::string> items;
};

class MarkingPlayTest : public MarkingApp, public ::testing::WithParamInterface<MarkingMember> {};

// The answer marked "dui"; nothing marked, and everything marked, "cuo";
// restart clears the marks each time; back leaves nothing behind.
TEST_P(MarkingPlayTest, PlayedAsAChildWould) {
  openRow(GetParam());
  expectNoMarks();
  mark(expandNames(m->answer));
  press(s, "jiangli");
  EXPECT_EQ(count("dui"), 1u);
  EXPECT_NE(feedbackSlotOn(s), nullptr);
  waitForFeedbackEnd(s);
  tap(s, "fanhui");
  expectNoMarks();

  press(s, "jiangli");
  EXPECT_EQ(count("cuo"), 1u) << "nothing marked";
  waitForFeedbackEnd(s);
  tap(s, "fanhui");
  // Restart may have put the pen back, depending on the row; mark() handles both cases.
  mark(items);
  press(s, "jiangli");
  EXPECT_EQ(count("cuo"), 2u) << "everything marked";
  // Here restart comes without waiting for the feedback, so the marks must clear even if it is
  // still playing, and leaving the screen afterwards must still bring the counters back to those
  // of the menu.
  tap(s, "fanhui");
  expectNoMarks();

  press(s, "back");
  advance(500);
  EXPECT_EQ(rt->counters(), menuBaseline) << describe(rt->counters());
}

// With the pen on its tray items take no marks; a new pick-up marks again.
TEST_P(MarkingPlayTest, OnlyAPenInHandMarks) {
  openRow(GetParam());
  // Nothing has been picked up since the screen opened; the put-down further on covers the other
  // way of having no pen in hand.
  tap(s, items[0]);
  EXPECT_EQ(item(s, items[0]).currentFrame(), 1);
  mark({items[0]});
  putDown(s);
  tap(s, items[1]);
  EXPECT_EQ(item(s, items[1]).currentFrame(), 1);
  tap(s, items[0]);
  EXPECT_EQ(item(s, items[0]).currentFrame(), 2) << "a mark is one-way";
  mark({items[1]});
}

// Restart clears every mark; where the row leaves the pen, it stays in hand and marks on.
TEST_P(MarkingPlayTest, RestartWithThePenInHand) {
  openRow(GetParam());
  // What restart does to the pen is in the pen table, not in the marking row, so the variant is
  // looked up here.
  const PenVariant* v = penVariantOf(m->run, m->screen);
  mark(items);
  tap(s, "fanhui");
  expectNoMarks();
  EXPECT_EQ(tool(s).following(), v->restart == PenRestart::Leaves);
  tap(s, items[0]);
  // A pen still in hand marks the item again at once, giving frame 2; a pen back on its tray
  // leaves it on frame 1.
  EXPECT_EQ(item(s, items[0]).currentFrame(), v->restart == PenRestart::Leaves ? 2 : 1);
}

// One judgement per restart: a second press does nothing; after restart the
// next press judges again even while the last feedback still plays, and only
// the new feedback stays on the screen.
TEST_P(MarkingPlayTest, OneJudgementPerRestart) {
  openRow(GetParam());
  press(s, "jiangli");
  press(s, "jiangli");
  EXPECT_EQ(count("cuo"), 1u);
  ASSERT_NE(feedbackSlotOn(s), nullptr);
  tap(s, "fanhui");
  press(s, "jiangli");
  EXPECT_EQ(count("cuo"), 2u);
  int slots = 0;
  // Counts the loader slots whose request starts with "Fenlo/"; rfind with position 0 can match
  // only at the beginning. Two would mean that the feedback of the first judgement was still on
  // the screen beside the new one.
  for (const auto& c : s->root().children())
    if (auto* slot = dynamic_cast<LoaderSlot*>(c.get()); slot && slot->request().rfind("Fenlo/", 0) == 0) ++slots;
  EXPECT_EQ(slots, 1);
  waitForFeedbackEnd(s);
}

INSTANTIATE_TEST_SUITE_P(Rows, MarkingPlayTest, ::testing::ValuesIn(markingMembers().begin(), markingMembers().end()),
                         rowName);

struct MarkCase {
  const char* name;
  int run;
  const char* screen;
  // In the short form that expandNames reads, and marked in the order given.
  const char* marks;
  const char* verdict;
};
void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }


class MarkingCaseTest : public MarkingApp, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(MarkingCaseTest, JudgedByTheFramePattern) {
  const MarkCase& c = GetParam();
  openRow(rowOf(c.run, c.screen));
  mark(expandNames(c.marks));
  press(s, "jiangli");
  ASSERT_FALSE(log().empty());
  EXPECT_EQ(log().back(), c.verdict);
}

// The marks must match the answer exactly, in whatever order they were made. On run 20, a3 a1 a2
// is right, a1 a2 lacks one, and a1 to a3 with b2 has one too many; both of these give "cuo".
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkingCaseTest,
    ::testing::Values(MarkCase{"all_a_with_a_b", 20, "game1", "a1..a3 b2", "cuo"},
                      MarkCase{"two_of_the_a", 20, "game1", "a1 a2", "cuo"},
                      MarkCase{"all_a_in_any_order", 20, "game1", "a3 a1 a2", "dui"},
                      MarkCase{"b5_with_another", 4, "game2", "b5 b12", "cuo"},
                      MarkCase{"b5_alone", 4, "game2", "b5", "dui"},
                      MarkCase{"b3_with_b4", 23, "game4", "b3 b4", "cuo"},
                      MarkCase{"b1_with_b2", 4, "baobao", "b1 b2", "cuo"}),
    [](const auto& info) { return std::string(info.param.name); });

// The narration button goes by its own frame and not by what is playing. Word c2 replaces the
// voice s_b1 with s_hw2 but leaves the button on frame 2, so the next tap on it counts as
// switching off: it silences the word and returns the button to frame 1.
TEST_F(MarkingApp, SpokenWordStopsTheNarrationAndLeavesItsButtonOn) {
  openRow(rowOf(4, "baobao"));
  advance(3000);   // the intro has ended
  tap(s, "yindao");
  ASSERT_EQ(voicesPlaying(), std::vector<std::string>{"s_b1"});
  tap(s, "c2");
  EXPECT_EQ(voicesPlaying(), std::vector<std::string>{"s_hw2"});
  EXPECT_EQ(item(s, "yindao").currentFrame(), 2);
  tap(s, "yindao");
  EXPECT_TRUE(voicesPlaying().empty());
  EXPECT_EQ(item(s, "yindao").currentFrame(), 1);
}

TEST_F(MarkingApp, SpokenWordsNeedNoPen) {
  openRow(rowOf(4, "baobao"));
  advance(3000);
  // No pen is picked up here. Comparing the whole list of voices also shows that each word stops
  // the one before it.
  for (int k = 1; k <= 3; ++k) {
    tap(s, "c" + std::to_string(k));
    EXPECT_EQ(voicesPlaying(), std::vector<std::string>{"s_hw" + std::to_string(k)});
  }
}

}  // namespace

}  // namespace pelmora::test
