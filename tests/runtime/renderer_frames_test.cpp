// Every screen, at rest and in motion, drawn by the renderer's fast path
// (only what changed, through its rasters) and by the plain full redraw:
// the two images must be equal, pixel for pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "app/app.h"
#include "runtime/renderer.h"
#include "tour.h"

namespace pelmora::test {
namespace {

// Moving pictures may be drawn as images made at another place, turn or
// scale, resampled with a bilinear filter: an antialiased edge moved by a
// fraction of a pixel, or turned, comes out up to about a third of its
// contrast away from the exact one, and only while it moves; they are drawn
// exactly again once they stand still.
constexpr int kResampleTolerance = 96;

struct Difference {
  size_t pixels = 0;      // that differ where nothing was resampled
  size_t beyond = 0;      // that differ by more than the tolerance where something was
  int most = 0;           // the largest difference in a channel where something was resampled
  int x = -1, y = -1;     // the first that differs where it must not
  uint32_t fast = 0, reference = 0;
};

bool within(const std::vector<PixelRect>& areas, int x, int y) {
  for (const auto& r : areas)
    if (x >= r.x && x < r.right() && y >= r.y && y < r.bottom()) return true;
  return false;
}

Difference compare(const Renderer& fast, const Renderer& reference) {
  Difference d;
  for (int y = 0; y < fast.height(); ++y) {
    const auto* a = reinterpret_cast<const uint32_t*>(fast.pixels() + y * fast.stride());
    const auto* b = reinterpret_cast<const uint32_t*>(reference.pixels() + y * reference.stride());
    if (std::memcmp(a, b, size_t(fast.width()) * 4) == 0) continue;
    for (int x = 0; x < fast.width(); ++x) {
      if (a[x] == b[x]) continue;
      int most = 0;
      for (int shift = 0; shift < 32; shift += 8)
        most = std::max(most, std::abs(int((a[x] >> shift) & 0xff) - int((b[x] >> shift) & 0xff)));
      const bool resampled = within(fast.resampled(), x, y);
      if (resampled) d.most = std::max(d.most, most);
      if (resampled && most <= kResampleTolerance) continue;
      if (d.pixels + d.beyond == 0) d.x = x, d.y = y, d.fast = a[x], d.reference = b[x];
      ++(resampled ? d.beyond : d.pixels);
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
    EXPECT_EQ(d.pixels + d.beyond, 0u) << GetParam() << " " << moment << ": " << d.pixels << " pixels differ, "
                                       << d.beyond << " beyond the tolerance; the first at " << d.x << "," << d.y
                                       << " fast " << std::hex << d.fast << " reference " << d.reference;
    mostResampled = std::max(mostResampled, d.most);
    if (d.pixels + d.beyond && getenv("DUMP")) {
      fast->writePng("/tmp/x/fast.png");
      reference->writePng("/tmp/x/ref.png");
      for (auto& r : fast->resampled()) std::cerr << "resampled " << r.x << "," << r.y << " " << r.w << "x" << r.h << "\n";
    }
  }
  // Once nothing moves, the next drawing leaves no picture resampled.
  void checkSettled(const std::string& moment) {
    fast->render(rt->stage());
    check(moment + ", settled");
    EXPECT_TRUE(fast->resampled().empty()) << GetParam() << " " << moment;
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
  int mostResampled = 0;
  void TearDown() override { if (getenv("DUMP")) std::cerr << "MOST " << mostResampled << " " << GetParam() << "\n"; }
};

TEST_P(FramesMatchReference, AtRestAndInMotion) {
  check("at rest");
  check("drawn again, forced", true);
  const bool feedback = GetParam().rfind("Fenlo/lession", 0) != 0 && GetParam().rfind("Fenlo/", 0) == 0;
  if (feedback) {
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
    for (int k = 1; k <= 10; ++k) {
      rt->move({held->x + 23.0 * k, held->y + 11.0 * k});
      rt->advance(rt->frameMs());
      check("mid-drag move " + std::to_string(k));
    }
    rt->release({held->x + 230, held->y + 110});
    rt->advance(0);
    check("after the drop");
    frames("after the drop", 6, 2);
    checkSettled("after the drop");
  }
  if (auto at = tour::startPainting(*rt, *visit.screen)) {
    for (int k = 1; k <= 40; ++k) {
      rt->move({at->x + 17.0 * k, at->y + (k % 2 ? 9.0 : -9.0) * (k % 5)});
      rt->advance(rt->frameMs());
      if (k % 4 == 0) check("painting move " + std::to_string(k));
    }
    checkSettled("after painting");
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
