/*
 * Runs clips through their timelines and checks the frame, the label, the children and the actions
 * met on the way. The first tests step a loose clip by hand with advance and the goto calls; the
 * later ones write a screen to a temporary app, boot it and let the runtime move it on, one frame
 * for each frameMs. Frame numbers count from 1 but the frames vector from 0, so frames[2] is frame
 * 3.
 */
#include "scene/clip.h"

#include <gtest/gtest.h>

#include "scene/errors.h"
#include "support/temp_app.h"

namespace pelmora::test {
namespace {

using package::ActionKind;

package::FrameAction act(ActionKind kind, int frame = 0, std::string label = "", std::string call = "") {
  package::FrameAction a;
  // Which field counts depends on the kind: here a jump is given a frame, a Call is given a name
  // in call, and a Stop needs neither.
  a.kind = kind;
  a.frame = frame;
  a.label = std::move(label);
  a.call = std::move(call);
  return a;
}

// Six frames labelled "a" on 1, "b" on 3 and "c" on 5.
package::Symbol labelled() {
  package::Symbol s = shape("anim", 100, 100, 6);
  s.frames[0].label = "a";
  s.frames[2].label = "b";
  s.frames[4].label = "c";
  return s;
}

package::Placement onFrames(const std::string& name, const std::string& symbol, int from, int to) {
  package::Placement p = placed(name, symbol, 0, 0);
  p.from = from;
  p.to = to;
  return p;
}

TEST(ClipTest, TheLabelIsThatOfTheNearestLabelledFrameAtOrBefore) {
  auto c = looseClip(screenWith({labelled()}, {}), "anim");
  const char* expected[] = {"a", "a", "b", "b", "c", "c"};
  for (int f = 1; f <= 6; ++f) {
    c->gotoAndStop(f);
    EXPECT_EQ(c->currentLabel(), expected[f - 1]) << f;
  }
  package::Symbol late = shape("late", 10, 10, 3);
  // The only label is on frame 2. Frame 1 has none at or before it, while frame 3 takes over the
  // label from the frame before.
  late.frames[1].label = "dui";
  auto l = looseClip(screenWith({late}, {}), "late");
  EXPECT_EQ(l->currentLabel(), "");
  l->gotoAndStop(3);
  EXPECT_EQ(l->currentLabel(), "dui");
}

TEST(ClipTest, GoesToFramesAndLabelsAndStopsOrPlays) {
  auto c = looseClip(screenWith({labelled()}, {}), "anim");
  EXPECT_EQ(c->currentFrame(), 1);
  EXPECT_EQ(c->totalFrames(), 6);
  EXPECT_TRUE(c->isPlaying());   // several frames and none says stop
  c->gotoAndStop(4);
  EXPECT_EQ(c->currentFrame(), 4);
  EXPECT_FALSE(c->isPlaying());
  // gotoAndStop has stopped a clip that was playing, so this step must leave it on 4.
  c->advance();
  EXPECT_EQ(c->currentFrame(), 4);
  // "b" stands on frame 3, and the jump also sets the stopped clip playing again, as the next step
  // shows.
  c->gotoAndPlay("b");
  EXPECT_EQ(c->currentFrame(), 3);
  c->advance();
  EXPECT_EQ(c->currentFrame(), 4);
  c->stop();
  c->advance();
  EXPECT_EQ(c->currentFrame(), 4);
  c->play();
  // Three steps from frame 4 go through 5 and 6 and then to 1.
  c->advance();
  c->advance();
  c->advance();   // from the last frame back to the first
  EXPECT_EQ(c->currentFrame(), 1);
  c->gotoAndStop("c");
  EXPECT_EQ(c->currentFrame(), 5);
}

TEST(ClipTest, FramesOutOfRangeAreClampedAndUnknownLabelsAreMissingAssets) {
  auto c = looseClip(screenWith({labelled()}, {}), "anim");
  // Frames count from 1, so 0 is below the range and becomes 1, just as 99 becomes the last frame,
  // 6.
  c->gotoAndStop(0);
  EXPECT_EQ(c->currentFrame(), 1);
  c->gotoAndStop(99);
  EXPECT_EQ(c->currentFrame(), 6);
  try {
    c->gotoAndStop("nope");
    ADD_FAILURE() << "no exception";
  } catch (const MissingAsset& e) {
    // The message names the screen, the label looked for and the symbol that lacks it.
    EXPECT_EQ(std::string(e.what()), "loose: missing frame label 'nope' of anim");
  }
  // The failed jump has moved nothing: the clip is still on 6, where the clamped jump to 99 left
  // it.
  EXPECT_EQ(c->currentFrame(), 6);
}

TEST(ClipTest, ASingleFrameClipStaysPut) {
  auto c = looseClip(screenWith({shape("one")}, {}), "one");
  c->advance();
  EXPECT_EQ(c->currentFrame(), 1);
}

TEST(ClipTest, FrameActionsRunWhenTheTimelineEntersTheirFrame) {
  package::Symbol s = shape("anim", 10, 10, 5);
  s.frames[2].action = act(ActionKind::Stop);
  s.frames[4].action = act(ActionKind::GotoAndPlay, 2);
  auto c = looseClip(screenWith({s}, {}), "anim");
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    c->advance();
    seen.push_back(c->currentFrame());
  }
  // The first two steps enter 2 and 3. The stop on 3 then holds the clip through the other two.
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 3, 3}));   // frame 3 says stop
  // The earlier stop does not stick to the clip: gotoAndPlay sets it going again from 4.
  c->gotoAndPlay(4);
  c->advance();   // enters 5, which jumps to 2 and plays on
  EXPECT_EQ(c->currentFrame(), 2);
  EXPECT_TRUE(c->isPlaying());
  c->gotoAndStop(3);   // a jump onto a stop frame
  c->gotoAndPlay(3);   // the frame already shown: its step runs again and holds it
  EXPECT_FALSE(c->isPlaying());
  EXPECT_EQ(c->currentFrame(), 3);
}

TEST(ClipTest, AFirstFrameThatSaysStopHoldsTheClip) {
  package::Symbol s = shape("held", 10, 10, 3);
  s.frames[0].action = act(ActionKind::Stop);
  auto c = looseClip(screenWith({s}, {}), "held");
  // No advance has been called, so the action of frame 1 must already have run while the clip was
  // being made.
  EXPECT_FALSE(c->isPlaying());
}

TEST(ClipTest, JumpsThatLoopForeverEnd) {
  package::Symbol s = shape("loop", 10, 10, 2);
  s.frames[0].action = act(ActionKind::GotoAndPlay, 2);
  s.frames[1].action = act(ActionKind::GotoAndPlay, 1);
  auto c = looseClip(screenWith({s}, {}), "loop");
  // Frames 1 and 2 send the clip to each other, so one step could jump without end. The test is
  // that this call returns.
  c->advance();
  // Which of the two frames the chain ends on is left open; the clip just has to be on a real one.
  EXPECT_GE(c->currentFrame(), 1);
}

TEST(ClipTest, ChildrenAppearAndDisappearWithTheirFrames) {
  auto sf = screenWith({shape("piece")}, {});
  sf.root.frames.resize(5);
  sf.root.placements = {onFrames("p", "piece", 2, 4)};
  auto root = looseClip(sf);
  root->stop();
  EXPECT_EQ(root->find("p"), nullptr);
  root->gotoAndStop(2);
  DisplayObject* first = root->find("p");
  ASSERT_NE(first, nullptr);
  first->setX(77);   // code moves it; the timeline keeps what code gave an unkeyed child
  root->gotoAndStop(4);
  EXPECT_EQ(root->find("p"), first);
  root->gotoAndStop(4);   // the frame already shown recreates nothing
  EXPECT_EQ(root->find("p"), first);
  EXPECT_EQ(first->x(), 77);
  root->gotoAndStop(5);
  EXPECT_EQ(root->find("p"), nullptr);
  // Frame 5 dropped the first instance, so frame 3 has to build another from the placement, and
  // the 77 set by code is gone with the old one.
  root->gotoAndStop(3);
  ASSERT_NE(root->find("p"), nullptr);
  EXPECT_EQ(root->find("p")->x(), 0);   // a fresh instance
}

TEST(ClipTest, ChildrenKeepThePlacementOrderWhenTheyAppear) {
  auto sf = screenWith({shape("piece")}, {});
  sf.root.frames.resize(2);
  // A `to` of 0 sets no last frame, so both children stand on frame 2. "high" is there first, from
  // frame 1, yet "low" has to go in below it because it comes first in the placements.
  sf.root.placements = {onFrames("low", "piece", 2, 0), onFrames("high", "piece", 1, 0)};
  auto root = looseClip(sf);
  root->gotoAndStop(2);
  ASSERT_EQ(root->numChildren(), 2u);
  EXPECT_EQ(root->childAt(0)->name(), "low");
  EXPECT_EQ(root->childAt(1)->name(), "high");
}

TEST(ClipTest, AChildRemovedByCodeStaysRemovedWhileItsFramesLast) {
  auto sf = screenWith({shape("piece")}, {});
  sf.root.frames.resize(4);
  sf.root.placements = {onFrames("p", "piece", 1, 3)};
  auto root = looseClip(sf);
  root->stop();
  root->removeChild(*root->find("p"));
  // Frames 2 and 3 are still within the placement's range of 1 to 3. A timeline that merely looked
  // for missing children would put "p" back here.
  root->gotoAndStop(2);
  root->gotoAndStop(3);
  EXPECT_EQ(root->find("p"), nullptr);
  // Frame 4 is outside the range, and passing through it ends the effect of the removal.
  root->gotoAndStop(4);
  root->gotoAndStop(1);   // the timeline places it afresh when it enters its frames again
  EXPECT_NE(root->find("p"), nullptr);
}

TEST(ClipTest, KeyedChildrenFollowTheirTimeline) {
  auto sf = screenWith({shape("piece")}, {});
  sf.root.frames.resize(5);
  package::Placement p = placed("p", "piece", 0, 0);
  package::Key k1, k5;
  // The other key keeps its defaults and gives the starting pose on frame 1.
  k5.frame = 5;
  k5.x = 100;
  k5.y = -40;
  k5.scaleX = k5.scaleY = 3;
  k5.rotation = 80;
  k5.alpha = 0;
  p.keys = {k1, k5};
  sf.root.placements = {p};
  auto root = looseClip(sf);
  // Frame 2 is a quarter of the way from frame 1 to frame 5, and each value moves by a quarter: x
  // 0 to 100 gives 25, scale 1 to 3 gives 1.5, rotation 0 to 80 gives 20, alpha 1 to 0 gives 0.75.
  root->gotoAndStop(2);
  DisplayObject* c = root->find("p");
  ASSERT_NE(c, nullptr);
  EXPECT_DOUBLE_EQ(c->x(), 25);
  EXPECT_DOUBLE_EQ(c->y(), -10);
  EXPECT_DOUBLE_EQ(c->scaleX(), 1.5);
  EXPECT_DOUBLE_EQ(c->rotation(), 20);
  EXPECT_DOUBLE_EQ(c->alpha(), 0.75);
  root->gotoAndStop(5);
  EXPECT_DOUBLE_EQ(c->x(), 100);
  EXPECT_DOUBLE_EQ(c->alpha(), 0);
}

TEST(ClipTest, PlacementsCarryNameVisibilityAndPose) {
  auto sf = screenWith({shape("piece")}, {});
  package::Placement p = placed("p", "piece", 12, 34);
  p.scaleX = 2;
  p.rotation = 30;
  p.alpha = 0.99;
  // A hidden placement is still built and can still be found by name.
  p.visible = false;
  sf.root.placements = {p};
  auto root = looseClip(sf);
  auto* c = root->findAs<Clip>("p");
  ASSERT_NE(c, nullptr);
  // The class name is the symbol's, while the lookup above went by the placement's name.
  EXPECT_EQ(c->className(), "piece");
  EXPECT_EQ(c->position(), (Point{12, 34}));
  EXPECT_EQ(c->scaleX(), 2);
  EXPECT_EQ(c->rotation(), 30);
  EXPECT_EQ(c->alpha(), 0.99);
  EXPECT_FALSE(c->visible());
}

// Timelines driven by the runtime's frames.
class ClipTimelineTest : public RuntimeTest {};

TEST_F(ClipTimelineTest, NestedClipsPlayOnTheirOwnTimelinesWhileTheirContainerStandsStill) {
  package::Symbol spin = shape("spin", 10, 10, 4);
  package::Symbol holder = shape("holder", 10, 10, 3);
  // This stop holds the holder alone. The clip inside it has no such action and must go on
  // playing.
  holder.frames[0].action = act(ActionKind::Stop);
  holder.placements = {placed("inner", "spin", 0, 0)};
  app.write("s", screenWith({spin, holder}, {placed("h", "holder", 0, 0)}));
  boot("s");
  auto& h = logic("s").need("h");
  auto& inner = logic("s").need(h, "inner");
  // Three frames of time take the inner clip from 1 to 4, its last; the single frame further down
  // brings it back to 1.
  rt->advance(3 * rt->frameMs());
  EXPECT_EQ(h.currentFrame(), 1);
  EXPECT_EQ(inner.currentFrame(), 4);
  rt->advance(rt->frameMs());
  EXPECT_EQ(inner.currentFrame(), 1);
}

TEST_F(ClipTimelineTest, ANamedStepRunsWhenItsFrameIsEnteredAndTheScreensOwnStepComesFirst) {
  package::Symbol anim = shape("anim", 10, 10, 3);
  // Both the screen and the runtime know "mine", which shows who is asked first. "shared" is known
  // to the runtime alone and shows that it is asked when the screen has no such step.
  anim.frames[1].action = act(ActionKind::Call, 0, "", "mine");
  anim.frames[2].action = act(ActionKind::Call, 0, "", "shared");
  app.write("s", screenWith({anim}, {placed("c", "anim", 0, 0)}));
  std::vector<std::string> seen;
  app.onStart("s", [&](TestLogic& l) {
    // The screen adds its step when it starts, which is in time because the clip enters frame 2
    // only later.
    l.steps["mine"] = [&](Clip& c) { seen.push_back("screen mine " + std::to_string(c.currentFrame())); };
  });
  rt = app.scriptedRuntime();
  rt->registerFrameStep("mine", [&](Clip&) { seen.push_back("registered mine"); });
  rt->registerFrameStep("shared", [&](Clip& c) {
    seen.push_back("registered shared");
    c.stop();
  });
  rt->boot("s");
  // Five frames would bring a clip of three round again and repeat the steps. The two entries
  // below rest on "shared" stopping it on frame 3.
  rt->advance(5 * rt->frameMs());
  EXPECT_EQ(seen, (std::vector<std::string>{"screen mine 2", "registered shared"}));
  EXPECT_EQ(logic("s").need("c").currentFrame(), 3);
}

TEST_F(ClipTimelineTest, AnUnknownStepIsLoggedAndTheTimelineGoesOn) {
  package::Symbol anim = shape("anim", 10, 10, 3);
  anim.frames[1].action = act(ActionKind::Call, 0, "", "nothere");
  app.write("s", screenWith({anim}, {placed("c", "anim", 0, 0)}));
  boot("s");
  // Two frames take the clip from 1 through 2, where the step is missing, to 3.
  rt->advance(2 * rt->frameMs());
  EXPECT_EQ(logged("s: no frame step 'nothere' for anim"), 1u);
  EXPECT_EQ(logic("s").need("c").currentFrame(), 3);
}

TEST_F(ClipTimelineTest, AStepThatMissesAnAssetEndsThereWithALogLineEvenWhileTheScreenIsBeingMade) {
  // The step is on frame 1, so it runs while the screen's clips are built.
  package::Symbol anim = shape("anim", 10, 10, 2);
  anim.frames[0].action = act(ActionKind::Call, 0, "", "jump");
  app.write("s", screenWith({anim}, {placed("c", "anim", 0, 0)}));
  rt = app.scriptedRuntime();
  // Counts how often the step gets past the failing jump. It has to stay 0, because the exception
  // leaves the step at that point.
  int after = 0;
  rt->registerFrameStep("jump", [&](Clip& c) {
    c.gotoAndStop("absent");
    ++after;
  });
  rt->boot("s");
  EXPECT_NE(screen("s"), nullptr);
  EXPECT_EQ(logged("s: missing frame label 'absent' of anim"), 1u);
  rt->advance(2 * rt->frameMs());
  EXPECT_EQ(after, 0);
  EXPECT_EQ(logged("missing frame label 'absent'"), 2u);   // once more when frame 1 comes round again
}

// A picture whose frame 2 holds an animation that, on its last frame,
// sends the picture back to frame 1: the step takes away the very clip that runs it.
class SelfEndingTest : public ClipTimelineTest {
 protected:
  // The inner animation is placed on frame 2 of the picture and nowhere else, so sending the
  // picture to frame 1 is what removes it. The animation calls "rest" on its own last frame, 4.
  void SetUp() override {
    package::Symbol anim = shape("anim", 10, 10, 4);
    anim.frames[3].action = act(ActionKind::Call, 0, "", "rest");
    package::Symbol pic = shape("pic", 50, 50, 2);
    pic.frames[0].action = act(ActionKind::Stop);
    pic.placements = {onFrames("inner", "anim", 2, 2)};
    app.write("s", screenWith({anim, pic}, {placed("c1", "pic", 100, 100)}));
    rt = app.scriptedRuntime();
    rt->registerFrameStep("rest", [](Clip& c) {
      // The parent need not be a clip, hence the cast. The jump may drop the last lasting hold on
      // c, so nothing after it touches c.
      if (auto* holder = dynamic_cast<Clip*>(c.parent())) holder->gotoAndStop(1);
    });
    rt->boot("s");
  }
};

TEST_F(SelfEndingTest, TheAnimationPlaysWhileItsPictureStandsStillAndThenSendsItToRest) {
  Clip& c1 = logic("s").need("c1");
  c1.gotoAndStop(2);
  ASSERT_NE(c1.find("inner"), nullptr);
  // This takes the inner clip from 1 to 3, one short of the frame that calls "rest"; the later
  // single frame enters it.
  rt->advance(2 * rt->frameMs());
  EXPECT_EQ(c1.currentFrame(), 2);
  c1.gotoAndStop(2);   // again, while it plays: it plays on where it is
  EXPECT_EQ(c1.findAs<Clip>("inner")->currentFrame(), 3);
  rt->advance(rt->frameMs());
  EXPECT_EQ(c1.currentFrame(), 1);
  EXPECT_EQ(c1.find("inner"), nullptr);
}

// The same ending is reached by a direct jump instead of by time, so the clip's own gotoAndStop is
// still running when the picture lets it go.
TEST_F(SelfEndingTest, AStepThatTakesAwayItsOwnClipWhenCodeMovesItIsSafe) {
  Clip& c1 = logic("s").need("c1");
  c1.gotoAndStop(2);
  // Only the picture holds the animation; the step drops it while it runs.
  c1.findAs<Clip>("inner")->gotoAndStop(4);
  EXPECT_EQ(c1.currentFrame(), 1);
  EXPECT_EQ(c1.find("inner"), nullptr);
}

TEST_F(ClipTimelineTest, AClipThatTakesItselfOffItsScreenStaysOffWhileTheScreenPlaysOn) {
  package::Symbol wrong = shape("wrong", 10, 10, 3);
  wrong.frames[2].action = act(ActionKind::Call, 0, "", "off");
  package::ScreenFile sf = screenWith({wrong}, {placed("w", "wrong", 0, 0)});
  sf.root.frames.resize(8);
  sf.root.frames[7].action = act(ActionKind::Stop);
  app.write("cuo1", sf);
  rt = app.scriptedRuntime();
  rt->registerFrameStep("off", [](Clip& c) {
    c.stop();
    // The removal comes last, after the stop, since the parent's hold on the clip ends here.
    if (c.parent()) c.parent()->removeChild(c);
  });
  rt->boot("cuo1");
  Clip& root = screen("cuo1")->root();
  rt->advance(2 * rt->frameMs());
  EXPECT_EQ(root.find("w"), nullptr);
  // The root goes on through later frames of the placement, each a chance to put "w" back, until
  // its own stop on frame 8.
  rt->advance(10 * rt->frameMs());
  EXPECT_EQ(root.currentFrame(), 8);
  EXPECT_EQ(root.find("w"), nullptr);
}

}  // namespace
}  // namespace pelmora::test
