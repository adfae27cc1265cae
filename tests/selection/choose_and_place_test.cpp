// The choose-and-place page: a source chosen with the glow goes into any slot.
#include "selection/choose_and_place.h"

#include "selection/selection_app.h"
#include "tables/lesson_runs.h"

namespace pelmora::test {

namespace {

// Plays choose-and-place pages through clicks: a source a<n> is chosen and glows, and the next
// click on a slot b<n> shows it there and hides the source. openRow() opens the page of a table
// row and fills the name lists that the other helpers read, so it must run before them. The state
// is read back from the clips alone: slot frames, source visibility and glow. PlacePlayTest plays
// a whole round on each table row, while ChooseAndPlaceTest tries single rules on the first row.
class PlaceBoard : public SelectionApp {
 protected:
  void openRow(const PlaceMember& m) {
    s = open(m.run, std::string(m.screen));
    ASSERT_NE(s, nullptr);
    ASSERT_NE(dynamic_cast<ChooseAndPlace*>(s->logic()), nullptr);
    sources = range('a', 1, m.sources);
    slots = range('b', 1, m.slots);
  }
  // Frame 1 is an empty slot, and source a<n> shows as frame n + 1, so a3 gives 4.
  std::vector<int> slotFrames() {
    std::vector<int> out;
    for (const auto& n : slots) out.push_back(item(s, n).currentFrame());
    return out;
  }
  // Names come in the order of `sources`, not of the clicks, so expected lists must be written in
  // that order too.
  std::vector<std::string> hidden() {
    std::vector<std::string> out;
    for (const auto& n : sources)
      if (!item(s, n).visible()) out.push_back(n);
    return out;
  }
  void expectEmpty() {
    EXPECT_EQ(slotFrames(), std::vector<int>(slots.size(), 1));
    EXPECT_TRUE(hidden().empty());
    EXPECT_TRUE(glowing(s, sources).empty());
  }
  Screen* s = nullptr;
  std::vector<std::string> sources, slots;
};

class PlacePlayTest : public PlaceBoard, public ::testing::WithParamInterface<PlaceMember> {};

// Every source into a slot, restart; back leaves nothing behind.
TEST_P(PlacePlayTest, PlayedAsAChildWould) {
  openRow(GetParam());
  expectEmpty();
  std::vector<int> expected;
  for (size_t m = 0; m < slots.size(); ++m) {
    // Starts at the third source and wraps round, so that slot and source numbers differ: with six
    // of both, b1 gets a3 and b5 gets a1. A page that showed the slot's own number would fail.
    const size_t k = (m + 2) % sources.size();
    press(s, sources[k]);
    EXPECT_EQ(glowing(s, sources), std::vector<std::string>{sources[k]});
    press(s, slots[m]);
    expected.push_back(static_cast<int>(k) + 2);
  }
  EXPECT_EQ(slotFrames(), expected);
  // Holds only if a row has at least as many slots as sources, as otherwise some source is never
  // used.
  EXPECT_EQ(hidden(), sources);
  for (const auto& n : slots) EXPECT_FALSE(item(s, n).isPlaying()) << n;
  advance(1000);
  press(s, "restart");
  expectEmpty();
  EXPECT_TRUE(playing().empty()) << "this restart plays no click sound";
  press(s, "back");
  advance(500);
  EXPECT_EQ(screen(screenPath(GetParam().run, GetParam().screen)), nullptr);
  // Timers, handlers and whatever else the runtime counts must be back at the values taken on the
  // menu.
  EXPECT_EQ(rt->counters(), menuBaseline) << describe(rt->counters());
}

INSTANTIATE_TEST_SUITE_P(Rows, PlacePlayTest, ::testing::ValuesIn(placeMembers().begin(), placeMembers().end()),
                         [](const auto& info) { return "run" + std::to_string(info.param.run) + "_" + std::string(info.param.screen); });

class ChooseAndPlaceTest : public PlaceBoard {
 protected:
  // The tests below need the first row to be renzhi2 of run 13, with a6 as a source and b5 as a
  // slot.
  void SetUp() override {
    PlaceBoard::SetUp();
    openRow(placeMembers()[0]);
  }
};

TEST_F(ChooseAndPlaceTest, ASlotClickedWithNothingChosenStaysEmpty) {
  press(s, "b2");
  expectEmpty();
}

TEST_F(ChooseAndPlaceTest, APlacedSourceLeavesItsPlaceAndTheSlotThenIgnoresClicks) {
  clickAll(s, {"a3", "b5"});
  EXPECT_EQ(item(s, "b5").currentFrame(), 4);
  EXPECT_EQ(hidden(), words("a3"));
  // The choice was used up by the first click on b5, so this one has nothing to place.
  press(s, "b5");
  EXPECT_EQ(item(s, "b5").currentFrame(), 4);
  EXPECT_EQ(hidden(), words("a3"));
}

TEST_F(ChooseAndPlaceTest, ChoosingAnotherSourceMovesTheGlow) {
  clickAll(s, {"a3", "a6"});
  EXPECT_EQ(glowing(s, sources), words("a6"));
  EXPECT_EQ(item(s, "a6").filters()[0], kSelectionGlow);
  press(s, "b1");
  EXPECT_EQ(item(s, "b1").currentFrame(), 7);
  EXPECT_EQ(hidden(), words("a6")) << "hidden glow and all";
  EXPECT_TRUE(item(s, "a3").visible());
  EXPECT_TRUE(glowing(s, words("a3")).empty());
}

TEST_F(ChooseAndPlaceTest, AFullSlotTakesANewSourceAndTheOldOneStaysAwayUntilRestart) {
  // a2 puts b1 on frame 3, then a4 puts it on frame 5. The replaced a2 is not given back, hence
  // two hidden sources.
  clickAll(s, {"a2", "b1", "a4", "b1"});
  EXPECT_EQ(item(s, "b1").currentFrame(), 5);
  EXPECT_EQ(hidden(), words("a2 a4"));
  press(s, "restart");
  expectEmpty();
}

TEST_F(ChooseAndPlaceTest, RestartEndsAChoice) {
  press(s, "a5");
  press(s, "restart");
  expectEmpty();
  press(s, "b3");
  expectEmpty();
}

TEST_F(ChooseAndPlaceTest, TheDrawerPicturesDoNothingHere) {
  press(s, "a1");
  for (const char* picture : {"chouti", "jiaoju", "bashou", "zhuanpan"}) press(s, picture);
  press(s, "b2");
  EXPECT_EQ(item(s, "b2").currentFrame(), 2) << "the choice survived the clicks on the drawer";
}

TEST_F(ChooseAndPlaceTest, PreviousAndNextAgainOpenAFreshPage) {
  clickAll(s, {"a1", "b1"});
  press(s, "_prev");
  Screen* first = screen(screenPath(13, "renzhi1"));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(screen(screenPath(13, "renzhi2")), nullptr);
  press(first, "_next");
  // The old screen is gone, so `s` must be set anew before expectEmpty() reads clips through it.
  s = screen(screenPath(13, "renzhi2"));
  ASSERT_NE(s, nullptr);
  expectEmpty();
}

}  // namespace

}  // namespace pelmora::test
