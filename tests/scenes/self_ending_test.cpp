// Clips that end their own animation: the two pictures of the run-24 page
// that go back to rest by themselves, and the cross of a failure animation
// that takes itself away.
#include "scenes/scene_fixture.h"
#include "scenes/scene_screens.h"
#include "support/temp_app.h"

namespace pelmora::test {

namespace {

// --- on the run-24 page --------------------------------------------------------------

class ReturningPictures : public SceneFixture {
 protected:
  // Clicks item n and waits until its item sound has ended, which sends c<n>
  // to frame 2; the frame its inner clip has reached by then.
  int clickAndWaitForPicture(int n) {
    press("a" + std::to_string(n));
    const std::string c = "c" + std::to_string(n);
    for (int ms = 0; ms < 2000 && pic(c).currentFrame() == 1; ++ms) advance(1);
    EXPECT_EQ(pic(c).currentFrame(), 2);
    auto* inner = dynamic_cast<Clip*>(pic(c).childAt(0));
    EXPECT_NE(inner, nullptr);
    return inner ? inner->currentFrame() : 0;
  }
  // Frame ticks until the picture is back on frame 1.
  int ticksUntilBack(const std::string& c, const std::function<void(int)>& onTick = nullptr) {
    const uint64_t from = rt->frameCount();
    while (pic(c).currentFrame() != 1 && rt->frameCount() - from < 500) {
      advance(40);
      if (onTick) onTick(static_cast<int>(rt->frameCount() - from));
    }
    return static_cast<int>(rt->frameCount() - from);
  }
};

TEST_F(ReturningPictures, EachGoesBackToRestAtItsStepFrame) {
  ASSERT_NE(open(24, 2), nullptr);
  const int inner = clickAndWaitForPicture(1);
  EXPECT_FALSE(pic("c1").isPlaying());
  // Its inner clip plays on although c1 stands still, and sends it back on reaching frame 80.
  EXPECT_EQ(ticksUntilBack("c1"), 80 - inner);
  EXPECT_FALSE(pic("c1").isPlaying());
  EXPECT_EQ(pic("c1").numChildren(), 0u) << "the inner clip left with frame 2";

  const int inner2 = clickAndWaitForPicture(2);
  EXPECT_EQ(ticksUntilBack("c2"), 60 - inner2);
  EXPECT_TRUE(log().empty()) << log().front();
  backLeavesNothing();
}

TEST_F(ReturningPictures, RestartLeavesThemAloneAndTheyStillReturn) {
  ASSERT_NE(open(24, 2), nullptr);
  const int inner = clickAndWaitForPicture(1);
  const int ticks = ticksUntilBack("c1", [this](int tick) {
    if (tick == 30) {
      press("fanhui");
      EXPECT_EQ(pic("c1").currentFrame(), 2) << "restart does not touch c1";
      EXPECT_EQ(pic("b2").currentFrame(), 1);
    }
  });
  EXPECT_EQ(ticks, 80 - inner);
}

TEST_F(ReturningPictures, SentToFrame2AgainItsAnimationGoesOnWhereItIs) {
  ASSERT_NE(open(24, 2), nullptr);
  const int inner = clickAndWaitForPicture(1);
  // A second click on item 1 sends c1 to frame 2 again, 600 ms (15 ticks) later.
  const int ticks = ticksUntilBack("c1", [this](int tick) {
    if (tick == 20) press("a1");
  });
  EXPECT_EQ(ticks, 80 - inner);
}

// --- steps on a screen of their own ------------------------------------------------------------

package::Symbol framesOf(const std::string& name, int n, std::vector<package::Placement> placements = {}) {
  package::Symbol s = shape(name, 50, 50, n);
  s.placements = std::move(placements);
  return s;
}

class FrameSteps : public ::testing::Test {
 protected:
  void SetUp() override {
    rt = app.runtime();
    registerSceneFrameSteps(*rt);
  }
  // The top-level clip of the screen at `path`, loaded into the window's slot.
  Clip& load(const std::string& path) {
    rt->rootSlot().load(path);
    rt->advance(0);
    return *rt->rootSlot().content();
  }
  void ticks(int n) { rt->advance(int64_t{40} * n); }

  TempApp app;
  std::unique_ptr<Runtime> rt;
};

// A picture `c1` resting on frame 1 whose frame 2 holds a returning clip with its step on frame 5.
package::ScreenFile returningPicture() {
  package::Symbol inner = framesOf("Timeline_10", 5);
  inner.frames[4].action.kind = package::ActionKind::Call;
  inner.frames[4].action.call = "Timeline_10";
  package::Placement p = placed("", "Timeline_10", 0, 0);
  p.from = p.to = 2;
  package::Symbol picture = framesOf("pic", 2, {p});
  picture.frames[0].action.kind = package::ActionKind::Stop;
  picture.frames[1].action.kind = package::ActionKind::Stop;
  return screenWith({inner, picture}, {placed("c1", "pic", 100, 100)});
}

struct UnloadCase {
  const char* name;
  int ticksBeforeUnload;   // 0: not unloaded
  int expectedFrame;
  friend std::ostream& operator<<(std::ostream& o, const UnloadCase& c) { return o << c.name; }
};

class ReturnOrUnload : public FrameSteps, public ::testing::WithParamInterface<UnloadCase> {};

TEST_P(ReturnOrUnload, StepRunsOnlyWhileTheScreenIsThere) {
  app.write("page", returningPicture());
  Clip& root = load("page");
  ClipRef c1 = std::static_pointer_cast<Clip>(root.find("c1")->shared_from_this());
  c1->gotoAndStop(2);
  if (GetParam().ticksBeforeUnload > 0) {
    ticks(GetParam().ticksBeforeUnload);
    rt->rootSlot().unload();
  }
  ticks(10);
  EXPECT_EQ(c1->currentFrame(), GetParam().expectedFrame);
  EXPECT_TRUE(rt->log().lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ReturnOrUnload,
                         ::testing::Values(UnloadCase{"left on screen, back at rest", 0, 1},
                                           UnloadCase{"unloaded two frames before its step", 2, 2},
                                           UnloadCase{"unloaded one frame before its step", 3, 2}));

// A failure animation of `frames` frames with the cross placed as the generator places it.
package::ScreenFile failure(int frames) {
  package::Symbol wrong = framesOf("wrong", 82);
  wrong.frames[81].action.kind = package::ActionKind::Call;
  wrong.frames[81].action.call = "wrong";
  package::ScreenFile sf = screenWith({wrong}, {});
  for (int f = 2; f <= frames; ++f) sf.root.frames.push_back(package::Frame{});
  sf.root.frames.back().action.kind = package::ActionKind::Stop;
  package::Placement p = placed("wrong", "wrong", 960, 540);
  p.to = 82;
  sf.root.placements.push_back(p);
  return sf;
}

TEST_F(FrameSteps, WrongTakesItselfOffOnFrame82AndStaysOff) {
  app.write("Fenlo/cuo1", failure(120));
  Clip& root = load("Fenlo/cuo1");
  std::weak_ptr<DisplayObject> wrong = root.find("wrong")->shared_from_this();
  ticks(80);
  ASSERT_FALSE(wrong.expired());
  EXPECT_EQ(std::static_pointer_cast<Clip>(wrong.lock())->currentFrame(), 81);
  ticks(1);
  EXPECT_EQ(root.find("wrong"), nullptr);
  EXPECT_TRUE(root.isPlaying()) << "the animation itself plays on";
  ticks(30);
  EXPECT_EQ(root.currentFrame(), 112);
  EXPECT_EQ(root.find("wrong"), nullptr);
  EXPECT_TRUE(rt->log().lines().empty());
}

TEST_F(FrameSteps, WrongOfAShortFeedbackUnloadedAtItsLastFrameRunsNoStep) {
  app.write("Fenlo/cuo2", failure(60));
  Clip& root = load("Fenlo/cuo2");
  ClipRef wrong = std::static_pointer_cast<Clip>(root.find("wrong")->shared_from_this());
  ticks(59);
  ASSERT_EQ(root.currentFrame(), root.totalFrames());
  rt->rootSlot().unload();
  ticks(40);
  EXPECT_EQ(wrong->currentFrame(), 60);
}

TEST_F(FrameSteps, WrongPlacedDeeperStaysAndSaysSo) {
  package::Symbol wrong = framesOf("wrong", 3);
  wrong.frames[2].action.kind = package::ActionKind::Call;
  wrong.frames[2].action.call = "wrong";
  package::Symbol holder = framesOf("holder", 1, {placed("wrong", "wrong", 0, 0)});
  app.write("deep", screenWith({wrong, holder}, {placed("holder", "holder", 0, 0)}));
  Clip& root = load("deep");
  auto* h = dynamic_cast<Clip*>(root.find("holder"));
  ASSERT_NE(h, nullptr);
  ticks(2);
  EXPECT_NE(h->find("wrong"), nullptr);
  EXPECT_EQ(rt->log().lines().size(), 1u);
}

}  // namespace

}  // namespace pelmora::test

namespace pelmora::test {

namespace {

// --- in the application's failure animations ---------------------------------------------------

class FailureAnimations : public AppFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(FailureAnimations, HoldTheCrossFromTheirFirstFrameWhichEndsOnlyIfTheyLastTo82) {
  rt->rootSlot().load(GetParam());
  rt->advance(0);
  Clip* root = rt->rootSlot().content();
  ASSERT_NE(root, nullptr);
  auto* wrong = dynamic_cast<Clip*>(root->find("wrong"));
  ASSERT_NE(wrong, nullptr);
  EXPECT_EQ(wrong->className(), "wrong");
  EXPECT_EQ(wrong->currentFrame(), 1);
  const package::Symbol* symbol = rt->rootSlot().shown()->assets().file.symbol("wrong");
  ASSERT_NE(symbol, nullptr);
  ASSERT_EQ(symbol->frames.size(), 82u);
  EXPECT_EQ(symbol->frames.back().action.call, "wrong");

  // The judge takes the animation away when it stands on its last frame.
  for (int tick = 0; tick < 1000 && root->currentFrame() != root->totalFrames(); ++tick) rt->advance(rt->frameMs());
  ASSERT_EQ(root->currentFrame(), root->totalFrames());
  const bool longEnough = root->totalFrames() >= 82;
  EXPECT_EQ(root->find("wrong") == nullptr, longEnough);
  EXPECT_TRUE(log().empty());
}

INSTANTIATE_TEST_SUITE_P(Paths, FailureAnimations, ::testing::Values("Fenlo/cuo1", "Fenlo/cuo2"));

}  // namespace

}  // namespace pelmora::test
