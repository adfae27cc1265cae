// The six feedback animations as the judge cycle needs them: each plays once
// from its first frame to its last and stands there, and leaves the frame's
// buttons within reach while it plays; a "try again" is gentle.
#include "judge/judge_cycle.h"
#include "rendering/renderer.h"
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

// Red is the close button's colour, a red cross its picture, and red reads as
// "wrong": a child who is asked to try again sees none of it, on any frame.
class TryAgainTest : public FeedbackScreenTest {};

TEST_P(TryAgainTest, ShowsNoRed) {
  rt->rootSlot().load(std::string(GetParam()));
  rt->advance(0);
  Clip* clip = rt->rootSlot().content();
  ASSERT_NE(clip, nullptr);
  Renderer renderer{1920, 1080};
  for (int f = 1; f <= clip->totalFrames(); ++f) {
    renderer.render(rt->stage(), true);
    int red = 0;
    for (int y = 0; y < renderer.height(); y += 2)
      for (int x = 0; x < renderer.width(); x += 2) {
        const uint32_t p = reinterpret_cast<const uint32_t*>(renderer.pixels() + y * renderer.stride())[x];
        const int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
        red += r > 170 && g < 110 && b < 110;
      }
    EXPECT_EQ(red, 0) << GetParam() << " frame " << f;
    rt->advance(rt->frameMs());
  }
}

INSTANTIATE_TEST_SUITE_P(Animations, FeedbackScreenTest, ::testing::ValuesIn(allFeedback()), [](const auto& info) {
  return std::string(info.param.substr(info.param.find('/') + 1));
});

INSTANTIATE_TEST_SUITE_P(Animations, TryAgainTest, ::testing::ValuesIn(kFailurePaths), [](const auto& info) {
  return std::string(info.param.substr(info.param.find('/') + 1));
});

}  // namespace

}  // namespace pelmora::test
