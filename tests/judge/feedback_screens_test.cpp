// The six feedback animations as the judge cycle needs them: each plays once
// from its first frame to its last and stands there, and leaves the frame's
// buttons within reach while it plays.
#include "judge/judge_cycle.h"
#include "support/app_fixture.h"

namespace pelmora::test {

namespace {

class FeedbackScreenTest : public AppFixture, public ::testing::WithParamInterface<std::string_view> {};

// The failure animations' self-ending "wrong" clip is drawn elsewhere; only the animations' own pictures count.
bool inWrongClip(const DisplayObject* o) {
  for (; o; o = o->parent())
    if (auto* c = dynamic_cast<const Clip*>(o); c && c->className() == "wrong") return true;
  return false;
}

std::vector<std::string_view> allFeedback() {
  std::vector<std::string_view> out(kSuccessPaths.begin(), kSuccessPaths.end());
  out.insert(out.end(), kFailurePaths.begin(), kFailurePaths.end());
  return out;
}

TEST_P(FeedbackScreenTest, PlaysOnceToItsLastFrameAndStopsThere) {
  rt->rootSlot().load(std::string(GetParam()));
  rt->advance(0);
  Clip* clip = rt->rootSlot().content();
  ASSERT_NE(clip, nullptr);
  const int frames = clip->totalFrames();
  // About one to two seconds at 25 frames a second.
  EXPECT_GE(frames, 25);
  EXPECT_LE(frames, 50);
  EXPECT_EQ(clip->currentFrame(), 1);
  EXPECT_TRUE(clip->isPlaying());
  // Where the frame's controls stand: back, narration, previous, restart, judge, next.
  const Point controls[] = {{90, 85}, {1830, 85}, {110, 950}, {310, 950}, {1560, 950}, {1810, 950}};
  for (int f = 2; f <= frames; ++f) {
    rt->advance(rt->frameMs());
    ASSERT_EQ(clip->currentFrame(), f);
    for (Point p : controls) {
      DisplayObject* hit = rt->hitTarget(p);
      EXPECT_FALSE(clip->isAncestorOf(*hit) && !inWrongClip(hit)) << "frame " << f << " covers (" << p.x << ", " << p.y << ")";
    }
  }
  EXPECT_FALSE(clip->isPlaying());
  rt->advance(20 * rt->frameMs());
  EXPECT_EQ(clip->currentFrame(), frames);
}

INSTANTIATE_TEST_SUITE_P(Animations, FeedbackScreenTest, ::testing::ValuesIn(allFeedback()), [](const auto& info) {
  return std::string(info.param.substr(info.param.find('/') + 1));
});

}  // namespace

}  // namespace pelmora::test
