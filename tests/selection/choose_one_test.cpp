// The three choose-one screens.
#include "selection/choose_one.h"

#include "selection/selection_app.h"
#include "tables/lesson_runs.h"

namespace pelmora {
// Plays the choose-one screens: clicks on options a<k> change a display clip, and depending on the
// row the judge button gives a verdict or the right option answers at once. ChooseOnePlayTest runs
// one common round on each table row, branching on the row's policy, and ChooseOneTest checks what
// is special to single screens. Positions of the display are taken before the first click, since a
// right verdict may make it slide away. PrintTo stands in the namespace pelmora so that googletest
// can find it for ChooseOneMember and name the row in failure messages.
void PrintTo(const ChooseOneMember& m, std::ostream* os) { *os << "run " << m.run << " " << m.screen; }
}  // namespace pelmora

namespace pelmora::test {

namespace {

// Gives names such as run2_game3; googletest accepts only letters, digits and underscores here and
// needs them to be unique.
std::string rowName(const ::testing::TestParamInfo<ChooseOneMember>& info) {
  return "run" + std::to_string(info.param.run) + "_" + std::string(info.param.screen);
}

std::string option(int k) { return "a" + std::to_string(k); }

class ChooseOnePlayTest : public SelectionApp, public ::testing::WithParamInterface<ChooseOneMember> {
 protected:
  // Checks visibility as well as frame, because one screen hides the chosen option and another
  // moves it to frame 2. `home` must have been read before play began.
  void expectAtRest(Screen* s, Point home) {
    const ChooseOneMember& m = GetParam();
    Clip& display = item(s, std::string(m.display));
    EXPECT_EQ(display.currentFrame(), 1);
    EXPECT_EQ(display.position(), home);
    for (int k = 1; k <= m.options; ++k) {
      EXPECT_TRUE(item(s, option(k)).visible()) << k;
      EXPECT_EQ(item(s, option(k)).currentFrame(), 1) << k;
    }
  }
};

// The right option, then a wrong one, each followed by restart; back leaves nothing behind.
TEST_P(ChooseOnePlayTest, PlayedAsAChildWould) {
  const ChooseOneMember& m = GetParam();
  Screen* s = open(m.run, std::string(m.screen));
  ASSERT_NE(s, nullptr);
  ASSERT_NE(dynamic_cast<ChooseOne*>(s->logic()), nullptr);
  const Point home = item(s, std::string(m.display)).position();
  expectAtRest(s, home);
  advance(5000);

  press(s, option(m.right));
  // With a policy the judge button decides and starts a feedback; without one the right option has
  // already answered, and the button must neither log a verdict nor make a feedback slot.
  if (m.policy) {
    press(s, "jiangli");
    EXPECT_EQ(count("dui"), 1u);
    EXPECT_NE(feedbackOn(s), nullptr);
    waitForFeedbackEnd(s);
  } else {
    EXPECT_EQ(voices(), std::vector<std::string>{"s_bj"});
    EXPECT_EQ(item(s, std::string(m.display)).currentFrame(), 2);
    EXPECT_EQ(item(s, option(m.right)).currentFrame(), 2);
    press(s, "jiangli");
    EXPECT_TRUE(log().empty());
    EXPECT_EQ(feedbackSlotOn(s), nullptr);
  }
  // Long enough for a sliding display to be well away from home, so that the check after restart
  // means something.
  advance(2000);
  press(s, "fanhui");
  expectAtRest(s, home);
  EXPECT_EQ(playing(), std::vector<std::string>{"s_dj"});

  // Used as the wrong option, so no row may have 1 as its right one.
  press(s, option(1));
  if (m.policy) {
    press(s, "jiangli");
    EXPECT_EQ(count("cuo"), 1u);
    waitForFeedbackEnd(s);
  } else {
    EXPECT_EQ(item(s, std::string(m.display)).currentFrame(), 1);
  }
  press(s, "fanhui");
  expectAtRest(s, home);

  press(s, "back");
  advance(500);
  EXPECT_EQ(screen(screenPath(m.run, m.screen)), nullptr);
  EXPECT_EQ(rt->counters(), menuBaseline) << describe(rt->counters());
}

INSTANTIATE_TEST_SUITE_P(Rows, ChooseOnePlayTest, ::testing::ValuesIn(chooseOneMembers().begin(), chooseOneMembers().end()),
                         rowName);

class ChooseOneTest : public SelectionApp {
 protected:
  // The cast is unchecked: it suits only screens whose logic is a ChooseOne, and the reference
  // lasts as long as the screen.
  Clip& display(Screen* s) { return static_cast<ChooseOne*>(s->logic())->display(); }
};

// Run 2, game3: the display clip latches on the right option.
TEST_F(ChooseOneTest, TheRightOptionAmongOthersLatchesTheDisplay) {
  Screen* s = open(2, "game3");
  ASSERT_NE(s, nullptr);
  // a2 is the right one here. The later a4 does not undo it, so the verdict asks whether a2 was
  // among the clicks, not which came last.
  clickAll(s, {"a1", "a2", "a4"});
  EXPECT_EQ(display(s).currentFrame(), 2);
  press(s, "jiangli");
  EXPECT_EQ(log().back(), "dui");
}

TEST_F(ChooseOneTest, OnlyWrongOptionsLeaveTheDisplayEmpty) {
  Screen* s = open(2, "game3");
  ASSERT_NE(s, nullptr);
  clickAll(s, {"a1", "a3", "a4", "a5"});
  EXPECT_EQ(display(s).currentFrame(), 1);
  press(s, "jiangli");
  EXPECT_EQ(log().back(), "cuo");
}

TEST_F(ChooseOneTest, TheFeedbackLeavesTheDisplayClipAsItWasAndOnlyRestartArmsTheJudgeAgain) {
  Screen* s = open(2, "game3");
  ASSERT_NE(s, nullptr);
  Clip& mc = display(s);
  const Point at = mc.position();
  press(s, "a2");
  press(s, "jiangli");
  waitForFeedbackEnd(s);
  EXPECT_EQ(s->root().findAs<Clip>("mc"), &mc);
  EXPECT_EQ(mc.currentFrame(), 2);
  EXPECT_EQ(mc.position(), at);
  press(s, "jiangli");
  // Still one entry: the second press on the judge button gave no verdict.
  EXPECT_EQ(log().size(), 1u);
  press(s, "fanhui");
  EXPECT_EQ(mc.currentFrame(), 1);
  press(s, "jiangli");
  // With nothing chosen since restart the verdict is wrong, which also shows that the latch on a2
  // was cleared.
  EXPECT_EQ(log().back(), "cuo");
}

TEST_F(ChooseOneTest, NextLeavesTheChoiceAndTheJudgeAsTheyWere) {
  Screen* s = open(2, "game3");
  ASSERT_NE(s, nullptr);
  press(s, "a2");
  press(s, "jiangli");
  waitForFeedbackEnd(s);
  press(s, "_next");
  // The same `s` is used afterwards: game3 stays loaded while game4 is visited, unlike a page that
  // is opened afresh.
  press(screen(screenPath(2, "game4")), "_prev");
  EXPECT_EQ(display(s).currentFrame(), 2);
  press(s, "jiangli");
  EXPECT_EQ(log().size(), 1u);
}

// Run 9, baobao: the chosen option leaves the row and shows in the cart.
TEST_F(ChooseOneTest, ChoosingAnotherOptionBringsTheFirstBackToTheRow) {
  Screen* s = open(9, "baobao");
  ASSERT_NE(s, nullptr);
  const Point home = display(s).position();
  press(s, "a3");
  // Option a<k> shows as frame k + 1 in the cart, so a3 gives 4 and a1 gives 2.
  EXPECT_EQ(display(s).currentFrame(), 4);
  EXPECT_FALSE(item(s, "a3").visible());
  press(s, "a1");
  EXPECT_EQ(display(s).currentFrame(), 2);
  EXPECT_FALSE(item(s, "a1").visible());
  EXPECT_TRUE(item(s, "a3").visible());
  // Here the last choice counts: a3 would be right, but a1 has replaced it.
  press(s, "jiangli");
  EXPECT_EQ(log().back(), "cuo");
  advance(2000);
  EXPECT_EQ(display(s).position(), home) << "a wrong verdict starts no slide";
}

TEST_F(ChooseOneTest, ARightVerdictSendsTheCartOffToTheLeftUntilRestart) {
  Screen* s = open(9, "baobao");
  ASSERT_NE(s, nullptr);
  Clip& cart = display(s);
  const Point home = cart.position();
  press(s, "a3");
  press(s, "jiangli");
  ASSERT_EQ(log().back(), "dui");
  // One frame passes before x is noted, so the comparison covers a single full step of 10 pixels,
  // whatever the start of the slide did.
  advance(rt->frameMs());
  const double x1 = cart.x();
  advance(rt->frameMs());
  EXPECT_DOUBLE_EQ(cart.x(), x1 - 10);
  EXPECT_EQ(cart.y(), home.y);
  // Choosing again while it slides changes its frame; the slide goes on.
  press(s, "a2");
  EXPECT_EQ(cart.currentFrame(), 3);
  waitForFeedbackEnd(s);
  advance(5000);
  EXPECT_LT(cart.bounds().right(), 0) << "gone past the left edge";
  const double gone = cart.x();
  advance(rt->frameMs());
  // The slide has no end of its own; it goes on beyond the edge until restart or until the screen
  // is left.
  EXPECT_DOUBLE_EQ(cart.x(), gone - 10);
  press(s, "fanhui");
  EXPECT_EQ(cart.position(), home);
  EXPECT_EQ(cart.currentFrame(), 1);
  for (int k = 1; k <= 4; ++k) EXPECT_TRUE(item(s, option(k)).visible());
  // A slide that was still running would carry the cart away from home again in this time.
  advance(1000);
  EXPECT_EQ(cart.position(), home) << "restart stops the slide";
}

TEST_F(ChooseOneTest, BackWhileTheCartSlidesLeavesNothingRunning) {
  Screen* s = open(9, "baobao");
  ASSERT_NE(s, nullptr);
  press(s, "a3");
  press(s, "jiangli");
  waitForFeedbackEnd(s);
  // The slide outlasts the feedback, so leaving the screen really has something running to end.
  ASSERT_TRUE(static_cast<ChooseOne*>(s->logic())->sliding());
  press(s, "back");
  advance(500);
  EXPECT_EQ(rt->counters(), menuBaseline) << describe(rt->counters());
}

// Run 4, game4: the right key answers at once; the judge button does nothing.
TEST_F(ChooseOneTest, TheRightKeyAgainPlaysItsSoundFromTheStart) {
  Screen* s = open(4, "game4");
  ASSERT_NE(s, nullptr);
  advance(5000);
  press(s, "a2");
  // Lets the first sound move on from 0, so that position 0 of the second shows a fresh start.
  advance(500);
  ChannelRef first = static_cast<ChooseOne*>(s->logic())->voice();
  ASSERT_TRUE(first && first->playing());
  press(s, "a2");
  ChannelRef second = static_cast<ChooseOne*>(s->logic())->voice();
  EXPECT_FALSE(first->playing());
  // A new channel is made rather than the old one rewound; `first` is held here to compare the
  // two.
  EXPECT_NE(second, first);
  EXPECT_EQ(second->position(), 0);
  EXPECT_EQ(voices(), std::vector<std::string>{"s_bj"});
}

TEST_F(ChooseOneTest, AnotherKeyStopsTheSoundAndTheAnswerStays) {
  Screen* s = open(4, "game4");
  ASSERT_NE(s, nullptr);
  advance(5000);
  press(s, "a2");
  press(s, "a4");
  // A wrong key silences the answer but takes nothing back: phone and a2 keep frame 2, and a4
  // itself does not change.
  EXPECT_TRUE(voices().empty());
  EXPECT_EQ(item(s, "phone").currentFrame(), 2);
  EXPECT_EQ(item(s, "a2").currentFrame(), 2);
  EXPECT_EQ(item(s, "a4").currentFrame(), 1);
}

TEST_F(ChooseOneTest, AnyKeyStopsTheNarrationAndItsButtonKeepsItsFrame) {
  Screen* s = open(4, "game4");
  ASSERT_NE(s, nullptr);
  press(s, "yindao");
  ASSERT_EQ(voices(), std::vector<std::string>{"s_g4"});
  press(s, "a3");
  EXPECT_TRUE(voices().empty());
  EXPECT_EQ(item(s, "yindao").currentFrame(), 2);
  // The button goes by its own frame, not by the sound: still on 2, it takes this click as
  // switching off and returns to 1 without starting the narration again.
  press(s, "yindao");
  EXPECT_EQ(item(s, "yindao").currentFrame(), 1);
  EXPECT_TRUE(voices().empty());
}

TEST_F(ChooseOneTest, RestartStopsTheRightKeysSound) {
  Screen* s = open(4, "game4");
  ASSERT_NE(s, nullptr);
  advance(5000);
  press(s, "a2");
  press(s, "fanhui");
  // Just the click sound of restart is left, so the sound of the right key has ended.
  EXPECT_EQ(playing(), std::vector<std::string>{"s_dj"});
  EXPECT_EQ(item(s, "phone").currentFrame(), 1);
  EXPECT_EQ(item(s, "a2").currentFrame(), 1);
}

}  // namespace

}  // namespace pelmora::test
