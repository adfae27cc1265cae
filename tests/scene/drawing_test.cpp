/*
 * Checks what a Drawing tells a renderer: which strokes and what area came since a version,
 * whether a layer can be brought up to date from those strokes alone, and what its kind lets a
 * renderer rely on. The growth tests take `version` from one snapshot, change the ink, then put
 * that number to a newer snapshot. The stroke helper feeds both the parameterized cases and the
 * layer comparison, so its fixed geometry underlies their expected numbers.
 */
#include "scene/drawing.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstring>

#include "rendering/render_object.h"
#include "scene/bitmap.h"
#include "scene/ink.h"
#include "support/temp_app.h"

namespace pelmora::test {
namespace {

// Stroke k runs across at y = 10k, 2 wide: it covers {-1, 10k - 1, 102, 2}.
void addStrokes(Ink& ink, int from, int count) {
  // The style is set on each call because the layer test draws a 7 wide translucent stroke between
  // two batches; without this the second batch would inherit it.
  ink.lineStyle(2, 0x000000);
  for (int k = from; k < from + count; ++k) {
    ink.moveTo({0, 10.0 * k});
    ink.lineTo({100, 10.0 * k});
  }
}

struct StrokeCase {
  const char* what;
  int before;     // strokes drawn when the version is taken
  bool cleared;   // a clear after it
  int after;      // strokes drawn since
  bool known;     // whether what came since can be told
};

class StrokesSince : public ::testing::TestWithParam<StrokeCase> {};

TEST_P(StrokesSince, SayWhatWasAddedSinceAVersionWhileTheyOnlyGrew) {
  const StrokeCase c = GetParam();
  Ink ink;
  addStrokes(ink, 0, c.before);
  const uint64_t since = ink.drawing().version;
  if (c.cleared) ink.clear();
  addStrokes(ink, c.before, c.after);
  const Drawing d = ink.drawing();
  auto added = d.strokesAddedSince(since);
  auto changed = d.changedSince(since);
  // No value means the past is unknown, which differs from an empty answer: after a clear the old
  // version cannot be answered for, even if nothing was drawn since.
  ASSERT_EQ(added.has_value(), c.known);
  ASSERT_EQ(changed.has_value(), c.known);
  if (!c.known) return;
  ASSERT_EQ(added->size(), size_t(c.after));
  if (c.after == 0) {
    EXPECT_TRUE(changed->empty);
    return;
  }
  EXPECT_EQ(added->front().from, (Point{0, 10.0 * c.before}));
  // Two strokes after one lie at y = 10 and y = 20, so the area is {-1, 9, 102, 12}: 10 between
  // them plus the line width of 2.
  EXPECT_EQ(*changed, (Rect{-1, 10.0 * c.before - 1, 102, 10.0 * (c.after - 1) + 2, false}));
}

// The last argument turns `what` into the test's name suffix, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, StrokesSince,
                         ::testing::Values(StrokeCase{"from_the_start", 0, false, 3, true},
                                           StrokeCase{"two_after_one", 1, false, 2, true},
                                           StrokeCase{"nothing_since", 2, false, 0, true},
                                           StrokeCase{"cleared_since", 2, true, 1, false},
                                           StrokeCase{"cleared_and_nothing_since", 2, true, 0, false}),
                         [](const auto& info) { return std::string(info.param.what); });

// A layer drawn once and then given only what was added holds the pixels of
// one drawn from all the strokes at once: what lets a growing drawing keep its layer.
TEST(DrawingTest, StrokesAddedOnTopOfALayerDrawAsAllAtOnce) {
  ObjectPainter painter;
  // The offsets are not whole numbers, so stroke edges fall between pixels and their blending has
  // to match too.
  const Matrix m{1, 0, 0, 1, 10.25, 5.5};
  const PixelRect box{0, 0, 140, 80};
  Ink ink;
  addStrokes(ink, 0, 2);
  cairo_surface_t* grown = painter.layer(ink.drawing(), m, box, 0);
  // Taken after the layer is drawn and before more strokes come, so it marks exactly what `grown`
  // already holds.
  const uint64_t since = ink.drawing().version;
  ink.lineStyle(7, 0xff8800, 0.5);
  ink.moveTo({5, 0});
  ink.lineTo({60, 55});   // across the strokes drawn before, translucent
  // These opaque strokes cross the translucent one, so adding them in the wrong order would change
  // pixels.
  addStrokes(ink, 2, 3);
  ASSERT_TRUE(painter.drawAdded(grown, ink.drawing(), m, since));
  cairo_surface_t* whole = painter.layer(ink.drawing(), m, box, 0);
  const int stride = cairo_image_surface_get_stride(whole);
  EXPECT_EQ(std::memcmp(cairo_image_surface_get_data(grown), cairo_image_surface_get_data(whole), size_t(stride) * 80), 0);
  cairo_surface_destroy(grown);
  cairo_surface_destroy(whole);
}

TEST(DrawingTest, EachKindSaysWhatTheRendererMayRelyOn) {
  auto clip = looseClip(screenWith({shape("box", 100, 60)}, {}), "box");
  const Drawing pictures = clip->drawing();
  EXPECT_EQ(pictures.kind, Drawing::Kind::Pictures);
  EXPECT_NE(pictures.rasterKey, nullptr);
  EXPECT_EQ(pictures.opaqueArea(), (Rect{-50, -30, 100, 60, false}));
  EXPECT_FALSE(pictures.wholePixels());
  EXPECT_FALSE(pictures.changedSince(0)) << "a frame's pictures do not say what changed";

  auto bitmap = std::make_shared<Bitmap>(200, 100);
  BitmapView view(bitmap);
  // The view follows the shared bitmap: the stamp below goes to the bitmap, yet the view's version
  // moves.
  const uint64_t before = view.drawing().version;
  Ink stroke;
  stroke.lineStyle(10, 0x00ff00);
  stroke.moveTo({20, 50});
  stroke.lineTo({180, 50});
  bitmap->stamp(stroke, Blend::Normal);
  const Drawing image = view.drawing();
  EXPECT_EQ(image.kind, Drawing::Kind::Image);
  EXPECT_TRUE(image.wholePixels());
  EXPECT_EQ(image.rasterKey, nullptr);
  EXPECT_NE(image.version, before);
  EXPECT_EQ(image.changedSince(before), bitmap->damageSince(before));
  EXPECT_FALSE(image.opaqueArea());

  Container box;
  EXPECT_FALSE(box.drawing().clip);
  box.setClipRect(Rect{0, 0, 30, 40, false});
  // A clip alone does not make a drawing of any kind; it travels beside `kind`.
  EXPECT_EQ(box.drawing().kind, Drawing::Kind::Nothing);
  EXPECT_EQ(box.drawing().clip, (Rect{0, 0, 30, 40, false}));
}

}  // namespace
}  // namespace pelmora::test
