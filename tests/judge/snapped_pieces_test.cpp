// Pieces that shrink as they snap: where a screen gives a snap scale below 1,
// its slots are drawn at the size the snapped piece takes, so that a placed
// piece fills its place, and what was placed, right or wrong, stays plain.
#include "judge/judge_app.h"
#include "scene/clip.h"
#include "tables/kind_members.h"

namespace pelmora::test {

namespace {

// A snapped piece is at least this share of its slot across, and no larger than the slot.
constexpr double kFills = 0.7;

std::vector<KindMember> shrinking() {
  std::vector<KindMember> out;
  for (const KindMember& m : kindMembers())
    if (m.snapScale && *m.snapScale < 1) out.push_back(m);
  return out;
}

class SnappedPieceTest : public JudgeApp, public ::testing::WithParamInterface<KindMember> {};

TEST_P(SnappedPieceTest, FillsTheSlotItSnapsOnto) {
  const KindMember& m = GetParam();
  Screen* s = open(m.run, std::string(m.screen));
  ASSERT_NE(s, nullptr);
  for (const char* slot : {"b1", "b2"}) {
    const Point at = item(s, slot).position();
    // a1 onto the first slot, whatever its kind; then the same piece onto the second.
    dragTo(s, "a1", at);
    ASSERT_EQ(item(s, "a1").position().x, at.x) << slot << ": no snap";
    const Rect piece = item(s, "a1").bounds(), place = item(s, slot).bounds();
    EXPECT_GE(piece.w, kFills * place.w) << slot << ": a " << piece.w << " px piece in a " << place.w << " px slot";
    EXPECT_LE(piece.w, place.w) << slot << ": the piece hides its slot";
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, SnappedPieceTest, ::testing::ValuesIn(shrinking()), [](const auto& info) {
  return "run" + std::to_string(info.param.run) + "_" + std::string(info.param.screen);
});

}  // namespace

}  // namespace pelmora::test
