// The screen files of the selection screens hold what their rows read:
// every item, large enough for a child's finger, registered where its
// lines end; clips with the frames the rules send them to, resting on
// frame 1; and a corner label that names the mechanic.
#include <map>

#include "app/app.h"
#include "package/screen_file.h"
#include "scene/names.h"
#include "scene/pictures.h"
#include "selection/choose_and_place.h"
#include "selection/choose_one.h"
#include "selection/click_order.h"
#include "selection/frame_line_matching.h"
#include "selection/line_matching.h"
#include "selection/selection_app.h"
#include "selection/swap.h"
#include "support/app_fixture.h"
#include "tables/lesson_runs.h"
#include "tables/screen_kinds.h"

namespace pelmora::test {

namespace {

// allScreens() fills these by position, so the order of the fields matters: a new field belongs at
// the end, with a default, or the braced lists there shift.
struct FileCase {
  int run;
  std::string screen;
  std::string mechanic;                 // in the corner label
  std::vector<std::string> items;       // what the child clicks
  std::map<std::string, int> frames;    // clips the rules send to other frames, with the frames they need
  std::vector<std::string> absent;      // one past the row's items
  std::vector<std::string> pictures;    // placed without logic
  bool centred = false;                 // items registered at their centres
  std::string numbered = {};            // the prefixes of items the logic counts in the file: a1.., b1..
};

// GoogleTest finds this by argument-dependent lookup and prints it beside a failing case.
void PrintTo(const FileCase& c, std::ostream* os) { *os << "run " << c.run << " " << c.screen; }

std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Runs while the tests are being registered, before any of them starts. Each row of a member table
// becomes one case, so a new row is covered without a change here.
std::vector<FileCase> allScreens() {
  std::vector<FileCase> out;
  // These rows give no item count here, so `items` stays empty and "ab" has the test count a1..
  // and b1.. in the file itself.
  for (const auto& m : lineMembers())
    out.push_back({m.run, std::string(m.screen), "line matching", {}, {}, {}, {}, false, "ab"});
  for (const auto& m : frameLineMembers()) {
    // With 4 pairs the items are a1..a4 and b1..b4, and a5 and b5 must be absent. Each item needs
    // a second frame.
    FileCase c{m.run, std::string(m.screen), "line matching by frames and alpha",
               join(range('a', 1, m.pairs), range('b', 1, m.pairs)), {}, {"a" + std::to_string(m.pairs + 1), "b" + std::to_string(m.pairs + 1)}, {}};
    for (const auto& n : c.items) c.frames[n] = 2;
    out.push_back(c);
  }
  for (const auto& m : clickOrderMembers()) {
    FileCase c{m.run, std::string(m.screen), "click order", expandNames(m.items), {}, {}, {}, true};
    // An empty name in the row means that the screen has no such clip, so nothing is asked of the
    // file.
    if (!m.rightClip.empty()) c.frames[std::string(m.rightClip)] = 3;
    if (!m.overlayBeneath.empty()) c.pictures.push_back(std::string(m.overlayBeneath));
    out.push_back(c);
  }
  for (const auto& m : chooseOneMembers()) {
    FileCase c{m.run, std::string(m.screen), "choose one", range('a', 1, m.options), {}, {"a" + std::to_string(m.options + 1)}, {}};
    // For Choice::Show the display needs a frame for each option beyond the resting one: 4 options
    // ask for 5 frames. Otherwise 2 are enough.
    c.frames[std::string(m.display)] = m.choice == Choice::Show ? m.options + 1 : 2;
    if (m.choice == Choice::Answer) c.frames["a" + std::to_string(m.right)] = 2;
    out.push_back(c);
  }
  // Swap items count from zero, so the first absent name carries the count itself: 6 items are
  // a0..a5, and a6 must not be there.
  for (const auto& m : swapMembers())
    out.push_back({m.run, std::string(m.screen), "swap", range('a', 0, m.items - 1), {}, {"a" + std::to_string(m.items)}, {}});
  for (const auto& m : placeMembers()) {
    FileCase c{m.run, std::string(m.screen), "choose and place", join(range('a', 1, m.sources), range('b', 1, m.slots)), {},
               {"a" + std::to_string(m.sources + 1), "b" + std::to_string(m.slots + 1)}, {"chouti", "jiaoju", "bashou", "zhuanpan"}};
    // A slot needs its resting frame and one more for each source: with 3 sources every b clip
    // must have at least 4 frames.
    for (const auto& n : range('b', 1, m.slots)) c.frames[n] = m.sources + 1;
    out.push_back(c);
  }
  return out;
}

class SelectionFileTest : public ::testing::TestWithParam<FileCase> {
 protected:
  void SetUp() override { sf = readScreenFile(screenPath(GetParam().run, GetParam().screen)); }
  // Looks only at the placements directly on the root. A null result is an ordinary answer: the
  // tests use it to find the end of a numbered series and to prove that a name is absent. The
  // pointer leads into `sf` and is good for the current test only.
  const package::Placement* placement(const std::string& name) {
    for (const auto& p : sf.root.placements)
      if (p.name == name) return &p;
    return nullptr;
  }
  package::ScreenFile sf;
};

TEST_P(SelectionFileTest, EveryItemIsThereLargeEnoughForAFingerAndRegisteredOnItsPicture) {
  const FileCase& c = GetParam();
  std::vector<std::string> items = c.items;
  for (char prefix : c.numbered) {
    int n = 0;
    while (placement(prefix + std::to_string(n + 1))) ++n;
    EXPECT_GT(n, 0) << "no item " << prefix << "1";
    items = join(items, range(prefix, 1, n));
  }
  for (const auto& name : items) {
    const package::Placement* p = placement(name);
    ASSERT_NE(p, nullptr) << name;
    const package::Symbol* sym = sf.symbol(p->symbol);
    ASSERT_NE(sym, nullptr) << name;
    // The placement's scale and rotation are applied but its position is left at 0, 0, so the
    // registration point is the origin of `box`. The size is the one seen on the screen: a picture
    // 100 wide placed at scale 0.5 measures 50 and fails the check below.
    Rect box = Matrix::pose(0, 0, p->scaleX, p->scaleY, p->rotation).apply(picturesBounds(sym->frames[0].pictures));
    EXPECT_GE(box.w, 80) << name << " is too small to click";
    EXPECT_GE(box.h, 80) << name << " is too small to click";
    EXPECT_TRUE(box.contains({0, 0})) << name << ": lines and polylines end at the registration point, on the picture";
    if (c.centred) {
      // The centre may lie up to 12 from the registration point on each axis, 12 itself included.
      EXPECT_NEAR(box.centre().x, 0, 12) << name << " is not registered at its centre";
      EXPECT_NEAR(box.centre().y, 0, 12) << name << " is not registered at its centre";
    }
    EXPECT_TRUE(p->visible) << name;
  }
  for (const auto& name : c.absent) EXPECT_EQ(placement(name), nullptr) << "more items than the row says: " << name;
  for (const auto& name : c.pictures) EXPECT_NE(placement(name), nullptr) << name;
}

TEST_P(SelectionFileTest, ClipsTheRulesSendToOtherFramesHaveThemAndRestOnFrameOne) {
  // Cases that send no clip to another frame have an empty map and pass here without a check.
  for (const auto& [name, frames] : GetParam().frames) {
    const package::Placement* p = placement(name);
    ASSERT_NE(p, nullptr) << name;
    const package::Symbol* sym = sf.symbol(p->symbol);
    ASSERT_NE(sym, nullptr) << name;
    // Extra frames are allowed; only the highest frame that the rules ask for must exist.
    EXPECT_GE(static_cast<int>(sym->frames.size()), frames) << name;
    EXPECT_EQ(sym->frames[0].action.kind, package::ActionKind::Stop) << name << " does not rest on frame 1";
  }
}

TEST_P(SelectionFileTest, TheCornerLabelNamesTheMechanic) {
  const FileCase& c = GetParam();
  bool found = false;
  const package::Symbol* label = sf.symbol(kCornerLabel);
  ASSERT_NE(label, nullptr);
  // One text picture must hold both the mechanic and the run. The closing bracket is part of the
  // search, so "(run 41)" does not pass for run 4.
  for (const auto& pic : label->frames[0].pictures)
    found = found || (pic.kind == package::PictureKind::Text && pic.text.find(c.mechanic) != std::string::npos &&
                      pic.text.find("(run " + std::to_string(c.run) + ")") != std::string::npos);
  EXPECT_TRUE(found) << "no corner label with '" << c.mechanic << "'";
}

// GoogleTest needs unique test names made of letters, digits and underscores, so a run and screen
// pair may occur only once among the cases.
INSTANTIATE_TEST_SUITE_P(Screens, SelectionFileTest, ::testing::ValuesIn(allScreens()), [](const auto& info) {
  return "run" + std::to_string(info.param.run) + "_" + info.param.screen;
});

}  // namespace

}  // namespace pelmora::test
