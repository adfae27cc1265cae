/*
 * Checks each row of kindMembers() and kindReuses() first as a screen file, then as a game in
 * play. The file test counts the numbered pieces and slots and checks the pieces' size, centring
 * and stacking. The play test opens the same screen, reads the kinds from its live clips, works
 * out a right and a wrong answer from them, and goes through both rounds with a restart after
 * each. Both suites take their rows from allRows(), so a row added to either table is tested both
 * ways.
 */
#include "tables/kind_members.h"


#include "app/app.h"
#include "judge/judge_app.h"
#include "judge/kind_match.h"
#include "judge/kind_num.h"
#include "package/screen_file.h"
#include "scene/names.h"
#include "scene/pictures.h"
#include "support/app_fixture.h"
#include "tables/lesson_runs.h"

namespace pelmora {
// Rows are named in failures by their run and screen.
void PrintTo(const KindMember& m, std::ostream* os) { *os << "run " << m.run << " " << m.screen; }
}  // namespace pelmora

namespace pelmora::test {

namespace {

std::vector<KindMember> allRows() {
  std::vector<KindMember> rows(kindMembers().begin(), kindMembers().end());
  rows.insert(rows.end(), kindReuses().begin(), kindReuses().end());
  return rows;
}

// gtest needs names that are unique within a suite, so a run and screen pair may stand only once
// across both tables.
std::string rowName(const ::testing::TestParamInfo<KindMember>& info) {
  return "run" + std::to_string(info.param.run) + "_" + std::string(info.param.screen);
}

// Both numbers count from 1, as the clip names do: {3, 1} drags a3 to b1.
struct Move {
  int piece;
  int slot;
};

// Each slot in turn takes the first unused piece of its kind.
std::vector<Move> rightAnswer(const std::vector<int>& pieceKinds, const std::vector<int>& slotKinds) {
  // Pieces of kinds {2, 1, 2} and slots of kinds {2, 2} give {1, 1} and {3, 2}; a2 is left at
  // home.
  std::vector<Move> moves;
  std::vector<bool> used(pieceKinds.size(), false);
  for (size_t n = 0; n < slotKinds.size(); ++n)
    for (size_t k = 0; k < pieceKinds.size(); ++k)
      if (!used[k] && pieceKinds[k] == slotKinds[n]) {
        used[k] = true;
        moves.push_back({static_cast<int>(k + 1), static_cast<int>(n + 1)});
        break;
      }
  // A slot with no free piece of its kind adds no move, so the list can be shorter than the slots.
  return moves;
}

// The first slot b1 with a piece of another kind; none where every piece fits it.
std::optional<Move> wrongMove(const std::vector<int>& pieceKinds, const std::vector<int>& slotKinds) {
  // slotKinds[0] is read unchecked, so the board needs a slot. Pieces {1, 1, 2} against a first
  // slot of kind 1 give {3, 1}.
  for (size_t k = 0; k < pieceKinds.size(); ++k)
    if (pieceKinds[k] != slotKinds[0]) return Move{static_cast<int>(k + 1), 1};
  return std::nullopt;
}

class KindMemberFileTest : public ::testing::TestWithParam<KindMember> {};

// The board is the file's: a1.. and b1.. of kind symbols, every one of them
// in the numbered run the logic counts, and a board a child can play.
TEST_P(KindMemberFileTest, ScreenFileHoldsAPlayableBoardOfNumberedPiecesAndSlots) {
  const KindMember& m = GetParam();
  package::ScreenFile sf = readScreenFile(screenPath(m.run, m.screen));
  // The index also serves as depth: a later placement lies above an earlier one.
  auto indexOf = [&](const std::string& name) -> int {
    for (size_t i = 0; i < sf.root.placements.size(); ++i)
      if (sf.root.placements[i].name == name) return static_cast<int>(i);
    return -1;
  };
  // A missing name gives -1, so one test for > 0 refuses both a missing placement and a symbol of
  // no kind.
  auto kindAt = [&](const std::string& name) {
    int i = indexOf(name);
    return i < 0 ? -1 : kindNum(sf.root.placements[static_cast<size_t>(i)].symbol);
  };
  // As the logic counts them: up to the first that is missing or of no kind.
  auto numbered = [&](const char* prefix) {
    int n = 0;
    while (kindAt(prefix + std::to_string(n + 1)) > 0) ++n;
    return n;
  };
  // Counts past gaps: with a1, a2 and a4 on the board numbered() stops at 2 while this gives 3,
  // and the mismatch exposes a4.
  auto ofAKind = [&](char prefix) {
    return std::count_if(sf.root.placements.begin(), sf.root.placements.end(), [&](const package::Placement& p) {
      return p.name.size() > 1 && p.name[0] == prefix && numberAfter(p.name, 1) && kindNum(p.symbol) > 0;
    });
  };
  const int pieces = numbered("a"), slots = numbered("b");
  // Without this, a board with no pieces would leave lowestPiece at 1 << 30 and pass the stacking
  // check.
  ASSERT_GT(pieces, 0);
  ASSERT_GT(slots, 0);
  int lowestPiece = 1 << 30, highestSlot = -1;
  for (int k = 1; k <= pieces; ++k) {
    std::string name = "a" + std::to_string(k);
    ASSERT_GT(kindAt(name), 0) << name;
    const auto& p = sf.root.placements[static_cast<size_t>(indexOf(name))];
    // Posed at 0, 0, so the box's centre is its offset from the registration point. Scale and
    // rotation count: an unrotated picture 60 wide at scale 2 measures 120 and passes.
    Rect box = Matrix::pose(0, 0, p.scaleX, p.scaleY, p.rotation).apply(picturesBounds(sf.symbol(p.symbol)->frames[0].pictures));
    EXPECT_GE(box.w, 110) << name << " is too small to drag";
    EXPECT_GE(box.h, 110) << name << " is too small to drag";
    EXPECT_NEAR(box.centre().x, 0, 12) << name << " is not registered at its centre";
    EXPECT_NEAR(box.centre().y, 0, 12) << name << " is not registered at its centre";
    lowestPiece = std::min(lowestPiece, indexOf(name));
  }
  EXPECT_EQ(ofAKind('a'), pieces) << "a piece of a kind outside a1..a" << pieces;
  for (int n = 1; n <= slots; ++n) highestSlot = std::max(highestSlot, indexOf("b" + std::to_string(n)));
  EXPECT_EQ(ofAKind('b'), slots) << "a slot of a kind outside b1..b" << slots;
  EXPECT_LT(highestSlot, lowestPiece) << "a slot lies above a piece";
}

INSTANTIATE_TEST_SUITE_P(Rows, KindMemberFileTest, ::testing::ValuesIn(allRows()), rowName);

class KindMemberPlayTest : public JudgeApp, public ::testing::WithParamInterface<KindMember> {
 protected:
  // Element 0 is the kind of clip 1; rightAnswer() and wrongMove() add the 1 back.
  std::vector<int> kindsOf(Screen* s, const char* prefix, int count) {
    std::vector<int> kinds;
    for (int i = 1; i <= count; ++i) kinds.push_back(kindNum(item(s, prefix + std::to_string(i))));
    return kinds;
  }
  // homes and scales run in parallel from a1, so both need an entry for each piece.
  void expectBoardAtHome(Screen* s, const std::vector<Point>& homes, const std::vector<double>& scales) {
    for (size_t k = 0; k < homes.size(); ++k) {
      Clip& p = item(s, "a" + std::to_string(k + 1));
      EXPECT_EQ(p.position(), homes[k]) << p.name();
      EXPECT_DOUBLE_EQ(p.scaleX(), scales[k]) << p.name();
    }
  }
  // Every drop must snap, a piece of the wrong kind too: the board is judged only when jiangli is
  // pressed.
  void place(Screen* s, const std::vector<Move>& moves) {
    for (const Move& mv : moves) {
      Clip& slot = item(s, "b" + std::to_string(mv.slot));
      dragTo(s, "a" + std::to_string(mv.piece), slot.position());
      EXPECT_EQ(item(s, "a" + std::to_string(mv.piece)).position(), slot.position()) << "a" << mv.piece << " did not snap";
    }
  }
};

// Right placement "dui", restart, wrong placement "cuo", restart; back leaves nothing behind.
TEST_P(KindMemberPlayTest, PlayedAsAChildWould) {
  const KindMember& m = GetParam();
  Screen* s = openScreen(m.run, std::string(m.screen));
  ASSERT_NE(s, nullptr);
  // Stops here on any other logic, before the next line dereferences the same cast.
  ASSERT_NE(dynamic_cast<KindMatch*>(s->logic()), nullptr);
  const BoardNames& names = dynamic_cast<KindMatch*>(s->logic())->drag.settings().names;
  std::vector<int> pieceKinds = kindsOf(s, "a", names.pieces), slotKinds = kindsOf(s, "b", names.slots);
  std::vector<Point> homes;
  std::vector<double> restartScales;
  for (int k = 1; k <= names.pieces; ++k) {
    homes.push_back(item(s, "a" + std::to_string(k)).position());
    // Recorded before the first drag. A row's restartScale wins; without one, a piece must return
    // to the scale it opened with.
    restartScales.push_back(m.restartScale.value_or(item(s, "a" + std::to_string(k)).scaleX()));
  }
  for (int n = 1; n <= names.slots; ++n) EXPECT_EQ(item(s, "b" + std::to_string(n)).alpha() == 0, !m.visibleSlots);

  place(s, rightAnswer(pieceKinds, slotKinds));
  press(s, "jiangli");
  EXPECT_EQ(count("dui"), 1u);
  EXPECT_EQ(count("cuo"), 0u);
  EXPECT_NE(feedbackOn(s), nullptr);
  waitForFeedbackEnd(s);
  press(s, "fanhui");
  expectBoardAtHome(s, homes, restartScales);

  // Where every piece fits b1 nothing is moved, and the empty board must be judged wrong as well.
  if (auto wrong = wrongMove(pieceKinds, slotKinds)) place(s, {*wrong});
  press(s, "jiangli");
  EXPECT_EQ(count("cuo"), 1u);
  // The counts run on across rounds: this is still the first round's dui, so the wrong board added
  // none.
  EXPECT_EQ(count("dui"), 1u);
  waitForFeedbackEnd(s);
  press(s, "fanhui");
  expectBoardAtHome(s, homes, restartScales);

  press(s, "back");
  advance(500);
  EXPECT_EQ(screen(s == nullptr ? "" : screenPath(m.run, m.screen)), nullptr);
  // Anything the screen made and left alive would show as a difference from the menu's counters.
  EXPECT_EQ(rt->counters(), menuBaseline) << describe(rt->counters());
}

INSTANTIATE_TEST_SUITE_P(Rows, KindMemberPlayTest, ::testing::ValuesIn(allRows()), rowName);

}  // namespace

}  // namespace pelmora::test
