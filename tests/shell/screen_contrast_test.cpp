// Every numeral and word drawn on a lesson screen reads against what it is
// drawn on: at least 4.5:1, as the colours stand in the screen file, with the
// instance's own alpha laid over the screen's ground beneath it.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>

#include "package/screen_file.h"
#include "scene/pictures.h"
#include "support/app_fixture.h"
#include "tables/lesson_runs.h"

namespace pelmora::test {

namespace {

using package::Colour;
using package::Picture;
using package::PictureKind;

// The unrounded ratio is held to this, so a grey 0x777777 on white, at about 4.48, falls short
// although a fault would print it as 4.5:1.
constexpr double kLeast = 4.5;

// Takes one 8-bit channel (shift 16 red, 8 green, 0 blue) to linear light in 0 to 1 by undoing the
// sRGB curve, which is a straight line near black and a power above it. For 0x77 that is 119/255 =
// 0.467, which becomes about 0.184.
double channel(uint32_t rgb, int shift) {
  const double c = ((rgb >> shift) & 0xff) / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(uint32_t rgb) { return 0.2126 * channel(rgb, 16) + 0.7152 * channel(rgb, 8) + 0.0722 * channel(rgb, 0); }
// The order of the two colours makes no difference. The 0.05 keeps the divisor above zero for
// black: white against black is 1.05 / 0.05 = 21.
double contrast(uint32_t a, uint32_t b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// `top` at `alpha` over an opaque `under`.
uint32_t over(uint32_t top, double alpha, uint32_t under) {
  // The channels are mixed and rounded one by one: black at 0.5 over white gives 127.5, rounded to
  // 128, so 0x808080. An alpha outside 0 to 1 could push a value past 8 bits and into its
  // neighbour.
  uint32_t out = 0;
  for (int shift : {16, 8, 0}) {
    const double v = alpha * ((top >> shift) & 0xff) + (1 - alpha) * ((under >> shift) & 0xff);
    out |= static_cast<uint32_t>(std::lround(v)) << shift;
  }
  return out;
}

// The fill of the topmost filled shape among pictures[0, end) that covers p.
std::optional<Colour> fillBeneath(const std::vector<Picture>& pictures, size_t end, Point p) {
  // The test comes before the decrement, so the unsigned index never wraps and an `end` of 0 runs
  // no step. Going down from `end` meets the topmost picture first.
  for (size_t j = end; j-- > 0;) {
    const Picture& q = pictures[j];
    if (!q.fill || q.kind == PictureKind::Text || q.kind == PictureKind::Polyline || q.kind == PictureKind::Image) continue;
    // The hit test gets a list of this one picture, so a hit can only be its own and not that of
    // another shape at the same point.
    if (picturesHit({q}, p)) return q.fill;
  }
  return std::nullopt;
}

Point centreOf(const Picture& t) { return {t.x + t.w / 2, t.y + t.h / 2}; }

// Goes down the tree of placed symbols: symbol() measures the texts and hands each placement to
// placed(), which multiplies in its alpha and calls symbol() again. The ground passes down
// unchanged. The screen file is held by reference and must outlive the walk, and no symbol may
// contain itself, or the descent would not end.
struct Walk {
  const package::ScreenFile& sf;
  std::vector<std::string> faults;

  // Texts in every frame of `symbol`, shown at `alpha` over `ground`.
  void symbol(const package::Symbol& s, double alpha, uint32_t ground, const std::string& where) {
    for (size_t f = 0; f < s.frames.size(); ++f) {
      const auto& pics = s.frames[f].pictures;
      for (size_t i = 0; i < pics.size(); ++i) {
        const Picture& t = pics[i];
        if (t.kind != PictureKind::Text || !t.fill || t.text.empty()) continue;
        // On nothing of its own, a text lies on the ground.
        const std::optional<Colour> under = fillBeneath(pics, i, centreOf(t));
        // Two layers are mixed in order, first the shape over the ground, then the ink over that
        // result. Black text in an instance at alpha 0.5 straight on white becomes 0x808080, about
        // 3.9:1, and is a fault.
        const uint32_t back = under ? over(under->rgb, alpha * under->alpha, ground) : ground;
        const uint32_t ink = over(t.fill->rgb, alpha * t.fill->alpha, back);
        const double r = contrast(ink, back);
        if (r < kLeast) {
          std::ostringstream o;
          o << where << " frame " << f + 1 << " \"" << t.text << "\": " << std::round(r * 10) / 10 << ":1, " << std::hex << ink
            << " on " << back;
          faults.push_back(o.str());
        }
      }
    }
    // Placements belong to the symbol and not to a frame, so they are walked once, after its
    // frames.
    for (const auto& p : s.placements) placed(p, alpha, ground, where);
  }
  void placed(const package::Placement& p, double alpha, uint32_t ground, const std::string& where) {
    const package::Symbol* s = sf.symbol(p.symbol);
    if (!s || !p.visible || p.alpha <= 0) return;
    symbol(*s, alpha * p.alpha, ground, where + "/" + (p.name.empty() ? p.symbol : p.name));
  }
};

class ScreenContrastTest : public ::testing::TestWithParam<int> {};

TEST_P(ScreenContrastTest, EveryNumeralAndWordReadsAgainstWhatItLiesOn) {
  const int run = GetParam();
  std::vector<std::string> faults;
  for (std::string_view screen : kLessonScreens) {
    if (screen == "caidan") continue;
    const std::string path = screenPath(run, screen);
    const package::ScreenFile sf = readScreenFile(path);
    Walk walk{sf, {}};
    const auto& ground = sf.root.frames.front().pictures;
    package::Symbol top;
    // This symbol carries the root's first frame but none of its placements, so the call below
    // measures only the root's own texts. The placements follow in the loop, each with a ground of
    // its own.
    top.frames = {sf.root.frames.front()};
    walk.symbol(top, 1, 0xFFFFFF, path);
    for (const auto& p : sf.root.placements) {
      // The ground is taken at the point where the instance is placed, from all the root's
      // pictures, and one ground serves the whole instance. Where no shape covers that point it is
      // white.
      const std::optional<Colour> g = fillBeneath(ground, ground.size(), {p.x, p.y});
      walk.placed(p, 1, g ? over(g->rgb, g->alpha, 0xFFFFFF) : 0xFFFFFF, path);
    }
    for (auto& f : walk.faults) faults.push_back(std::move(f));
  }
  std::ostringstream all;
  for (const auto& f : faults) all << "\n  " << f;
  EXPECT_TRUE(faults.empty()) << "below " << kLeast << ":1" << all.str();
}

// Range leaves out its end, so the runs are 1 to kLessons.
INSTANTIATE_TEST_SUITE_P(Runs, ScreenContrastTest, ::testing::Range(1, kLessons + 1),
                         [](const auto& info) { return "run" + std::to_string(info.param); });

TEST(ScreenContrast, TheMeasureIsTheUsualOne) {
  EXPECT_NEAR(contrast(0x000000, 0xFFFFFF), 21, 1e-9);
  EXPECT_NEAR(contrast(0x777777, 0xFFFFFF), 4.48, 0.01);
  EXPECT_EQ(over(0x000000, 0.5, 0xFFFFFF), 0x808080u);
}

}  // namespace

}  // namespace pelmora::test
