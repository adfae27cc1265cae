/*
 * Tests the judge's cycle on a small screen written to a temporary app: a press judges, logs the
 * verdict, loads a feedback drawn at random, and the feedback's end or a restart may arm the
 * button again. The fixture opens that screen with a given policy, and the tests steer it through
 * `verdict` and the random value `u`. Counters taken once the screen is shown are the baseline
 * that a finished feedback has to return to. Time passes only through advance, so each test
 * decides how far a load or a feedback has come.
 */
#include "judge/judge_cycle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/temp_app.h"

namespace pelmora::test {

namespace {

// The clip shows frame 1 at once, so four ticks bring it to frame 5, its last.
constexpr int kFeedbackFrames = 5;

// A judged screen and nothing else: a rule the test sets, and a restart
// that does the judge's share only.
class Judged : public ScreenLogic {
 public:
  // Without a rule the judge is started all the same, which gives a button that is never armed.
  Judged(Screen& s, RearmPolicy policy, bool withRule) : ScreenLogic(s), judge(*this, policy) {
    // The rule reads `verdict` when it is called, so a test can change it between two presses. The
    // two counters tell a press that judged from one that was ignored.
    if (withRule) judge.rule = [this] { ++judgements; return verdict; };
    judge.resetRule = [this] { ++resets; };
  }
  void start() override {
    judge.start();
    need("fanhui").on(PointerKind::Click, bind(this, &Judged::restart));
    // A next slot made at start, as the games make theirs.
    next = makeSlot();
    next->setName("next");
    root().addChild(next);
  }
  void restart(const PointerEvent&) { judge.rearmOnRestart(); }

  JudgeCycle judge;
  SlotRef next;
  bool verdict = true;
  int judgements = 0;
  int resets = 0;
};

package::ScreenFile feedbackScreen(int frames) {
  package::ScreenFile sf = screenWith({}, {});
  sf.root.frames.assign(static_cast<size_t>(frames), package::Frame{});
  for (auto& f : sf.root.frames) f.pictures.push_back(square(760, 340, 400, 400));
  // The stop on the last frame keeps the clip from looping back to frame 1.
  sf.root.frames.back().action.kind = package::ActionKind::Stop;
  return sf;
}

class JudgeCycleTest : public ::testing::Test {
 protected:
  void open(RearmPolicy policy, bool withRule = true) {
    app.write("judged", screenWith({shape("button", 100, 100)},
                                   {placed("jiangli", "button", 1500, 950), placed("fanhui", "button", 300, 950)}));
    // The next screen draws where the feedback will, and nowhere near the buttons.
    app.write("nextscreen", screenWith({shape("panel", 600, 600)}, {placed("panel", "panel", 960, 540)}));
    for (auto path : kSuccessPaths) app.write(std::string(path), feedbackScreen(kFeedbackFrames));
    for (auto path : kFailurePaths) app.write(std::string(path), feedbackScreen(kFeedbackFrames));
    // Only the judged screen gets logic; the feedbacks and the next screen run as plain clips.
    rt = app.runtime([policy, withRule](Screen& s) -> std::unique_ptr<ScreenLogic> {
      if (s.path() == "judged") return std::make_unique<Judged>(s, policy, withRule);
      return nullptr;
    });
    // `u` is read again at each draw, so setting it after open still decides the next feedback.
    rt->setRandom([this] { return u; });
    rt->rootSlot().load("judged");
    rt->advance(0);
    ASSERT_NE(rt->rootSlot().shown(), nullptr);
    // Taken with the judged screen already shown, so later differences come from what the test
    // does.
    baseline = rt->counters();
  }
  // Valid only while the judged screen is shown: the cast is unchecked, and after an unload there
  // is no shown screen to ask.
  Judged& logic() { return *static_cast<Judged*>(rt->rootSlot().shown()->logic()); }
  JudgeCycle& judge() { return logic().judge; }
  void click(const char* name) {
    Point p = rt->rootSlot().content()->find(name)->position();
    rt->press(p);
    rt->release(p);
    // No frame time passes here, so a feedback loaded by this click is still on its first frame
    // afterwards.
    rt->advance(0);
  }
  void press() { click("jiangli"); }
  void restart() { click("fanhui"); }
  // Lets frames pass until the feedback has gone (or a second has passed).
  void waitFeedbackEnd() {
    // The cap keeps a feedback that never ends from hanging the test; the assertion below then
    // reports it.
    for (int i = 0; i < 25 && judge().feedbackSlot(); ++i) rt->advance(rt->frameMs());
    ASSERT_EQ(judge().feedbackSlot(), nullptr);
  }
  std::string feedbackShown() {
    // Gives an empty string both when there is no feedback slot and while its load is still
    // pending.
    LoaderSlot* slot = judge().feedbackSlot().get();
    return slot && slot->shown() ? slot->shown()->path() : "";
  }
  // Counts by the name `ld`, which leaves out the next slot because the logic named that one
  // `next`.
  size_t slotsOnScreen() {
    size_t n = 0;
    for (const auto& c : rt->rootSlot().content()->children())
      if (dynamic_cast<LoaderSlot*>(c.get()) && c->name() == "ld") ++n;
    return n;
  }

  // Members are destroyed in reverse order, so the runtime goes before the TempApp that made it.
  TempApp app;
  std::unique_ptr<Runtime> rt;
  Counters baseline;
  double u = 0;
};

struct PickCase {
  const char* name;
  double u;
  const char* success;
  const char* failure;
};

// The success draw changes clip at 1/6, 1/2 and 5/6, so dui1 and dui4 get a sixth each and dui2
// and dui3 a third each. The failure draw changes only at 1/2. The nextafter values lie one step
// below a cut and must still give the earlier clip.
const PickCase kPicks[] = {
    {"zero", 0.0, "Fenlo/dui1", "Fenlo/cuo1"},
    {"just_below_a_sixth", std::nextafter(1.0 / 6, 0.0), "Fenlo/dui1", "Fenlo/cuo1"},
    {"a_sixth", 1.0 / 6, "Fenlo/dui2", "Fenlo/cuo1"},
    {"just_below_a_half", std::nextafter(0.5, 0.0), "Fenlo/dui2", "Fenlo/cuo1"},
    {"a_half", 0.5, "Fenlo/dui3", "Fenlo/cuo2"},
    {"five_sixths", 5.0 / 6, "Fenlo/dui4", "Fenlo/cuo2"},
    {"just_below_one", std::nextafter(1.0, 0.0), "Fenlo/dui4", "Fenlo/cuo2"},
};

class FeedbackPickTest : public JudgeCycleTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(FeedbackPickTest, EachVerdictLoadsTheAnimationOfItsDraw) {
  const PickCase& c = GetParam();
  EXPECT_EQ(feedbackPick(true, c.u), c.success);
  EXPECT_EQ(feedbackPick(false, c.u), c.failure);

  // The same draw now goes through the button as well. This policy arms it again at the feedback's
  // end, so the second press judges without a restart.
  open(RearmPolicy::AfterFeedback);
  u = c.u;
  press();
  EXPECT_EQ(feedbackShown(), c.success);
  waitFeedbackEnd();
  logic().verdict = false;
  press();
  EXPECT_EQ(feedbackShown(), c.failure);
  EXPECT_EQ(rt->log().lines(), (std::vector<std::string>{"dui", "cuo"}));
}

INSTANTIATE_TEST_SUITE_P(Draws, FeedbackPickTest, ::testing::ValuesIn(kPicks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JudgeCycleTest, AScreensTraceFollowsTheVerdictsLogLineOnEitherVerdict) {
  open(RearmPolicy::AfterFeedback);
  judge().afterVerdict = [this](bool right) {
    rt->log().write(right ? "traced right" : "traced wrong");
    EXPECT_EQ(judge().feedbackSlot(), nullptr) << "before the feedback slot is made";
  };
  press();
  // Without this wait the second press would find the button disarmed and log nothing.
  waitFeedbackEnd();
  logic().verdict = false;
  press();
  EXPECT_EQ(rt->log().lines(), (std::vector<std::string>{"dui", "traced right", "cuo", "traced wrong"}));
}

TEST_F(JudgeCycleTest, TwoQuickPressesRunOneJudgement) {
  open(RearmPolicy::AfterFeedbackAndRestart);
  press();
  // The first feedback is still showing, so this press finds the button disarmed although the
  // policy offers two ways to arm it.
  press();
  EXPECT_EQ(logic().judgements, 1);
  EXPECT_EQ(rt->log().lines(), std::vector<std::string>{"dui"});
  EXPECT_EQ(slotsOnScreen(), 1u);
}

TEST_F(JudgeCycleTest, FeedbackStaysUntilItsLastFrameThenGoesWithNothingLeft) {
  open(RearmPolicy::RestartOnly);
  press();
  ASSERT_EQ(judge().state(), JudgeState::Showing);
  // The one extra tick is the watcher that follows the feedback; it has to be gone again at the
  // end.
  EXPECT_EQ(rt->counters().ticks, baseline.ticks + 1);
  auto clip = judge().watchedFeedback();
  ASSERT_TRUE(clip);
  // The feedback plays from its first frame; it is there at every tick before its last.
  EXPECT_EQ(clip->currentFrame(), 1);
  for (int f = 2; f < kFeedbackFrames; ++f) {
    rt->advance(rt->frameMs());
    EXPECT_EQ(clip->currentFrame(), f);
    EXPECT_EQ(slotsOnScreen(), 1u);
  }
  // This is the fourth tick. It reaches frame 5, and the feedback is removed within the same
  // advance.
  rt->advance(rt->frameMs());
  EXPECT_EQ(slotsOnScreen(), 0u);
  EXPECT_EQ(judge().state(), JudgeState::Spent);
  EXPECT_EQ(rt->counters(), baseline) << describe(rt->counters());
}

// Judge, let the feedback go, press again, restart at once, press again.
struct PolicyCase {
  const char* name;
  RearmPolicy policy;
  int afterSecondPress;
  int afterRestartAndPress;
  // Resets counted before any restart, so a 1 can only come from the feedback's end.
  int resetsAtFeedbackEnd;
};

// AfterFeedbackAndRestart reaches 3: the first press judges, the feedback's end arms the second,
// and the restart arms the third while the second feedback still shows. RestartOnly ignores the
// second press, so only the press after the restart brings it to 2.
const PolicyCase kPolicies[] = {
    // The feedback's end arms it; restart during the second feedback does not.
    {"AfterFeedback", RearmPolicy::AfterFeedback, 2, 2, 1},
    {"AfterFeedbackAndRestart", RearmPolicy::AfterFeedbackAndRestart, 2, 3, 1},
    // One judgement per restart.
    {"RestartOnly", RearmPolicy::RestartOnly, 1, 2, 0},
};

class RearmPolicyTest : public JudgeCycleTest, public ::testing::WithParamInterface<PolicyCase> {};

TEST_P(RearmPolicyTest, JudgeFeedbackEndPressRestartPress) {
  const PolicyCase& c = GetParam();
  open(c.policy);
  press();
  EXPECT_EQ(logic().judgements, 1);
  waitFeedbackEnd();
  EXPECT_EQ(logic().resets, c.resetsAtFeedbackEnd);
  press();
  EXPECT_EQ(logic().judgements, c.afterSecondPress);
  restart();
  press();
  EXPECT_EQ(logic().judgements, c.afterRestartAndPress);
  EXPECT_LE(slotsOnScreen(), 1u);
  const auto& lines = rt->log().lines();
  // Ties the log to the judgements: an ignored press must not write a verdict line either.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "dui"), c.afterRestartAndPress);
}

TEST_P(RearmPolicyTest, RestartWhileDisarmedAndNoPressLeavesTheButtonAsThePolicySays) {
  const PolicyCase& c = GetParam();
  open(c.policy);
  press();
  restart();
  waitFeedbackEnd();
  // Every policy has the button armed once the feedback has gone after a restart.
  EXPECT_EQ(judge().state(), JudgeState::Ready);
  // The first of these presses makes the second judgement, and the other is ignored, so the total
  // is 2 under each policy.
  press();
  press();
  EXPECT_EQ(logic().judgements, 2);
}

INSTANTIATE_TEST_SUITE_P(Policies, RearmPolicyTest, ::testing::ValuesIn(kPolicies),
                         [](const auto& info) { return std::string(info.param.name); });

struct RestartDuringCase {
  const char* name;
  RearmPolicy policy;
  bool stillLoading;   // the earlier feedback has not finished loading at the second press
};

const RestartDuringCase kRestartDuring[] = {
    {"RestartOnlyShowing", RearmPolicy::RestartOnly, false},
    {"RestartOnlyLoading", RearmPolicy::RestartOnly, true},
    {"AfterFeedbackAndRestartShowing", RearmPolicy::AfterFeedbackAndRestart, false},
    {"AfterFeedbackAndRestartLoading", RearmPolicy::AfterFeedbackAndRestart, true},
};

class RestartDuringFeedbackTest : public JudgeCycleTest, public ::testing::WithParamInterface<RestartDuringCase> {};

TEST_P(RestartDuringFeedbackTest, APressReplacesTheEarlierFeedbackAtOnce) {
  const RestartDuringCase& c = GetParam();
  open(c.policy);
  // While loads are held, the first feedback stays in its loading phase, so the restart and second
  // press meet a slot that has shown nothing yet.
  rt->holdLoads(c.stillLoading);
  press();
  // A weak pointer, so the test does not keep the slot alive itself; it expires only when its last
  // owner has let go.
  std::weak_ptr<LoaderSlot> first = judge().feedbackSlot();
  rt->advance(rt->frameMs());
  restart();
  logic().verdict = false;
  // With a false verdict, 0.9 lies above the cut at 1/2 and draws cuo2, which can't be mistaken
  // for the first press's dui1.
  u = 0.9;
  press();
  // The earlier one is off the screen and gone; only the new one is followed.
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(slotsOnScreen(), 1u);
  rt->holdLoads(false);
  rt->advance(0);
  EXPECT_EQ(feedbackShown(), "Fenlo/cuo2");
  // Still one tick above the baseline: a watcher left over from the replaced feedback would make
  // it two.
  EXPECT_EQ(rt->counters().ticks, baseline.ticks + 1);
  waitFeedbackEnd();
  EXPECT_EQ(slotsOnScreen(), 0u);
  EXPECT_EQ(rt->counters(), baseline) << describe(rt->counters());
  EXPECT_EQ(rt->log().lines(), (std::vector<std::string>{"dui", "cuo"}));
}

INSTANTIATE_TEST_SUITE_P(Phases, RestartDuringFeedbackTest, ::testing::ValuesIn(kRestartDuring),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JudgeCycleTest, AfterFeedbackRestartDuringAFeedbackChangesNothing) {
  open(RearmPolicy::AfterFeedback);
  press();
  // Unlike the two policies that listen to restart, this one leaves the button disarmed, so the
  // next press is ignored.
  restart();
  press();
  EXPECT_EQ(logic().judgements, 1);
  EXPECT_EQ(judge().state(), JudgeState::Showing);
}

TEST_F(JudgeCycleTest, FeedbackLiesAboveANextScreenLoadedBeforeTheJudgement) {
  open(RearmPolicy::RestartOnly);
  logic().next->load("nextscreen");
  rt->advance(0);
  ASSERT_NE(logic().next->shown(), nullptr);
  press();
  Clip& root = *rt->rootSlot().content();
  // The last child is drawn on top. The next slot was filled first, so the feedback has to be
  // added above it, not merely above an empty slot.
  EXPECT_EQ(root.childIndex(*judge().feedbackSlot()), static_cast<int>(root.numChildren()) - 1);
  EXPECT_GT(root.childIndex(*judge().feedbackSlot()), root.childIndex(*logic().next));
  // Where both draw, the pointer reaches the feedback.
  DisplayObject* hit = rt->hitTarget({960, 540});
  EXPECT_TRUE(judge().feedbackSlot()->isAncestorOf(*hit));
}

TEST_F(JudgeCycleTest, AJudgeButtonThatIsNeverArmedDoesNothing) {
  open(RearmPolicy::RestartOnly, false);
  press();
  restart();
  press();
  EXPECT_TRUE(rt->log().lines().empty());
  EXPECT_EQ(slotsOnScreen(), 0u);
  EXPECT_EQ(rt->counters(), baseline);
}

TEST_F(JudgeCycleTest, AFeedbackThatCannotBeLoadedWaitsForRestart) {
  open(RearmPolicy::RestartOnly);
  // `u` is 0 here, so a right verdict draws dui1, the file being removed. The later 0.5 draws
  // dui3, which still exists.
  std::filesystem::remove(app.dir() / "Fenlo/dui1.json");
  press();
  rt->advance(200);
  EXPECT_EQ(judge().state(), JudgeState::Loading);
  // No watcher is counted, since there is no shown clip to follow.
  EXPECT_EQ(rt->counters().ticks, baseline.ticks);
  press();
  EXPECT_EQ(logic().judgements, 1);
  // No feedback will ever end here, so the restart is the only way to arm the button again.
  restart();
  u = 0.5;
  press();
  EXPECT_EQ(logic().judgements, 2);
  EXPECT_EQ(slotsOnScreen(), 1u);
  EXPECT_EQ(feedbackShown(), "Fenlo/dui3");
}

TEST_F(JudgeCycleTest, UnloadingTheJudgingScreenEndsItsFeedbackAndWatcher) {
  open(RearmPolicy::RestartOnly);
  rt->rootSlot().unload();
  rt->advance(0);
  // Measured with nothing loaded, because the unload at the end must take away the judged screen
  // along with its feedback.
  const Counters empty = rt->counters();
  rt->rootSlot().load("judged");
  rt->advance(0);
  press();
  rt->rootSlot().unload();
  // A whole frame passes, so a watcher that outlived the screen would get its tick.
  rt->advance(rt->frameMs());
  EXPECT_EQ(rt->counters(), empty) << describe(rt->counters());
}

}  // namespace

}  // namespace pelmora::test
