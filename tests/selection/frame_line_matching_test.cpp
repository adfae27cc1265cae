// The line-matching game that marks picks by frame and right pairs by alpha.
#include "selection/frame_line_matching.h"

#include "selection/selection_app.h"
#include "tables/lesson_runs.h"

namespace pelmora::test {

namespace {

// The order fixes what each place means in the vectors of alphas() and frames(): a1, a2, b1, b2.
const std::vector<std::string> kItems = {"a1", "a2", "b1", "b2"};

// Opens the first row of the frame-line table for each test. The tests below name run 18 and its
// game2 outright, so they rely on that row belonging to run 18.
class FrameLineTest : public SelectionApp {
 protected:
  void SetUp() override {
    SelectionApp::SetUp();
    const FrameLineMember& m = frameLineMembers()[0];
    s = open(m.run, std::string(m.screen));
    ASSERT_NE(s, nullptr);
    ASSERT_NE(dynamic_cast<FrameLineMatching*>(s->logic()), nullptr);
  }
  // Vectors of doubles are compared exactly, so an alpha must come back as the very 0.99 or 1.0
  // that was set.
  std::vector<double> alphas() {
    std::vector<double> out;
    for (const auto& n : kItems) out.push_back(item(s, n).alpha());
    return out;
  }
  std::vector<int> frames() {
    std::vector<int> out;
    for (const auto& n : kItems) out.push_back(item(s, n).currentFrame());
    return out;
  }
  // The state of rest after opening, restart or next: alpha 0.99, frame 1, no lines and no line
  // style. The alpha has to be just short of 1, because 1 marks an item of a right pair.
  void expectFree() {
    EXPECT_EQ(alphas(), std::vector<double>(4, 0.99));
    EXPECT_EQ(frames(), std::vector<int>(4, 1));
    EXPECT_TRUE(segments(s).empty());
    EXPECT_FALSE(overlay(s).style().has_value());
  }
  Screen* s = nullptr;
};

TEST_F(FrameLineTest, PlayedAsAChildWould) {
  expectFree();
  // One pair is begun on the left and the other on the right, so both ways of joining are played.
  clickAll(s, words("a1 b1 b2 a2"));
  EXPECT_TRUE(joined(s, "a1", "b1"));
  EXPECT_TRUE(joined(s, "b2", "a2"));
  EXPECT_EQ(alphas(), std::vector<double>(4, 1.0));
  press(s, "jiangli");
  EXPECT_EQ(count("dui"), 1u);
  waitForFeedbackEnd(s);
  press(s, "fanhui");
  expectFree();

  // Both lines are drawn although both pairs are wrong. Only the alpha, which stays at 0.99, tells
  // them from right ones.
  clickAll(s, words("a1 b2 a2 b1"));
  EXPECT_EQ(segments(s).size(), 2u);
  EXPECT_EQ(alphas(), std::vector<double>(4, 0.99)) << "wrong pairs look like right ones";
  press(s, "jiangli");
  EXPECT_EQ(count("cuo"), 1u);
  waitForFeedbackEnd(s);
  // Every item is joined: none takes a click, and both lines stay.
  clickAll(s, kItems);
  EXPECT_EQ(frames(), std::vector<int>(4, 1));
  EXPECT_EQ(segments(s).size(), 2u);
  press(s, "fanhui");
  expectFree();

  press(s, "back");
  advance(500);
  EXPECT_EQ(rt->counters(), menuBaseline) << describe(rt->counters());
}

TEST_F(FrameLineTest, APickShowsByItsFrameAndStartsATwoPixelRedLineThere) {
  press(s, "b2");
  EXPECT_EQ(frames(), (std::vector<int>{1, 1, 1, 2}));
  // The clip is put on frame 2 and stays there; it does not run on.
  EXPECT_FALSE(item(s, "b2").isPlaying());
  EXPECT_TRUE(item(s, "b2").filters().empty()) << "no glow on this screen";
  ASSERT_TRUE(overlay(s).style().has_value());
  EXPECT_EQ(*overlay(s).style(), (InkStyle{2, 0xFF0000, 1}));
  EXPECT_EQ(overlay(s).pen(), item(s, "b2").position());
  // Joining ends the pick, so b2 goes back to frame 1 even though the pair is wrong.
  press(s, "a1");
  EXPECT_EQ(frames(), std::vector<int>(4, 1));
  EXPECT_TRUE(joined(s, "b2", "a1"));
}

// The alphas follow the order of kItems. The verdict is "dui" just where all four are 1.
struct FrameLineCase {
  const char* name;
  const char* clicks;
  size_t lines;
  std::vector<double> alphas;   // a1 a2 b1 b2
  const char* verdict;
};

void PrintTo(const FrameLineCase& c, std::ostream* os) { *os << c.name; }

// In the case of the wrong pair that stays, a1 and b2 are joined first. The next click on a1 is
// ignored, b1 then picks and a2 joins it, which makes a second wrong line.
const FrameLineCase kCases[] = {
    {"no_lines", "", 0, {0.99, 0.99, 0.99, 0.99}, "cuo"},
    {"both_pairs_from_the_left", "a1 b1 a2 b2", 2, {1, 1, 1, 1}, "dui"},
    {"both_pairs_from_the_right", "b2 a2 b1 a1", 2, {1, 1, 1, 1}, "dui"},
    {"crossed_pairs", "a1 b2 a2 b1", 2, {0.99, 0.99, 0.99, 0.99}, "cuo"},
    {"one_right_pair_alone", "a2 b2", 1, {0.99, 1, 0.99, 1}, "cuo"},
    {"joined_items_ignore_clicks", "a1 b1 a1 b1 b2 a2", 2, {1, 1, 1, 1}, "dui"},
    {"a_joined_wrong_pair_stays_wrong", "a1 b2 a1 b1 a2 b1", 2, {0.99, 0.99, 0.99, 0.99}, "cuo"},
    // A second click on the picked side moves the pick there.
    {"a_second_left_pick_moves_it", "a1 a2 b2 a1 b1", 2, {1, 1, 1, 1}, "dui"},
    {"a_second_right_pick_moves_it", "b1 b2 a2 b1 a1", 2, {1, 1, 1, 1}, "dui"},
    {"a_pending_pick_is_not_judged", "a1 b1 a2", 1, {1, 0.99, 1, 0.99}, "cuo"},
};

class FrameLineCaseTest : public FrameLineTest, public ::testing::WithParamInterface<FrameLineCase> {};

TEST_P(FrameLineCaseTest, JudgedByTheAlphaOfAllFourItems) {
  const FrameLineCase& c = GetParam();
  clickAll(s, words(c.clicks));
  EXPECT_EQ(segments(s).size(), c.lines);
  EXPECT_EQ(alphas(), c.alphas);
  press(s, "jiangli");
  // back() on an empty log would be undefined, so the test stops here if nothing was logged.
  ASSERT_FALSE(log().empty());
  EXPECT_EQ(log().back(), c.verdict);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameLineCaseTest, ::testing::ValuesIn(kCases), [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameLineTest, TheJudgeWaitsForRestartAlsoAfterTheFeedbackEnds) {
  press(s, "jiangli");
  waitForFeedbackEnd(s);
  // Gets no verdict, as the end of the feedback alone does not arm the judge; the count stays 1
  // until restart.
  press(s, "jiangli");
  EXPECT_EQ(count("cuo"), 1u);
  press(s, "fanhui");
  press(s, "jiangli");
  EXPECT_EQ(count("cuo"), 2u);
}

TEST_F(FrameLineTest, NextClearsTheBoardAndLeavesTheJudgeAsItWas) {
  // One pair is joined and a2 is left picked, so next has a line, two raised alphas and a frame to
  // put back.
  clickAll(s, words("a1 b1 a2"));
  press(s, "jiangli");
  waitForFeedbackEnd(s);
  press(s, "_next");
  // Cleared before the next game shows: no line lies over it.
  Screen* next = screen(screenPath(18, "game2"));
  ASSERT_NE(next, nullptr);
  expectFree();
  // The overlay lies above the slot of the next game, so lines that were not cleared would be seen
  // over it.
  EXPECT_GT(s->root().childIndex(overlay(s)), s->root().childIndex(*static_cast<FrameLineMatching*>(s->logic())->nextSlot()));
  press(next, "_prev");
  press(s, "jiangli");
  EXPECT_EQ(count("cuo"), 1u) << "next does not arm the judge";
  clickAll(s, words("a2 b2 a1 b1"));
  EXPECT_EQ(alphas(), std::vector<double>(4, 1.0)) << "every item is free again";
  // Restart arms the judge but also clears the lines just drawn, so they are joined again before
  // judging.
  press(s, "fanhui");
  clickAll(s, words("a2 b2 a1 b1"));
  press(s, "jiangli");
  EXPECT_EQ(count("dui"), 1u);
}

TEST_F(FrameLineTest, RestartOrNextWhileAnItemIsPickedPutsItBackToRest) {
  press(s, "a2");
  press(s, "fanhui");
  EXPECT_EQ(frames(), std::vector<int>(4, 1));
  // Had the pick on a2 outlived the restart, this click would have joined b1 to it instead of
  // picking b1.
  press(s, "b1");
  EXPECT_EQ(frames(), (std::vector<int>{1, 1, 2, 1})) << "the next click picks";
  press(s, "_next");
  EXPECT_EQ(frames(), std::vector<int>(4, 1));
  press(screen(screenPath(18, "game2")), "_prev");
  press(s, "a1");
  EXPECT_EQ(frames(), (std::vector<int>{2, 1, 1, 1}));
  EXPECT_TRUE(segments(s).empty());
}

TEST_F(FrameLineTest, TheIntroStopsAtOnceWhenTheNextGameIsAlreadyShown) {
  press(s, "_next");
  ASSERT_NE(screen(screenPath(18, "game2")), nullptr);
  // Gives the first screen time beneath the next game; a voice still sounding after it would be in
  // the list.
  advance(1200);
  EXPECT_TRUE(voices().empty());
}

}  // namespace

}  // namespace pelmora::test
