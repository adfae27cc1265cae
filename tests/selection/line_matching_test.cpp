// The thirteen line-matching screens, played in the real application with
// real clicks at the places of their screen files.
#include "selection/line_matching.h"

#include "selection/selection_app.h"
#include "tables/lesson_runs.h"

namespace pelmora {
// Without it a failure would show the row as raw bytes; with it the message names the run and the
// screen.
void PrintTo(const LineMember& m, std::ostream* os) { *os << "run " << m.run << " " << m.screen; }
}  // namespace pelmora

namespace pelmora::test {

namespace {

std::string rowName(const ::testing::TestParamInfo<LineMember>& info) {
  return "run" + std::to_string(info.param.run) + "_" + std::string(info.param.screen);
}

// The screens differ in their number of items, so the helpers take the counts from the logic. The
// two sides need not be equal: run 10, game2 has five left items and a b6 on the right.
class LinePlayTest : public SelectionApp, public ::testing::WithParamInterface<LineMember> {
 protected:
  // The items the logic counted in the screen file.
  static const LineMatching& lines(Screen* s) { return *dynamic_cast<LineMatching*>(s->logic()); }
  // Left items come first, then the right ones, which is also the order in which glowing() is
  // asked about them.
  std::vector<std::string> allItems(Screen* s) {
    auto out = range('a', 1, lines(s).left());
    auto right = range('b', 1, lines(s).right());
    out.insert(out.end(), right.begin(), right.end());
    return out;
  }
  // Every left item to its partner, begun on the left for odd numbers and on the right for even ones.
  void joinAllRight(Screen* s) {
    // Pairs are matched by number and only as far as the left side goes, so a right item beyond
    // that count, such as b6, stays free.
    for (int k = 1; k <= lines(s).left(); ++k) {
      std::string a = "a" + std::to_string(k), b = "b" + std::to_string(k);
      // The order of the two clicks decides on which side the line begins: a1 then b1, but b2 then
      // a2.
      if (k % 2) clickAll(s, {a, b});
      else clickAll(s, {b, a});
    }
  }
  void expectCleared(Screen* s) {
    EXPECT_TRUE(segments(s).empty());
    EXPECT_FALSE(overlay(s).style().has_value()) << "the line style goes with the lines";
    EXPECT_TRUE(glowing(s, allItems(s)).empty());
  }
};

// Right lines "dui", restart, a wrong line "cuo", restart, the right lines
// again "dui"; back leaves nothing behind.
TEST_P(LinePlayTest, PlayedAsAChildWould) {
  const LineMember& m = GetParam();
  Screen* s = open(m.run, std::string(m.screen));
  ASSERT_NE(s, nullptr);
  ASSERT_NE(dynamic_cast<LineMatching*>(s->logic()), nullptr);

  joinAllRight(s);
  // One line for each left item; a right item without a partner adds none.
  ASSERT_EQ(segments(s).size(), static_cast<size_t>(lines(s).left()));
  for (int k = 1; k <= lines(s).left(); ++k) EXPECT_TRUE(joined(s, "a" + std::to_string(k), "b" + std::to_string(k))) << k;
  EXPECT_TRUE(glowing(s, allItems(s)).empty());
  press(s, "jiangli");
  EXPECT_EQ(count("dui"), 1u);
  EXPECT_NE(feedbackOn(s), nullptr);
  waitForFeedbackEnd(s);
  press(s, "fanhui");
  expectCleared(s);

  // A single wrong line on an otherwise empty board is enough for "cuo" in each of the judge
  // forms.
  clickAll(s, {"a1", "b2"});
  EXPECT_TRUE(joined(s, "a1", "b2"));
  press(s, "jiangli");
  EXPECT_EQ(count("cuo"), 1u);
  // The strict walk ends at the empty first list before it reaches the wrong pair.
  EXPECT_EQ(count("bb"), m.form == LineForm::Strict ? 0u : 1u);
  waitForFeedbackEnd(s);
  press(s, "fanhui");
  expectCleared(s);

  // Every item takes clicks again after restart.
  joinAllRight(s);
  // The count matches the left side again, so no line from before the restart is left, and no item
  // has stayed locked.
  EXPECT_EQ(segments(s).size(), static_cast<size_t>(lines(s).left()));
  press(s, "jiangli");
  EXPECT_EQ(count("dui"), 2u);

  press(s, "back");
  advance(500);
  EXPECT_EQ(screen(screenPath(m.run, m.screen)), nullptr);
  // Compared with the counters of the menu, so whatever the closed screen failed to give back
  // shows as a difference.
  EXPECT_EQ(rt->counters(), menuBaseline) << describe(rt->counters());
}

// The overlay lies above every placed picture and the next slot, the feedback above it.
TEST_P(LinePlayTest, TheOverlayLiesAboveTheBoardAndTheNextSlotAndBeneathTheFeedback) {
  const LineMember& m = GetParam();
  Screen* s = open(m.run, std::string(m.screen));
  ASSERT_NE(s, nullptr);
  auto* logic = static_cast<LineMatching*>(s->logic());
  // The index is good only until the feedback slot is added; after judging, the overlay's index is
  // read afresh.
  const int sp = s->root().childIndex(overlay(s));
  for (const auto& name : allItems(s)) EXPECT_LT(s->root().childIndex(item(s, name)), sp) << name;
  EXPECT_LT(s->root().childIndex(item(s, "jiangli")), sp);
  // A screen without a next game has no such slot to compare.
  if (logic->nextSlot()) {
    EXPECT_LT(s->root().childIndex(*logic->nextSlot()), sp);
  }
  press(s, "jiangli");
  ASSERT_NE(feedbackSlotOn(s), nullptr);
  EXPECT_GT(s->root().childIndex(*feedbackSlotOn(s)), s->root().childIndex(overlay(s)));
}

TEST_P(LinePlayTest, ASecondPressOnTheJudgeBeforeRestartDoesNothing) {
  const LineMember& m = GetParam();
  Screen* s = open(m.run, std::string(m.screen));
  ASSERT_NE(s, nullptr);
  // An empty board is wrong in each form, so each row gives one "cuo" here. The second press must
  // add neither a verdict nor a feedback slot.
  press(s, "jiangli");
  waitForFeedbackEnd(s);
  press(s, "jiangli");
  EXPECT_EQ(count("cuo"), 1u);
  EXPECT_EQ(feedbackSlotOn(s), nullptr);
}

TEST_P(LinePlayTest, RestartWhileAnItemIsPickedEndsThePick) {
  const LineMember& m = GetParam();
  Screen* s = open(m.run, std::string(m.screen));
  ASSERT_NE(s, nullptr);
  press(s, "b2");
  EXPECT_EQ(glowing(s, allItems(s)), std::vector<std::string>{"b2"});
  // Time for sounds begun earlier to end, so that the one click sound counted below is that of
  // restart.
  advance(1000);
  press(s, "fanhui");
  EXPECT_EQ(playingCount("s_dj"), 1);
  expectCleared(s);
  // Either side starts a new line: a right item now picks, it does not join.
  press(s, "b1");
  EXPECT_EQ(glowing(s, allItems(s)), std::vector<std::string>{"b1"});
  EXPECT_TRUE(segments(s).empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, LinePlayTest, ::testing::ValuesIn(lineMembers().begin(), lineMembers().end()), rowName);

// Copies the rows whose kind of screen has a next button. The kind is dereferenced without a
// check, so each screen name in the table must be a known one.
std::vector<LineMember> rowsWithNext() {
  std::vector<LineMember> out;
  for (const auto& m : lineMembers())
    if (hasNextButton(*kindOfScreen(m.screen))) out.push_back(m);
  return out;
}

// A suite of its own, so that it can be instantiated with fewer rows. The TEST_P cases of
// LinePlayTest belong to that suite and do not run again here.
class LineNextTest : public LinePlayTest {};

// Next clears the board before the next game shows; back from it, the board
// takes clicks again and the judge is armed where the row says.
TEST_P(LineNextTest, NextClearsTheBoardBeforeTheNextGameShows) {
  const LineMember& m = GetParam();
  Screen* s = open(m.run, std::string(m.screen));
  ASSERT_NE(s, nullptr);
  advance(3000);
  // Moves the narration button to frame 2, so that a reset by next would show when the child comes
  // back.
  press(s, "yindao");
  // All but the last pair joined, and the last left item picked.
  for (int k = 1; k < lines(s).left(); ++k) clickAll(s, {"a" + std::to_string(k), "b" + std::to_string(k)});
  press(s, "a" + std::to_string(lines(s).left()));
  // With one pair missing the verdict depends on the judge form: a lenient screen accepts the
  // right lines alone, a strict one does not. This is why "dui" and "cuo" are added up below.
  press(s, "jiangli");
  waitForFeedbackEnd(s);
  press(s, "_next");
  Screen* next = screen(screenPath(m.run, std::string(nextPath(*kindOfScreen(m.screen)))));
  ASSERT_NE(next, nullptr);
  expectCleared(s);
  press(next, "_prev");
  EXPECT_EQ(item(s, "yindao").currentFrame(), 2) << "next never touches the narration button";
  press(s, "jiangli");
  // Coming back, a press is judged only where next armed the judge: two verdicts on such rows,
  // still one on the others.
  EXPECT_EQ(count("dui") + count("cuo"), m.nextArms ? 2u : 1u);
  waitForFeedbackEnd(s);
  // Arms the judge on each row, whatever next did, so one more verdict follows: 3 or 2 in all.
  press(s, "fanhui");
  joinAllRight(s);
  EXPECT_EQ(segments(s).size(), static_cast<size_t>(lines(s).left()));
  press(s, "jiangli");
  EXPECT_EQ(count("dui") + count("cuo"), m.nextArms ? 3u : 2u);
  EXPECT_EQ(log().back(), "dui");
}

INSTANTIATE_TEST_SUITE_P(Rows, LineNextTest, ::testing::ValuesIn(rowsWithNext()), rowName);

// The judge forms and the pick rules, as sequences of clicks.
struct LineCase {
  const char* name;
  int run;
  const char* screen;
  // Item names parted by blanks, which words() splits; an empty string means that nothing is
  // clicked.
  const char* clicks;
  // Joined pairs only; a pick that was not completed adds none.
  size_t lines;
  const char* verdict;
};

// The strict form wants every pair joined, so three right lines out of four are "cuo". The lenient
// form passes over items without a line, so one right line is "dui", but a wrong line or none at
// all is "cuo". The form per left item needs all five left items joined to their partners, and a
// line to b6 is never right.
const LineCase kCases[] = {
    {"strict_no_lines", 4, "game1", "", 0, "cuo"},
    {"lenient_no_lines", 14, "game1", "", 0, "cuo"},
    {"per_left_item_no_lines", 10, "game2", "", 0, "cuo"},
    {"strict_three_right_one_pair_unjoined", 4, "game1", "a1 b1 a2 b2 a3 b3", 3, "cuo"},
    {"strict_four_right", 4, "game1", "a1 b1 a2 b2 a3 b3 a4 b4", 4, "dui"},
    {"strict_two_crossed", 6, "game2", "a1 b2 a2 b1", 2, "cuo"},
    {"lenient_one_right_alone", 14, "game1", "a2 b2", 1, "dui"},
    {"lenient_one_right_one_wrong", 14, "game1", "a1 b1 a2 b3", 2, "cuo"},
    {"lenient_one_wrong_keyed_after_a_right_one", 17, "game2", "a4 b4 a1 b2", 2, "cuo"},
    {"per_left_item_five_right", 10, "game2", "a1 b1 a2 b2 a3 b3 a4 b4 a5 b5", 5, "dui"},
    {"per_left_item_a_line_to_b6", 10, "game2", "a1 b1 a2 b2 a3 b3 a4 b4 a5 b6", 5, "cuo"},
    {"per_left_item_four_right_one_unjoined", 10, "game2", "a1 b1 a2 b2 a3 b3 a4 b4", 4, "cuo"},
    {"per_left_item_only_b6", 10, "game2", "b6 a3", 1, "cuo"},
    // A second pick on the same side moves the pick; nothing is drawn between the two.
    {"a_second_left_pick_moves_it", 6, "game2", "a1 a2 b2 a1 b1", 2, "dui"},
    {"a_second_right_pick_moves_it", 6, "game2", "b2 b1 a1 b2 a2", 2, "dui"},
    {"the_same_item_picked_twice", 6, "game2", "a1 a1 b1 a2 b2", 2, "dui"},
    // Begun on the right, stored as begun on the left.
    {"lines_begun_on_the_right", 4, "game1", "b1 a1 b2 a2 b3 a3 b4 a4", 4, "dui"},
    // A joined item ignores the click: b2 then picks, and a2 joins it.
    {"a_joined_left_item_ignores_clicks", 6, "game2", "a1 b1 a1 b2 a2", 2, "dui"},
    {"a_joined_right_item_ignores_clicks", 6, "game2", "a1 b1 b1 a2 b2", 2, "dui"},
    {"a_click_through_left_item_ignores_clicks", 10, "game1", "a1 b1 a1 b2 a2", 2, "dui"},
    {"a_click_through_right_item_ignores_clicks", 10, "game1", "a1 b1 b1 a2 b2", 2, "dui"},
};

// Prints the case by its name, where the default would show the bytes of its pointers.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class LineCaseTest : public SelectionApp, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineCaseTest, JudgedAsTheLinesLie) {
  const LineCase& c = GetParam();
  Screen* s = open(c.run, c.screen);
  ASSERT_NE(s, nullptr);
  clickAll(s, words(c.clicks));
  EXPECT_EQ(segments(s).size(), c.lines);
  press(s, "jiangli");
  ASSERT_FALSE(log().empty());
  // The verdict has to be the last line of the log; a "bb" written for a wrong pair may come
  // before it.
  EXPECT_EQ(log().back(), c.verdict);
  EXPECT_EQ(count("dui") + count("cuo"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineCaseTest, ::testing::ValuesIn(kCases), [](const auto& info) { return std::string(info.param.name); });

class LineMatchingTest : public SelectionApp {};

// A pick sets three things at once: the glow, the line style and the point where the line will
// start. A pick on the same side must move the glow and the point together, or the line would
// begin at an item that no longer glows.
TEST_F(LineMatchingTest, APickGlowsAndPlacesThePenAndASecondPickMovesBoth) {
  Screen* s = open(4, "game1");
  ASSERT_NE(s, nullptr);
  press(s, "a1");
  EXPECT_EQ(glowing(s, words("a1 a2 a3 a4 b1 b2 b3 b4")), words("a1"));
  EXPECT_EQ(item(s, "a1").filters()[0], kSelectionGlow);
  EXPECT_EQ(overlay(s).pen(), item(s, "a1").position());
  ASSERT_TRUE(overlay(s).style().has_value());
  EXPECT_EQ(*overlay(s).style(), (InkStyle{3, 0xFF0000, 1}));
  press(s, "a3");
  EXPECT_EQ(glowing(s, words("a1 a2 a3 a4 b1 b2 b3 b4")), words("a3"));
  EXPECT_EQ(overlay(s).pen(), item(s, "a3").position());
  EXPECT_TRUE(segments(s).empty());
  press(s, "b2");
  EXPECT_TRUE(joined(s, "a3", "b2"));
  EXPECT_TRUE(glowing(s, words("a1 a2 a3 a4 b1 b2 b3 b4")).empty());
}

TEST_F(LineMatchingTest, ALineBegunOnTheRightIsStoredLeftItemFirstInTheListOfItsRightItem) {
  Screen* s = open(4, "game1");
  ASSERT_NE(s, nullptr);
  // Begun on the right, with different numbers on the two sides, so that both the key and the
  // stored order can be told apart. The key is b3, hence index 2; index 1, which a2 would give,
  // stays empty.
  clickAll(s, {"b3", "a2"});
  auto& lists = static_cast<LineMatching*>(s->logic())->pairLists();
  ASSERT_TRUE(lists[2].has_value());
  EXPECT_EQ(lists[2]->left, "a2");
  EXPECT_EQ(lists[2]->right, "b3");
  EXPECT_FALSE(lists[1].has_value());
}

TEST_F(LineMatchingTest, LeftItemsKeyTheListsWhereTheRowSaysSo) {
  Screen* s = open(10, "game2");
  ASSERT_NE(s, nullptr);
  clickAll(s, {"b6", "a2"});
  auto& lists = static_cast<LineMatching*>(s->logic())->pairLists();
  // Five lists for five left items; keyed by the right side there would have to be room for b6.
  // The left item a2 gives index 1.
  ASSERT_EQ(lists.size(), 5u);
  ASSERT_TRUE(lists[1].has_value());
  EXPECT_EQ(lists[1]->right, "b6");
}

TEST_F(LineMatchingTest, AClickOnAClickThroughJoinedItemReachesWhatLiesBeneath) {
  Screen* s = open(10, "game1");
  ASSERT_NE(s, nullptr);
  // Taken once, so that the same point is tested before joining, after it and after restart.
  Point centre = item(s, "a1").bounds().centre();
  EXPECT_TRUE(item(s, "a1").isAncestorOf(*rt->hitTarget(centre)));
  clickAll(s, {"a1", "b1"});
  DisplayObject* hit = rt->hitTarget(centre);
  EXPECT_FALSE(item(s, "a1").isAncestorOf(*hit));
  // The click must still land on this screen, on something beneath a1, and not fall through the
  // whole board.
  EXPECT_TRUE(s->root().isAncestorOf(*hit));
  press(s, "fanhui");
  EXPECT_TRUE(item(s, "a1").isAncestorOf(*rt->hitTarget(centre)));
}

TEST_F(LineMatchingTest, AJoinedItemLosesItsHandlerWhereTheRowSaysSoAndStillCatchesThePointer) {
  Screen* s = open(4, "game1");
  ASSERT_NE(s, nullptr);
  clickAll(s, {"a1", "b1"});
  auto* logic = static_cast<LineMatching*>(s->logic());
  // The row of this screen removes the click handlers of a joined item but leaves it enabled for
  // the pointer, so it still covers what lies beneath. This differs from the click-through screen
  // above.
  EXPECT_FALSE(item(s, "a1").has(PointerKind::Click, logic, &LineMatching::clickLeft));
  EXPECT_FALSE(item(s, "b1").has(PointerKind::Click, logic, &LineMatching::clickRight));
  EXPECT_TRUE(item(s, "a1").pointerEnabled());
  press(s, "fanhui");
  EXPECT_TRUE(item(s, "a1").has(PointerKind::Click, logic, &LineMatching::clickLeft));
}

TEST_F(LineMatchingTest, ItemClicksPlayNoSound) {
  Screen* s = open(14, "game2");
  ASSERT_NE(s, nullptr);
  advance(1000);
  // Makes sure that the screen has fallen silent after opening; otherwise the check after the
  // clicks could fail for a sound that no item made.
  ASSERT_TRUE(playing().empty());
  // Covers a pick, a join and a new pick: a1 and b2 form a pair, then b3 is picked.
  clickAll(s, {"a1", "b2", "b3"});
  EXPECT_TRUE(playing().empty());
}

TEST_F(LineMatchingTest, LinesCanBeJoinedWhileAFeedbackPlays) {
  Screen* s = open(14, "game1");
  ASSERT_NE(s, nullptr);
  press(s, "jiangli");
  ASSERT_NE(feedbackOn(s), nullptr);
  // The feedback lies above the board, so these clicks have to get past it to reach the items.
  clickAll(s, {"a1", "b1"});
  EXPECT_TRUE(joined(s, "a1", "b1"));
}

}  // namespace

}  // namespace pelmora::test
