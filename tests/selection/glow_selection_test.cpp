/*
 * Checks that adding a glow replaces an item's filters with one fixed red glow, and that removing
 * it empties them. Each test gets a bare container and a glow object of its own. The container
 * joins a stage only where the stage's version has to show that nothing changed.
 */
#include "selection/glow_selection.h"

#include <gtest/gtest.h>

#include "scene/container.h"
#include "support/temp_app.h"

namespace pelmora::test {

namespace {

class GlowSelectionTest : public ::testing::Test {
 protected:
  std::shared_ptr<Container> item = std::make_shared<Container>();
  GlowSelection glow;
};

TEST_F(GlowSelectionTest, PutsOneRedOuterGlowInPlaceOfWhateverFiltersTheItemHad) {
  // Starts with two filters, so appending the glow would leave three.
  item->setFilters({Glow{0x00FF00, 0.5, 4, 4, 1, 3, true, true}, Glow{}});
  glow.addGlow(*item);
  ASSERT_EQ(item->filters().size(), 1u);
  const Glow& g = item->filters()[0];
  EXPECT_EQ(g.rgb, 0xFF0000u);
  EXPECT_EQ(g.alpha, 1);
  EXPECT_EQ(g.blurX, 20);
  EXPECT_EQ(g.blurY, 20);
  EXPECT_EQ(g.strength, 2);
  EXPECT_EQ(g.quality, 1);
  EXPECT_FALSE(g.inner);
  EXPECT_FALSE(g.knockout);
  EXPECT_EQ(glow.lastGlow(), g);
}

TEST_F(GlowSelectionTest, AGlowPutOnAGlowingItemLeavesOneGlow) {
  glow.addGlow(*item);
  glow.addGlow(*item);
  EXPECT_EQ(item->filters().size(), 1u);
}

TEST_F(GlowSelectionTest, TakingTheGlowOffAnItemWithoutOneChangesNothing) {
  TempApp app;
  auto rt = app.runtime();
  rt->stage().addChild(item);
  // Read after addChild, which may itself change the version.
  const uint64_t before = rt->stage().version();
  glow.removeGlow(*item);
  EXPECT_TRUE(item->filters().empty());
  EXPECT_EQ(rt->stage().version(), before) << "nothing to draw again";
}

TEST_F(GlowSelectionTest, TakingItOffLeavesNoFilterAtAll) {
  glow.addGlow(*item);
  glow.removeGlow(*item);
  EXPECT_TRUE(item->filters().empty());
}

}  // namespace

}  // namespace pelmora::test
