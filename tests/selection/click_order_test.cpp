// Click-order recording on its screens, and the recording rules of the
// dot screen that also carries a pen, on a small board of its own and on
// that screen with the pen in hand.
#include "selection/click_order.h"

#include <algorithm>

#include "pen/pen_app.h"
#include "selection/selection_app.h"
#include "support/temp_app.h"
#include "tables/lesson_runs.h"

namespace pelmora {
// gtest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// ClickOrderMember and not in pelmora::test below.
void PrintTo(const ClickOrderMember& m, std::ostream* os) { *os << "run " << m.run << " " << m.screen; }
}  // namespace pelmora

namespace pelmora::test {

namespace {

// gtest wants parameter names that are unique and made of letters, digits and underscores, so two
// rows with the same run and screen would clash here.
std::string rowName(const ::testing::TestParamInfo<ClickOrderMember>& info) {
  return "run" + std::to_string(info.param.run) + "_" + std::string(info.param.screen);
}

// The items a child clicks to make the record `entries` ("20,19" or "a1,b2").
std::vector<std::string> clicksFor(const ClickOrderMember& m, const std::string& entries) {
  std::vector<std::string> out;
  std::string e;
  // The added comma ends the last entry the same way as the others. For a Number row "20,19"
  // becomes a20 and a19; for other rows "a1,b2" stays a1 and b2.
  for (char c : entries + ",") {
    if (c != ',') {
      e += c;
      continue;
    }
    // An empty piece makes no click, so an empty string gives an empty list.
    if (!e.empty()) out.push_back(m.entry == Entry::Number ? "a" + e : e);
    e.clear();
  }
  return out;
}

TEST(ClickOrderRowTest, AScreenCarriesAPenExactlyWhereThePenTableHasItsRow) {
  // Comparing the two truth values catches both slips: a row that claims a pen the pen table
  // lacks, and a pen row whose screen is not marked here.
  for (const auto& m : clickOrderMembers())
    EXPECT_EQ(m.pen, penVariantOf(m.run, m.screen) != nullptr) << "run " << m.run << " " << m.screen;
}

// Opens the screen of one table row per test. The helpers read the row themselves through
// GetParam, so what they expect changes with its line width, right clip and restart alpha.
class ClickOrderPlayTest : public SelectionApp, public ::testing::WithParamInterface<ClickOrderMember> {
 protected:
  // The cast is unchecked: a test has to know that the screen's logic is a ClickOrder before it
  // calls this or a helper that uses it.
  ClickOrder& logic(Screen* s) { return *static_cast<ClickOrder*>(s->logic()); }
  void expectPolyline(Screen* s, const std::vector<std::string>& clicks) {
    const ClickOrderMember& m = GetParam();
    // A line width of 0 marks a screen without a polyline, and there not even the overlay child
    // "sp" may exist.
    if (m.lineWidth == 0) {
      EXPECT_EQ(s->root().find("sp"), nullptr) << "nothing is drawn on this screen";
      return;
    }
    auto segs = segments(s);
    // Each click after the first adds one segment, so five clicks give four. The list must not be
    // empty, because size() - 1 is unsigned and would wrap. The assertion also keeps the loop
    // below inside segs.
    ASSERT_EQ(segs.size(), clicks.size() - 1);
    for (size_t i = 0; i + 1 < clicks.size(); ++i) {
      EXPECT_EQ(segs[i].first, item(s, clicks[i]).position()) << i;
      EXPECT_EQ(segs[i].second, item(s, clicks[i + 1]).position()) << i;
    }
    // Reading the first segment needs at least two clicks in the list.
    EXPECT_EQ(overlay(s).segments()[0].style, (InkStyle{m.lineWidth, 0xFF0000, 1}));
  }
  // Also called right after opening, so a restarted board has to match a fresh one: empty record,
  // no segments, no line style, the right clip back on frame 1 and each item at its resting alpha.
  void expectRestarted(Screen* s) {
    const ClickOrderMember& m = GetParam();
    EXPECT_TRUE(logic(s).record().empty());
    if (m.lineWidth > 0) {
      EXPECT_TRUE(segments(s).empty());
      EXPECT_FALSE(overlay(s).style().has_value());
    }
    if (!m.rightClip.empty()) {
      EXPECT_EQ(item(s, std::string(m.rightClip)).currentFrame(), 1);
    }
    // Rows without a restart alpha expect fully opaque items; the card screen, for one, rests at
    // 0.6.
    for (const auto& name : logic(s).itemNames()) EXPECT_DOUBLE_EQ(item(s, name).alpha(), m.restartAlpha.value_or(1)) << name;
  }
};

// Takes a plain function pointer, so a lambda passed here must not capture anything. The rows are
// copied in table order.
std::vector<ClickOrderMember> rowsWhere(bool (*keep)(const ClickOrderMember&)) {
  std::vector<ClickOrderMember> out;
  for (const auto& m : clickOrderMembers())
    if (keep(m)) out.push_back(m);
  return out;
}

// The answer in order "dui" with its polyline, restart, the answer backwards
// "cuo", restart; back leaves nothing behind.
TEST_P(ClickOrderPlayTest, PlayedAsAChildWould) {
  const ClickOrderMember& m = GetParam();
  Screen* s = open(m.run, std::string(m.screen));
  ASSERT_NE(s, nullptr);
  // Checked here once, because the helpers that follow cast without looking.
  ASSERT_NE(dynamic_cast<ClickOrder*>(s->logic()), nullptr);
  expectRestarted(s);

  const std::string answer(m.answers[0]);
  // A row can hold more than one answer; the first is the one played, and it is also the text that
  // the record must join to.
  std::vector<std::string> right = clicksFor(m, answer);
  clickAll(s, right);
  EXPECT_EQ(logic(s).joinedRecord(), answer);
  expectPolyline(s, right);
  // A clicked item on these rows disappears by alpha alone: it is still found by name and, as a
  // later test shows, still takes clicks.
  if (m.vanish) {
    for (const auto& name : right) EXPECT_EQ(item(s, name).alpha(), 0) << name;
  }
  press(s, "jiangli");
  EXPECT_EQ(count("dui"), 1u);
  if (m.traceRecord) {
    // Guards the index below, since size() - 2 would wrap on a shorter log. On these rows the
    // verdict is logged first and the joined record right after it.
    ASSERT_GE(log().size(), 2u);
    EXPECT_EQ(log()[log().size() - 2], "dui");
    EXPECT_EQ(log().back(), answer);
  }
  if (!m.rightClip.empty()) {
    // The clip rests on frame 1 and is started by a right verdict. Its exact frame depends on the
    // time that has passed, so only having left frame 1 is asked for.
    EXPECT_GE(item(s, std::string(m.rightClip)).currentFrame(), 2);
    EXPECT_TRUE(item(s, std::string(m.rightClip)).isPlaying());
  }
  waitForFeedbackEnd(s);
  press(s, "fanhui");
  expectRestarted(s);

  // This is wrong only while no row's first answer, read backwards, is itself one of that row's
  // answers. Keep that in mind when adding a row.
  std::vector<std::string> backwards(right.rbegin(), right.rend());
  clickAll(s, backwards);
  // The segment count must again be one less than the clicks, so a segment left from before the
  // restart would fail here too.
  expectPolyline(s, backwards);
  press(s, "jiangli");
  EXPECT_EQ(count("cuo"), 1u);
  if (!m.rightClip.empty()) {
    // A wrong verdict must leave the right clip at rest.
    EXPECT_EQ(item(s, std::string(m.rightClip)).currentFrame(), 1);
  }
  waitForFeedbackEnd(s);
  press(s, "fanhui");
  expectRestarted(s);

  press(s, "back");
  advance(500);
  EXPECT_EQ(screen(screenPath(m.run, m.screen)), nullptr);
  // The counters are compared with those of the menu, so anything that the closed screen still
  // holds and that is counted shows up as a difference.
  EXPECT_EQ(rt->counters(), menuBaseline) << describe(rt->counters());
}

// The screens that judge once a restart.
class ClickOrderRestartOnlyTest : public ClickOrderPlayTest {};

// The first press judges an empty record and uses up the judge. The full answer then gets no
// verdict, so the sum stays 1. Restart arms the judge and also empties the record: the last press
// gives a second "cuo", where a kept answer would give "dui".
TEST_P(ClickOrderRestartOnlyTest, JudgingBeforeAnyClickIsWrongAndTheJudgeWaitsForRestart) {
  const ClickOrderMember& m = GetParam();
  Screen* s = open(m.run, std::string(m.screen));
  ASSERT_NE(s, nullptr);
  press(s, "jiangli");
  EXPECT_EQ(count("cuo"), 1u);
  waitForFeedbackEnd(s);
  clickAll(s, clicksFor(m, std::string(m.answers[0])));
  press(s, "jiangli");
  EXPECT_EQ(count("dui") + count("cuo"), 1u);
  press(s, "fanhui");
  press(s, "jiangli");
  EXPECT_EQ(count("cuo"), 2u);
}

INSTANTIATE_TEST_SUITE_P(Rows, ClickOrderPlayTest,
                         ::testing::ValuesIn(clickOrderMembers().begin(), clickOrderMembers().end()), rowName);
INSTANTIATE_TEST_SUITE_P(
    Rows, ClickOrderRestartOnlyTest,
    ::testing::ValuesIn(rowsWhere([](const ClickOrderMember& m) { return m.policy == RearmPolicy::RestartOnly; })), rowName);

// Rows with line width 0 have no overlay whose place could be measured.
std::vector<ClickOrderMember> drawingRows() { return rowsWhere([](const ClickOrderMember& m) { return m.lineWidth > 0; }); }

class ClickOrderOverlayTest : public ClickOrderPlayTest {};

// The polyline lies where the row says, and each feedback above it.
TEST_P(ClickOrderOverlayTest, TheOverlayLiesWhereTheRowSays) {
  const ClickOrderMember& m = GetParam();
  Screen* s = open(m.run, std::string(m.screen));
  ASSERT_NE(s, nullptr);
  const int sp = s->root().childIndex(overlay(s));
  for (const auto& name : logic(s).itemNames()) EXPECT_LT(s->root().childIndex(item(s, name)), sp) << name;
  // With no name in the row the overlay is the topmost child: among 30 children it has index 29,
  // and 29 + 1 equals the count. With a name it lies directly beneath that child.
  const int above = m.overlayBeneath.empty() ? static_cast<int>(s->root().numChildren())
                                             : s->root().childIndex(item(s, std::string(m.overlayBeneath)));
  EXPECT_EQ(sp + 1, above);
  // Any verdict will do to bring up a feedback, so the empty board is judged.
  press(s, "jiangli");
  ASSERT_NE(feedbackSlotOn(s), nullptr);
  // The overlay's index is read again instead of using sp, because adding the feedback slot may
  // shift the children.
  EXPECT_GT(s->root().childIndex(*feedbackSlotOn(s)), s->root().childIndex(overlay(s)));
}

INSTANTIATE_TEST_SUITE_P(Rows, ClickOrderOverlayTest, ::testing::ValuesIn(drawingRows()), rowName);

// One click sequence with the record, line and verdict it must lead to. Clicks and record are kept
// apart because the dot screen drops repeated dots from its record.
struct OrderCase {
  const char* name;
  int run;
  const char* screen;
  const char* clicks;     // items, as entries
  const char* record;     // what the record then holds
  // Looked at only on screens that draw; the card rows put 0 here.
  size_t segments;
  const char* verdict;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

// On the dots a repeat is drawn but not recorded: the first row has 22 clicks, so 21 segments, yet
// a record of 20 entries, and it is still right. The frog and the cards record repeats as well, so
// a1 twice makes 11 entries with 10 segments and spoils the answer.
const OrderCase kCases[] = {
    {"dots_down_with_detours", 9, "game4", "20,19,20,18,17,16,15,14,13,12,11,10,9,8,7,6,5,4,3,2,19,1",
     "20,19,18,17,16,15,14,13,12,11,10,9,8,7,6,5,4,3,2,1", 21, "dui"},
    {"dots_upward", 9, "game4", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20",
     "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20", 19, "cuo"},
    {"dots_one_missing", 9, "game4", "20,19,18,17,16,15,14,13,12,11,10,9,8,7,6,5,4,3,2",
     "20,19,18,17,16,15,14,13,12,11,10,9,8,7,6,5,4,3,2", 18, "cuo"},
    {"dots_one_repeated_click_only", 9, "game4", "7,7", "7", 1, "cuo"},
    {"frog_way_with_a_cell_twice", 3, "game4", "a1,a1,b2,c3,d3,e4,f3,g2,h2,g3,h4", "a1,a1,b2,c3,d3,e4,f3,g2,h2,g3,h4", 10, "cuo"},
    {"frog_way_with_another_cell", 3, "game4", "a1,b2,c3,d3,e4,f3,g2,h2,g3,h4,h1", "a1,b2,c3,d3,e4,f3,g2,h2,g3,h4,h1", 10, "cuo"},
    {"frog_way_short", 3, "game4", "a1,b2,c3", "a1,b2,c3", 2, "cuo"},
    {"cards_with_a_sixteenth_on_a_vanished_one", 12, "game3", "a1,c1,b1,c2,b2,b3,a2,b6,a5,a4,b8,a7,c10,b11,c12,b3",
     "a1,c1,b1,c2,b2,b3,a2,b6,a5,a4,b8,a7,c10,b11,c12,b3", 0, "cuo"},
    {"cards_two_swapped", 12, "game3", "c1,a1,b1,c2,b2,b3,a2,b6,a5,a4,b8,a7,c10,b11,c12",
     "c1,a1,b1,c2,b2,b3,a2,b6,a5,a4,b8,a7,c10,b11,c12", 0, "cuo"},
};

class ClickOrderCaseTest : public SelectionApp, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(ClickOrderCaseTest, JudgedAsTheRecordReads) {
  const OrderCase& c = GetParam();
  // The row tells clicksFor whether the entries are bare numbers or item names.
  const ClickOrderMember* m = clickOrderRowOf(c.run, c.screen);
  ASSERT_NE(m, nullptr);
  Screen* s = open(c.run, c.screen);
  ASSERT_NE(s, nullptr);
  clickAll(s, clicksFor(*m, c.clicks));
  auto& logic = *static_cast<ClickOrder*>(s->logic());
  EXPECT_EQ(logic.joinedRecord(), c.record);
  // The line is null on a screen that draws nothing.
  if (logic.line()) {
    EXPECT_EQ(logic.line()->segments().size(), c.segments);
  }
  press(s, "jiangli");
  EXPECT_EQ(count(c.verdict), 1u);
  // Together with the check above, this rules out that the other verdict was logged as well.
  EXPECT_EQ(count("dui") + count("cuo"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClickOrderCaseTest, ::testing::ValuesIn(kCases), [](const auto& info) { return std::string(info.param.name); });

class ClickOrderScreenTest : public SelectionApp {};

TEST_F(ClickOrderScreenTest, AVanishedCardStillTakesClicksAndRestartShowsEveryCardAgain) {
  Screen* s = open(12, "game3");
  ASSERT_NE(s, nullptr);
  press(s, "b5");
  EXPECT_EQ(item(s, "b5").alpha(), 0);
  press(s, "b5");
  EXPECT_EQ(static_cast<ClickOrder*>(s->logic())->joinedRecord(), "b5,b5");
  // The list of playing sounds is compared whole below, so a second passes first for sounds begun
  // earlier to end.
  advance(1000);
  press(s, "fanhui");
  EXPECT_EQ(playing(), std::vector<std::string>{"s_dj"});
  // The cards come back to the row's restart alpha, not to 1.
  EXPECT_DOUBLE_EQ(item(s, "b5").alpha(), 0.6);
}

TEST_F(ClickOrderScreenTest, NextOnTheCardsLeavesTheBoardAsItWasBeneathTheNextGame) {
  Screen* s = open(12, "game3");
  ASSERT_NE(s, nullptr);
  // Two cards of fifteen are a wrong answer, so this judging accounts for the single "cuo" counted
  // at the end.
  clickAll(s, {"a1", "c1"});
  press(s, "jiangli");
  waitForFeedbackEnd(s);
  press(s, "_next");
  Screen* next = screen(screenPath(12, "game4"));
  ASSERT_NE(next, nullptr);
  press(next, "_prev");
  // The first screen stays alive beneath the next game, so the pointer s is still good after
  // coming back.
  EXPECT_EQ(static_cast<ClickOrder*>(s->logic())->joinedRecord(), "a1,c1");
  EXPECT_EQ(item(s, "c1").alpha(), 0);
  press(s, "jiangli");
  EXPECT_EQ(count("cuo"), 1u) << "next does not arm the judge";
}

TEST_F(ClickOrderScreenTest, TheFrogIsNotAnItem) {
  Screen* s = open(3, "game4");
  ASSERT_NE(s, nullptr);
  // Clicking the frog must neither add to the record nor start its clip.
  press(s, "qingwa");
  EXPECT_TRUE(static_cast<ClickOrder*>(s->logic())->record().empty());
  EXPECT_EQ(item(s, "qingwa").currentFrame(), 1);
}

// The dot screen that carries a pen records with rules of its own; they are
// played here on a bare board of twenty dots with that screen's row, whose
// pen and tray lie aside.
class ClosingLoopTest : public ::testing::Test {
 protected:
  // Kept well below the 20 frames that judge() is ready to wait.
  static constexpr int kFeedbackFrames = 4;
  void SetUp() override {
    std::vector<package::Placement> board;
    // The dots stand in one row, a1 at x 80 and a20 at x 1600. The buttons, pen and tray are all
    // at other heights, so a click at a dot's position meets only that dot.
    for (int k = 1; k <= 20; ++k) board.push_back(placed("a" + std::to_string(k), "dot", 80.0 * k, 500));
    board.push_back(placed("back", "button", 90, 85));
    board.push_back(placed("yindao", "button", 1830, 85));
    board.push_back(placed("fanhui", "button", 310, 950));
    board.push_back(placed("jiangli", "button", 1560, 950));
    board.push_back(placed("_next", "button", 1810, 950));
    board.push_back(placed("pen", "button", 900, 700));
    board.push_back(placed("kuang", "button", 900, 950));
    app.write("les/game1", screenWith({shape("dot", 60, 60), shape("button", 100, 100)}, board,
                                      {beep("s_g", 300), beep("s_g1", 300)}));
    // An empty screen is enough as the place that "_next" leads to.
    app.write("les/game2", screenWith({}, {}));
    package::ScreenFile feedback = screenWith({}, {});
    feedback.root.frames.assign(kFeedbackFrames, package::Frame{});
    // The Stop sits on the last frame, so the clip runs through its frames once and then rests.
    feedback.root.frames.back().action.kind = package::ActionKind::Stop;
    // All six names get the same clip, so it makes no difference to these tests which of them a
    // verdict loads.
    for (const char* p : {"Fenlo/dui1", "Fenlo/dui2", "Fenlo/dui3", "Fenlo/dui4", "Fenlo/cuo1", "Fenlo/cuo2"}) app.write(p, feedback);
    const ClickOrderMember* row = clickOrderRowOf(9, "game1");
    ASSERT_NE(row, nullptr);
    // The factory runs when a screen loads, later than this line. It keeps only the row's pointer,
    // so the row has to outlive SetUp. A screen other than game1 gets no logic.
    rt = app.runtime([row](Screen& s) -> std::unique_ptr<ScreenLogic> {
      if (s.path() == "les/game1") return std::make_unique<ClickOrder>(s, row->run, ScreenKind::Game1, *row);
      return nullptr;
    });
    rt->rootSlot().load("les/game1");
    // Lets the runtime deal with the load without moving the clock; the shown screen is asked for
    // only after this.
    rt->advance(0);
    ASSERT_NE(rt->rootSlot().shown(), nullptr);
  }
  ClickOrder& logic() { return *static_cast<ClickOrder*>(rt->rootSlot().shown()->logic()); }
  // Presses and releases at the item's own position through the runtime, so hit testing takes
  // part. The item is looked up without a check, so the name must exist on the board.
  void click(const std::string& name) {
    Point p = rt->rootSlot().content()->find(name)->position();
    rt->press(p);
    rt->release(p);
    rt->advance(0);
  }
  void dots(int from, int to) {
    // Both ends are included and the direction follows from them: 18 to 1 counts down, 1 to 20
    // counts up, and equal ends click once.
    for (int k = from; from <= to ? k <= to : k >= to; k += from <= to ? 1 : -1) click("a" + std::to_string(k));
  }
  void judge() {
    click("jiangli");
    // Steps until the feedback slot is gone. The limit of 20 frames ends the wait even if a
    // feedback never does.
    for (int i = 0; i < 20 && logic().judge.feedbackSlot(); ++i) rt->advance(rt->frameMs());
  }
  std::vector<std::string> verdicts() {
    std::vector<std::string> out;
    // The log also holds the record length from each click, so the verdicts are picked out, in the
    // order they came.
    for (const auto& l : rt->log().lines())
      if (l == "dui" || l == "cuo") out.push_back(l);
    return out;
  }

  // Declared before rt so that it is destroyed after it: the runtime was made from this app.
  TempApp app;
  std::unique_ptr<Runtime> rt;
};

TEST_F(ClosingLoopTest, TheHighestDotClosesTheLoopOnceAllAreRecordedAndNothingAfter) {
  click("a20");
  click("a19");
  click("a20");
  EXPECT_EQ(logic().joinedRecord(), "20,19") << "20 again before all are recorded adds nothing";
  // Up to here there were 3 clicks; 18 more complete the twenty dots, and the 3 that follow make
  // 24, hence 23 segments below. The record takes only the first of those last three, as its entry
  // 21.
  dots(18, 1);
  click("a20");
  click("a5");
  click("a20");
  EXPECT_EQ(logic().record().size(), 21u);
  EXPECT_EQ(logic().record().back(), "20");
  EXPECT_EQ(logic().line()->segments().size(), 23u) << "every click after the first is drawn";
  judge();
  EXPECT_EQ(verdicts(), std::vector<std::string>{"dui"});
  // Each click logged the record's length.
  auto lines = rt->log().lines();
  // The closing a20 brings the record to 21; a5 and the second a20 are turned away but still log
  // the length.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "21"), 3);
}

TEST_F(ClosingLoopTest, EitherAnswerIsRightAndTheJudgeComesBackAfterEachFeedback) {
  dots(20, 1);
  judge();
  // The open row of twenty was already right, and this click makes it the closed loop. The later
  // a3 changes nothing in the record, so the third verdict is right too.
  click("a20");
  judge();
  click("a3");
  judge();
  EXPECT_EQ(verdicts(), (std::vector<std::string>{"dui", "dui", "dui"}));
}

TEST_F(ClosingLoopTest, AfterAWrongVerdictTheRecordKeepsEveryClickSinceTheLastReset) {
  dots(20, 11);
  judge();
  // The verdict did not empty the record, so these ten dots complete the first ten.
  dots(10, 1);
  judge();
  EXPECT_EQ(verdicts(), (std::vector<std::string>{"cuo", "dui"}));
}

TEST_F(ClosingLoopTest, NextClearsTheRecordAndThePolylineAndArmsTheJudge) {
  dots(20, 15);
  // Clicked directly and not through judge(), which would wait out the feedback; the judge comes
  // back by itself then, and nothing would show that next arms it.
  click("jiangli");
  click("_next");
  EXPECT_TRUE(logic().record().empty());
  EXPECT_TRUE(logic().line()->segments().empty());
  EXPECT_TRUE(logic().judge.armed());
}

// Run 9, game1 on its own board, played with the pen in hand: the held pen's
// tip lies on each dot that the child clicks, and the click reaches the dot.
class PenDotsTest : public PenApp {
 protected:
  // The base fixture has to be set up first, since open() works on the application it makes.
  void SetUp() override {
    PenApp::SetUp();
    s = open(9, "game1");
    ASSERT_NE(s, nullptr);
    logic = dynamic_cast<ClickOrder*>(s->logic());
    ASSERT_NE(logic, nullptr);
    ASSERT_TRUE(logic->pen);
    // Remembered while the pen still lies untouched, as the place that restart and next must bring
    // it back to.
    home = item(s, "pen").position();
  }
  // The pointer goes to the dot, a frame passes, and the click lands there.
  void clickDots(int from, int to) {
    // Counts up or down with both ends included, so equal ends give a single click.
    for (int k = from; from <= to ? k <= to : k >= to; k += from <= to ? 1 : -1) {
      const Point dot = item(s, "a" + std::to_string(k)).position();
      rt->move(dot);
      // The held pen follows the pointer only when a frame passes; without this its position would
      // still be that of the dot before.
      frame();
      // Skipped when no pen is held, so the same helper plays the board without it.
      if (tool(s).following()) {
        EXPECT_EQ(item(s, "pen").position(), dot) << "a" << k;
      }
      clickAt(dot);
      advance(0);
    }
  }
  void expectEmptyBoardWithThePenHome() {
    EXPECT_TRUE(logic->record().empty());
    EXPECT_TRUE(logic->line()->segments().empty());
    EXPECT_FALSE(tool(s).following());
    EXPECT_EQ(item(s, "pen").position(), home);
  }

  Screen* s = nullptr;
  ClickOrder* logic = nullptr;
  Point home;
};

TEST_F(PenDotsTest, PlayedWithThePenInHand) {
  const std::string closed(logic->row().answers[0]);
  pickUp(s, "pen");
  clickDots(20, 1);
  // Clicks a20 once more to close the loop: 21 clicks in all, which is why 20 segments are
  // expected.
  clickDots(20, 20);
  EXPECT_EQ(logic->joinedRecord(), closed);
  ASSERT_EQ(logic->line()->segments().size(), 20u);
  EXPECT_EQ(logic->line()->segments().back().to, item(s, "a20").position()) << "the last segment closes the loop";
  EXPECT_EQ(logic->line()->segments().front().style, (InkStyle{3, 0xFF0000, 1}));
  EXPECT_EQ(count("21"), 1u) << "each click logs the record's length";

  press(s, "jiangli");
  ASSERT_GE(log().size(), 2u);
  EXPECT_EQ(log()[log().size() - 2], "dui");
  EXPECT_EQ(log().back(), closed);
  waitForFeedbackEnd(s);
  // The judge is live again without restart, and the loop takes no more.
  clickDots(5, 5);
  // The click on a5 draws segment 21 but adds no entry, and so the second verdict is right as
  // well.
  EXPECT_EQ(logic->joinedRecord(), closed);
  EXPECT_EQ(logic->line()->segments().size(), 21u);
  press(s, "jiangli");
  EXPECT_EQ(count("dui"), 2u);
  waitForFeedbackEnd(s);

  // Sounds from earlier clicks may still be playing, so the restart is checked by the increase and
  // not by a fixed number.
  const int clicks = playingCount("s_dj");
  tap(s, "fanhui");
  EXPECT_EQ(playingCount("s_dj"), clicks + 1);
  expectEmptyBoardWithThePenHome();
  // A pen that was still held would follow the pointer here within one frame.
  rt->move({1000, 300});
  frame();
  EXPECT_EQ(item(s, "pen").position(), home) << "restart put the pen down";

  // Without the pen the dots take clicks all the same.
  clickDots(1, 20);
  press(s, "jiangli");
  EXPECT_EQ(count("cuo"), 1u);
  waitForFeedbackEnd(s);

  press(s, "back");
  advance(500);
  EXPECT_EQ(screen(screenPath(9, "game1")), nullptr);
  EXPECT_EQ(rt->counters(), menuBaseline) << describe(rt->counters());
}

TEST_F(PenDotsTest, JudgingBeforeAnyClickIsWrongAndTheJudgeComesBackAfterTheFeedback) {
  press(s, "jiangli");
  EXPECT_EQ(count("cuo"), 1u);
  // On this screen the judge is off only while the feedback runs and needs no restart to come
  // back.
  EXPECT_FALSE(logic->judge.armed());
  waitForFeedbackEnd(s);
  EXPECT_TRUE(logic->judge.armed());
  clickDots(20, 11);
  press(s, "jiangli");
  waitForFeedbackEnd(s);
  clickDots(10, 1);
  press(s, "jiangli");
  // The empty board and the half-filled one were wrong; after the other ten dots the record is
  // whole and the verdict right.
  EXPECT_EQ(count("cuo"), 2u);
  EXPECT_EQ(count("dui"), 1u) << "the record kept every click since the start";
}

// The polyline lies above the next game, so next clears it first, with the
// record and the pen, and arms the judge: the child comes back to a fresh board.
TEST_F(PenDotsTest, NextWithThePenInHandLeavesAFreshBoardToComeBackTo) {
  ASSERT_NE(logic->nextSlot(), nullptr);
  EXPECT_GT(s->root().childIndex(*logic->line()), s->root().childIndex(*logic->nextSlot())) << "the polyline lies above the next game";
  pickUp(s, "pen");
  clickDots(20, 16);
  press(s, "jiangli");
  EXPECT_FALSE(logic->judge.armed());
  // The child does not wait for the feedback to end.
  press(s, "_next");
  Screen* next = screen(screenPath(9, "game2"));
  ASSERT_NE(next, nullptr);
  expectEmptyBoardWithThePenHome();
  // The feedback has not been waited for yet, so it is next itself that armed the judge.
  EXPECT_TRUE(logic->judge.armed());
  // The feedback begun before next still runs out on the first screen while the second is shown.
  waitForFeedbackEnd(s);
  press(next, "_prev");
  EXPECT_EQ(screen(screenPath(9, "game2")), nullptr);
  rt->move({1000, 300});
  frame();
  expectEmptyBoardWithThePenHome();
  press(s, "jiangli");
  EXPECT_EQ(count("cuo"), 2u) << "an empty record is wrong, as the five dots were";
  // This row logs the record after the verdict, so an empty record leaves an empty last line.
  EXPECT_EQ(log().back(), "");
}


}  // namespace

}  // namespace pelmora::test
