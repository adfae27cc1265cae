// Copies that snap onto the target of their kind: run 5's 25 targets, and a
// small board where targets crowd together or aids share a kind.
#include "drawer/drawer_app.h"
#include "drawer/drawer_board.h"
#include "judge/kind_num.h"

namespace pelmora::test {

namespace {

class MatchingTest : public DrawerApp {
 protected:
  void SetUp() override {
    DrawerApp::SetUp();
    s = openDrawer(5, "renzhi2");
    ASSERT_NE(s, nullptr);
  }
  DrawerView v() { return view(s); }
  int aidOfKind(int kind) {
    for (int k = 1; k <= 25; ++k)
      if (kindNum(v().aid(k)) == kind) return k;
    ADD_FAILURE() << "no aid of kind " << kind;
    return 1;
  }
  Clip& targetOfKind(int kind) {
    for (int i = 1; i <= 25; ++i)
      if (Clip& b = item(s, "b" + std::to_string(i)); kindNum(b) == kind) return b;
    throw std::logic_error("no target of kind " + std::to_string(kind));
  }
  // A copy of the aid of that kind, taken out where it covers no target's point.
  Clip& copyOfKind(int kind) {
    scrollTo(s, aidOfKind(kind));
    takeOut(s, aidOfKind(kind), kFree);
    return *v().copies().back();
  }
  Point at(const DisplayObject& o) { return o.localToGlobal({0, 0}); }
  void expectEveryTargetShown() {
    for (int i = 1; i <= 25; ++i) EXPECT_TRUE(item(s, "b" + std::to_string(i)).visible()) << "b" << i;
  }

  // Between four targets, clear of all their points.
  static constexpr Point kFree{240, 347.5};
  Screen* s = nullptr;
};

TEST_F(MatchingTest, ACopyOnATargetOfAnotherKindStaysAndTheTargetShows) {
  Clip& copy = copyOfKind(1);
  Clip& other = targetOfKind(5);
  moveCopy(copy, at(other));
  EXPECT_TRUE(samePoint(at(copy), at(other)));
  EXPECT_TRUE(other.visible());
  expectEveryTargetShown();
}

struct EdgeCase {
  const char* name;
  bool fromLeft;    // the target's point lies near the copy's left edge, else its right edge
  double inside;    // how far inside the copy's box it lies (negative: outside)
  bool snaps;
};

class MatchingEdgeTest : public MatchingTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(MatchingEdgeTest, OnlyACoveredPointPullsTheCopyOnto) {
  const EdgeCase& c = GetParam();
  Clip& copy = copyOfKind(7);
  Clip& own = targetOfKind(7);
  const Rect box = copy.bounds();
  const Point reg = at(copy);
  // Where the copy's registration point must go for the target's point to lie `inside` its box edge.
  const double x = c.fromLeft ? at(own).x - c.inside - (box.left() - reg.x) : at(own).x + c.inside - (box.right() - reg.x);
  const Point release{x, at(own).y};
  moveCopy(copy, release);
  EXPECT_TRUE(samePoint(at(copy), c.snaps ? at(own) : release));
  EXPECT_EQ(own.visible(), !c.snaps);
}

INSTANTIATE_TEST_SUITE_P(Edges, MatchingEdgeTest,
                         ::testing::Values(EdgeCase{"left_edge_just_covers", true, 1, true},
                                           EdgeCase{"left_edge_just_misses", true, -1, false},
                                           EdgeCase{"right_edge_just_covers", false, 1, true},
                                           EdgeCase{"right_edge_just_misses", false, -1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchingTest, ASnappedCopyDraggedAwayLeavesItsTargetHiddenAndSnapsBackThere) {
  Clip& copy = copyOfKind(12);
  Clip& own = targetOfKind(12);
  moveCopy(copy, {at(own).x + 10, at(own).y - 10});
  ASSERT_FALSE(own.visible());
  moveCopy(copy, kFree);
  EXPECT_TRUE(samePoint(at(copy), kFree));
  EXPECT_FALSE(own.visible());
  moveCopy(copy, {at(own).x - 15, at(own).y + 5});
  EXPECT_TRUE(samePoint(at(copy), at(own)));
}

TEST_F(MatchingTest, RestartShowsEveryTargetAndEachAidGivesACopyAgain) {
  for (int kind : {3, 9, 25}) moveCopy(copyOfKind(kind), at(targetOfKind(kind)));
  ASSERT_FALSE(targetOfKind(25).visible());
  press(s, "restart");
  expectEveryTargetShown();
  EXPECT_TRUE(v().copies().empty());
  for (int k = 1; k <= 25; ++k) {
    scrollTo(s, k);
    takeOut(s, k, kFree);
    EXPECT_EQ(v().copies().size(), static_cast<size_t>(k)) << "a" << k;
  }
}

// An aid let go beneath a copy sends that copy a release too. The copy was
// not moved; it must not jump onto a target, least of all one of the kind of
// whatever copy was pressed before.
TEST_F(MatchingTest, AnAidLetGoBeneathACopyLeavesThatCopyWhereItLies) {
  Clip& target = targetOfKind(5);
  const Point beside{at(target).x + 20, at(target).y};
  scrollTo(s, aidOfKind(1));
  takeOut(s, aidOfKind(1), beside);
  Clip& lying = *v().copies().back();
  Clip& pressed = copyOfKind(5);
  steps.clickAt(at(pressed));
  scrollTo(s, aidOfKind(2));
  takeOut(s, aidOfKind(2), beside);
  EXPECT_TRUE(samePoint(at(lying), beside));
  EXPECT_TRUE(target.visible());
  EXPECT_EQ(v().copies().size(), 3u);
}

// --- the small board ---

struct CrowdCase {
  const char* name;
  std::vector<std::pair<std::string, Point>> targets;
  int own;   // the target of the copy's kind
};

class CrowdTest : public DrawerBoardTest, public ::testing::WithParamInterface<CrowdCase> {};

TEST_P(CrowdTest, ACopyOverSeveralPointsSnapsOntoItsOwnKind) {
  const CrowdCase& c = GetParam();
  open({.aids = {"mc1"}, .targets = c.targets});
  steps.dragPointer(view().aidPoint(1), {620, 510});
  Clip& copy = *view().copies().front();
  ASSERT_TRUE(samePoint(copy.localToGlobal({0, 0}), {620, 510}));
  steps.dragPointer({620, 510}, {621, 511});
  EXPECT_EQ(copy.position(), target(c.own).position());
  for (int i = 1; i <= static_cast<int>(c.targets.size()); ++i) EXPECT_EQ(target(i).visible(), i != c.own) << "b" << i;
}

INSTANTIATE_TEST_SUITE_P(
    Crowds, CrowdTest,
    ::testing::Values(CrowdCase{"own_kind_last", {{"mc2", {600, 500}}, {"mc3", {640, 500}}, {"mc1", {620, 530}}}, 3},
                      CrowdCase{"own_kind_first", {{"mc1", {620, 530}}, {"mc3", {640, 500}}, {"mc2", {600, 500}}}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

class NoTargetKindTest : public DrawerBoardTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NoTargetKindTest, NeverSnaps) {
  open({.aids = {GetParam()}, .targets = {{"mc1", {600, 500}}, {"mc9", {900, 500}}}});
  // Kind 9 stands on no target: the mc9 placed here is b2, and it takes only copies of kind 9.
  steps.dragPointer(view().aidPoint(1), {610, 505});
  EXPECT_TRUE(samePoint(view().copies().front()->localToGlobal({0, 0}), {610, 505}));
  steps.dragPointer({610, 505}, {605, 500});
  EXPECT_TRUE(samePoint(view().copies().front()->localToGlobal({0, 0}), {605, 500}));
  EXPECT_TRUE(target(1).visible());
}

INSTANTIATE_TEST_SUITE_P(Symbols, NoTargetKindTest, ::testing::Values("mc4", "stick"));

TEST_F(DrawerBoardTest, TwoAidsOfOneKindBothSnapOntoItsTargetOneOverTheOther) {
  open({.aids = {"mc2", "mc2"}, .targets = {{"mc2", {600, 500}}}});
  steps.dragPointer(view().aidPoint(1), {400, 400});
  steps.dragPointer(view().aidPoint(2), {800, 400});
  Clip* first = view().copies()[0];
  Clip* second = view().copies()[1];
  steps.dragPointer({400, 400}, {630, 520});
  ASSERT_FALSE(target(1).visible());
  // The hidden target still takes the second copy of its kind.
  steps.dragPointer({800, 400}, {580, 470});
  EXPECT_EQ(first->position(), target(1).position());
  EXPECT_EQ(second->position(), target(1).position());
  EXPECT_EQ(view().copies().back(), second);
}

}  // namespace

}  // namespace pelmora::test
