// Every screen, at rest and in motion, drawn by the renderer's fast path
// (only what changed, through its rasters, under what covers it) and by the
// plain full redraw: the two images must be equal, pixel for pixel.
#include <gtest/gtest.h>

#include <cstring>

#include "app/app.h"
#include "rendering/renderer.h"
#include "tour.h"

namespace pelmora::test {
namespace {

struct Difference {
  size_t pixels = 0;
  int x = -1, y = -1;   // the first that differs
  uint32_t fast = 0, reference = 0;
};

Difference compare(const Renderer& fast, const Renderer& reference) {
  Difference d;
  for (int y = 0; y < fast.height(); ++y) {
    const auto* a = reinterpret_cast<const uint32_t*>(fast.pixels() + y * fast.stride());
    const auto* b = reinterpret_cast<const uint32_t*>(reference.pixels() + y * reference.stride());
    if (std::memcmp(a, b, size_t(fast.width()) * 4) == 0) continue;
    for (int x = 0; x < fast.width(); ++x) {
      if (a[x] == b[x]) continue;
      if (d.pixels++ == 0) d.x = x, d.y = y, d.fast = a[x], d.reference = b[x];
    }
  }
  return d;
}

class FramesMatchReference : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    auto dir = findAppDir(std::nullopt, "");
    ASSERT_TRUE(dir);
    visit = tour::visit(*dir, GetParam());
    ASSERT_NE(visit.screen, nullptr) << "cannot reach " << GetParam();
    rt = visit.rt.get();
    fast = std::make_unique<Renderer>(rt->stage().width(), rt->stage().height());
    reference = std::make_unique<Renderer>(rt->stage().width(), rt->stage().height());
  }

  // Draws the stage both ways and compares.
  void check(const std::string& moment, bool force = false) {
    fast->render(rt->stage(), force);
    reference->renderReference(rt->stage());
    Difference d = compare(*fast, *reference);
    EXPECT_EQ(d.pixels, 0u) << GetParam() << " " << moment << ": the first at " << d.x << "," << d.y << " fast "
                            << std::hex << d.fast << " reference " << d.reference;
  }
  void frames(const std::string& moment, int n, int every = 1) {
    for (int k = 1; k <= n; ++k) {
      rt->advance(rt->frameMs());
      if (k % every == 0) check(moment + " frame " + std::to_string(k));
    }
  }

  tour::Visit visit;
  Runtime* rt = nullptr;
  std::unique_ptr<Renderer> fast, reference;
};

TEST_P(FramesMatchReference, AtRestAndInMotion) {
  check("at rest");
  check("drawn again, forced", true);
  if (tour::isFeedback(GetParam())) {
    Clip& anim = visit.screen->root();
    anim.gotoAndPlay(1);
    for (int k = 1; anim.currentFrame() < anim.totalFrames() && k < 200; ++k) {
      rt->advance(rt->frameMs());
      if (k % 3 == 0) check("feedback frame " + std::to_string(anim.currentFrame()));
    }
    return;
  }
  // A screen's first moments, and later ones where it animates for ever.
  frames("after the start", 4);
  if (tour::animates(*rt, 6000)) frames("animating", 8);
  if (auto held = tour::grab(*rt, *visit.screen)) {
    check("the drag begun");
    // Steps of a fraction of a pixel, as a pointer scaled from a window gives.
    for (int k = 1; k <= 10; ++k) {
      rt->move({held->x + 23.3 * k, held->y + 11.7 * k});
      rt->advance(rt->frameMs());
      check("mid-drag move " + std::to_string(k));
    }
    rt->release({held->x + 233, held->y + 117});
    rt->advance(0);
    check("after the drop");
    frames("after the drop", 6, 2);
  }
  if (auto at = tour::startPainting(*rt, *visit.screen)) {
    for (int k = 1; k <= 40; ++k) {
      rt->move({at->x + 17.0 * k, at->y + (k % 2 ? 9.0 : -9.0) * (k % 5)});
      rt->advance(rt->frameMs());
      if (k % 4 == 0) check("painting move " + std::to_string(k));
    }
  }
}

std::string nameOf(const ::testing::TestParamInfo<std::string>& info) {
  std::string n = info.param;
  for (char& c : n)
    if (c == '/') c = '_';
  return n;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, FramesMatchReference, ::testing::ValuesIn(tour::stops()), nameOf);

}  // namespace
}  // namespace pelmora::test
