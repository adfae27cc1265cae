// The zone games played on their screens: boards made by dragging, judged
// by where the pieces lie; the edge cases of each rule; the hidden zones
// and their buttons.
#include "drag_games/zone_game.h"

#include <sstream>

#include "drag_games/drag_game_app.h"
#include "judge/kind_num.h"
#include "tables/lesson_runs.h"

namespace pelmora {
// Without a printer GoogleTest would show a failing row as raw bytes.
void PrintTo(const ZoneMember& m, std::ostream* os) { *os << "run " << m.run << " " << m.screen; }
}  // namespace pelmora

namespace pelmora::test {

namespace {

std::vector<ZoneMember> rows() { return {zoneMembers().begin(), zoneMembers().end()}; }
std::string rowName(const ::testing::TestParamInfo<ZoneMember>& info) {
  return "run" + std::to_string(info.param.run) + "_" + std::string(info.param.screen);
}

// Cuts at commas only and keeps spaces, so "a1,a2" gives two names. An empty text gives an empty
// list, which stands for a zone that wants no piece.
std::vector<std::string> split(const std::string& names) {
  std::vector<std::string> out;
  std::stringstream in(names);
  for (std::string n; std::getline(in, n, ',');) out.push_back(n);
  return out;
}

struct Move {
  std::string piece;
  Point to;
};

class ZoneApp : public DragGameApp {
 protected:
  std::string pieceName(const ZoneMember& m, int k) { return std::string(m.piecePrefix) + std::to_string(k); }

  // Points for `n` pieces inside a zone, side by side about its centre.
  std::vector<Point> spots(Screen* s, const std::string& zone, size_t n) {
    Point c = centre(s, zone);
    std::vector<Point> out;
    // Spaces the points 110 apart, evenly about the centre: two pieces lie at -55 and 55, three at
    // -110, 0 and 110. The index is turned into a double before the subtraction, since an unsigned
    // one could not go below zero.
    for (size_t i = 0; i < n; ++i) out.push_back({c.x + (static_cast<double>(i) - (static_cast<double>(n) - 1) / 2) * 110, c.y});
    return out;
  }
  // Pairs the pieces with the spots by index. An empty list gives no moves, so that zone is left
  // alone.
  std::vector<Move> into(Screen* s, const std::string& zone, const std::vector<std::string>& pieces) {
    std::vector<Move> out;
    auto at = spots(s, zone, pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) out.push_back({pieces[i], at[i]});
    return out;
  }

  // The pieces of each zone that make the board right, zone by zone.
  std::vector<std::vector<std::string>> rightSets(Screen* s, const ZoneMember& m) {
    // One set per zone, in the order of m.zones. A zone that gets no pieces below keeps an empty
    // set.
    std::vector<std::vector<std::string>> sets(m.zones.size());
    switch (m.rule) {
      case ZoneRule::SameKind: {
        // The first two kinds with exactly two pieces each, one kind to a zone.
        std::map<int, std::vector<std::string>> byKind;
        // The map sorts by kind number, so the order in which kinds first appear is kept apart.
        std::vector<int> order;
        for (int k = 1; k <= m.pieces; ++k) {
          int kind = kindNum(item(s, pieceName(m, k)));
          // Must come before the push below, since an empty list is what marks a kind as new.
          if (byKind[kind].empty()) order.push_back(kind);
          byKind[kind].push_back(pieceName(m, k));
        }
        size_t z = 0;
        // For pieces of kinds 5, 3, 5, 7, 3 the order is 5, 3, 7. Pieces 1 and 3 go to the first
        // zone and 2 and 5 to the second, while kind 7 has a single piece and is passed over.
        for (int kind : order)
          if (byKind[kind].size() == 2 && z < sets.size()) sets[z++] = byKind[kind];
        break;
      }
      case ZoneRule::PointInZone:
        // The entries of zoneOf are zone numbers counted from 1, one for each piece, so both
        // indexes take off 1. An entry must lie between 1 and the number of zones.
        for (int k = 1; k <= m.pieces; ++k) sets[static_cast<size_t>(m.zoneOf[static_cast<size_t>(k - 1)] - 1)].push_back(pieceName(m, k));
        break;
      case ZoneRule::NameList:
        for (size_t z = 0; z < sets.size(); ++z) sets[z] = split(m.answers[z]);
        break;
    }
    return sets;
  }

  // A board that is wrong by one piece: a piece that belongs nowhere, or
  // belongs elsewhere, put in with the first zone's.
  std::vector<std::vector<std::string>> wrongSets(Screen* s, const ZoneMember& m) {
    // Starts from the right board and moves the first piece that is not in the first set. Sets {1,
    // 3} and {2, 6} become {1, 3, 2} and {6}.
    auto sets = rightSets(s, m);
    for (int k = 1; k <= m.pieces; ++k) {
      std::string p = pieceName(m, k);
      bool inFirst = std::find(sets[0].begin(), sets[0].end(), p) != sets[0].end();
      if (inFirst) continue;
      // The piece has to leave its own set first. Otherwise place() would drag it into the first
      // zone and later out again into its own, and the board would end up right.
      for (auto& set : sets) std::erase(set, p);
      sets[0].push_back(p);
      break;
    }
    return sets;
  }

  // Drags zone by zone, so a piece named in two sets ends in the later one. The sets must not
  // outnumber the zones.
  void place(Screen* s, const ZoneMember& m, const std::vector<std::vector<std::string>>& sets) {
    for (size_t z = 0; z < sets.size(); ++z)
      for (const Move& mv : into(s, m.zones[z], sets[z])) {
        drop(s, mv.piece, mv.to);
        // The comparison is exact: a piece that snapped to a spot or went home is reported here,
        // before the judgement.
        EXPECT_EQ(item(s, mv.piece).position(), mv.to) << mv.piece << " did not stay where it was let go";
      }
  }
};

class ZonePlayTest : public ZoneApp, public ::testing::WithParamInterface<ZoneMember> {};

TEST_P(ZonePlayTest, PlayedAsAChildWould) {
  const ZoneMember& m = GetParam();
  Screen* s = open(m.run, std::string(m.screen));
  ASSERT_NE(s, nullptr);
  ASSERT_NE(dynamic_cast<ZoneGame*>(s->logic()), nullptr);
  // Taken before the first drag, as the positions that each restart must bring back.
  const auto homes = positions(s, std::string(m.piecePrefix), m.pieces);
  if (m.hiddenZones) {
    press(s, "b1");
    press(s, "b2");
  }

  place(s, m, rightSets(s, m));
  press(s, "jiangli");
  EXPECT_EQ(count("dui"), 1u);
  EXPECT_EQ(count("cuo"), 0u);
  // Makes sure the feedback is really up, since the drag below would show nothing if it had
  // already gone.
  ASSERT_NE(feedbackSlotOn(s), nullptr);
  // The pieces stay draggable while the feedback plays.
  const Point away{960, 820};
  // The verdict has been given, so moving a piece off the right board must not change it. The
  // restart below then has to bring this piece home as well.
  drop(s, pieceName(m, 1), away);
  EXPECT_EQ(item(s, pieceName(m, 1)).position(), away);
  waitForFeedbackEnd(s);
  press(s, "fanhui");
  EXPECT_EQ(positions(s, std::string(m.piecePrefix), m.pieces), homes);
  // Restart also hides the zones that the buttons opened, and leaves the others in view.
  for (const auto& zone : m.zones) EXPECT_EQ(item(s, zone).visible(), !m.hiddenZones) << zone;

  // Hidden zones are not opened again for this round. They still take pieces and are judged.
  place(s, m, wrongSets(s, m));
  press(s, "jiangli");
  EXPECT_EQ(count("cuo"), 1u);
  EXPECT_EQ(count("dui"), 1u);
  waitForFeedbackEnd(s);
  press(s, "fanhui");
  EXPECT_EQ(positions(s, std::string(m.piecePrefix), m.pieces), homes);
  expectBackLeavesNothing(s);
}

// The lists the rule filled are emptied when the feedback goes, so a second judgement counts afresh.
TEST_P(ZonePlayTest, ARightBoardJudgedAgainAfterTheFeedbackIsRightAgain) {
  const ZoneMember& m = GetParam();
  Screen* s = open(m.run, std::string(m.screen));
  ASSERT_NE(s, nullptr);
  place(s, m, rightSets(s, m));
  press(s, "jiangli");
  waitForFeedbackEnd(s);
  // No restart comes between the two judgements, so on every row the end of the feedback must arm
  // the judge.
  press(s, "jiangli");
  EXPECT_EQ(count("dui"), 2u);
  EXPECT_EQ(count("cuo"), 0u);
}

TEST_P(ZonePlayTest, RestartDuringTheFeedbackArmsTheJudgeUnlessOnlyTheFeedbackDoes) {
  const ZoneMember& m = GetParam();
  Screen* s = open(m.run, std::string(m.screen));
  ASSERT_NE(s, nullptr);
  press(s, "jiangli");
  ASSERT_NE(feedbackSlotOn(s), nullptr);
  press(s, "fanhui");
  press(s, "jiangli");
  // The untouched board gives one "cuo" before the restart. The second press adds another unless
  // the row's policy is AfterFeedback, where a restart during the feedback leaves the judge
  // unarmed.
  EXPECT_EQ(count("cuo"), m.policy == RearmPolicy::AfterFeedback ? 1u : 2u);
}

INSTANTIATE_TEST_SUITE_P(Rows, ZonePlayTest, ::testing::ValuesIn(rows()), rowName);

// Where a case drops a piece: into a zone at an offset, between two zones,
// or just right of a zone's box.
struct Place {
  enum Where { Inside, Between, RightOfBox };
  // The defaults let a case stop early: {"a2", "b1", -60} is a drop inside b1, 60 left of its
  // centre and level with it.
  Place(std::string piece, std::string zone, double dx = 0, double dy = 0, Where where = Inside, std::string other = {})
      : piece(std::move(piece)), zone(std::move(zone)), dx(dx), dy(dy), where(where), other(std::move(other)) {}
  std::string piece;
  std::string zone;
  // Measured from the centre of the zone's box. Between and RightOfBox set x themselves, so only
  // dy counts for them.
  double dx, dy;
  Where where;
  std::string other;   // the second zone, for Between
};

struct ZoneCase {
  const char* name;
  int run;
  const char* screen;
  bool reveal;
  std::vector<Place> drops;
  // Must match every line logged by the judge press, so an extra or missing trace fails the case
  // even if the verdict is right.
  std::vector<std::string> logTail;   // the rule's traces, then the verdict
};

// Where a piece touches two zones it counts in both. In the last case a6 lies across mb1 and mb2:
// mb1 holds a1, a2 and a6, one name too many, and traces "false", while mb2 has its four names and
// traces "true", so the verdict is "cuo".
const ZoneCase kCases[] = {
    {"either_zone_takes_either_pair", 1, "baobao", false,
     {{"a2", "b1", -60}, {"a6", "b1", 60}, {"a1", "b2", -60}, {"a3", "b2", 60}}, {"true", "true", "dui"}},
    {"one_pair_over_both_zones", 1, "baobao", false,
     {{"a1", "b1", 0, -60, Place::Between, "b2"}, {"a3", "b1", 0, 60, Place::Between, "b2"}}, {"true", "true", "dui"}},
    {"a_third_piece_spoils_a_pair", 1, "baobao", false,
     {{"a1", "b1", -60}, {"a3", "b1", 60}, {"a2", "b2", -60}, {"a6", "b2", 60}, {"a4", "b1", 0, 110}},
     {"false", "true", "cuo"}},
    {"empty_board", 1, "baobao", false, {}, {"false", "false", "cuo"}},
    {"picture_over_its_zone_point_outside", 1, "game1", false, {{"b1", "a1", 0, 0, Place::RightOfBox}}, {"0", "cuo"}},
    {"piece_in_another_zone_counts_nowhere", 16, "game2", false,
     {{"a1", "b", 0}, {"a2", "a", -60}, {"a3", "a", 60}, {"a4", "b", -110}, {"a5", "b", 110}, {"a6", "c", -60}, {"a7", "c", 60}},
     {"cuo"}},
    {"hidden_zones_count", 1, "game4", false,
     {{"a1", "mb1", -60}, {"a2", "mb1", 60}, {"a3", "mb2", -165}, {"a4", "mb2", -55}, {"a5", "mb2", 55}, {"a6", "mb2", 165}},
     {"true", "true", "dui"}},
    {"a_name_too_many", 1, "game4", true,
     {{"a1", "mb1", -110}, {"a2", "mb1", 0}, {"a7", "mb1", 110}, {"a3", "mb2", -165}, {"a4", "mb2", -55}, {"a5", "mb2", 55},
      {"a6", "mb2", 165}},
     {"false", "true", "cuo"}},
    {"a_piece_over_both_zones", 1, "game4", true,
     {{"a1", "mb1", -60}, {"a2", "mb1", 60}, {"a3", "mb2", -55}, {"a4", "mb2", 55}, {"a5", "mb2", 165},
      {"a6", "mb1", 0, 0, Place::Between, "mb2"}},
     {"false", "true", "cuo"}},
};

class ZoneCaseTest : public ZoneApp, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(ZoneCaseTest, JudgedAsTheBoardLies) {
  const ZoneCase& c = GetParam();
  Screen* s = open(c.run, c.screen);
  ASSERT_NE(s, nullptr);
  if (c.reveal) {
    press(s, "b1");
    press(s, "b2");
  }
  for (const Place& d : c.drops) {
    Rect zone = item(s, d.zone).bounds();
    Point to = {zone.centre().x + d.dx, zone.centre().y + d.dy};
    // The middle of the gap between the facing edges, so the first zone must be the left one:
    // edges at 600 and 640 give 620.
    if (d.where == Place::Between) to.x = (zone.right() + item(s, d.other).bounds().left()) / 2;
    // The registration point lies 20 outside the box, while a piece reaching more than 20 to its
    // left still overlaps the zone.
    if (d.where == Place::RightOfBox) to.x = zone.right() + 20;
    drop(s, d.piece, to);
  }
  // Proves that the geometry is what the case's name says, so that a verdict cannot come out as
  // expected because the piece missed the zone. Only the first drop is looked at, and an empty
  // board has none.
  if (auto* first = c.drops.empty() ? nullptr : &c.drops.front(); first && first->where != Place::Inside) {
    Clip& piece = item(s, first->piece);
    for (const std::string& z : {first->zone, first->other}) {
      if (z.empty()) continue;
      EXPECT_TRUE(piece.hitTestObject(item(s, z))) << first->piece << " does not reach " << z;
    }
  }
  // Taken after the drops, so that whatever opening, revealing and dragging logged stays out of
  // the comparison.
  const size_t mark = log().size();
  press(s, "jiangli");
  EXPECT_EQ(logSince(mark), c.logTail);
}

INSTANTIATE_TEST_SUITE_P(Cases, ZoneCaseTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ZoneRevealTest : public ZoneApp {};

TEST_F(ZoneRevealTest, AButtonShowsItsZoneWithTheSparkleFromFrameTwoAndRestartHidesThem) {
  Screen* s = open(1, "game4");
  ASSERT_NE(s, nullptr);
  for (const char* hidden : {"mb1", "mb2", "mc1", "mc2"}) EXPECT_FALSE(item(s, hidden).visible()) << hidden;
  press(s, "b1");
  EXPECT_TRUE(item(s, "mb1").visible());
  EXPECT_TRUE(item(s, "mc1").visible());
  EXPECT_FALSE(item(s, "mb2").visible());
  // No time has been advanced since the press, so the button itself must put the sparkle on frame
  // 2.
  EXPECT_EQ(item(s, "mc1").currentFrame(), 2);
  EXPECT_TRUE(item(s, "mc1").isPlaying());
  advance(4 * rt->frameMs());
  EXPECT_GT(item(s, "mc1").currentFrame(), 2);
  // The zone is already in view, so this press shows that the button starts the sparkle again and
  // does not skip a visible one.
  press(s, "b1");
  EXPECT_EQ(item(s, "mc1").currentFrame(), 2) << "a second press plays the sparkle again";
  const int clicks = clicksPlaying();
  press(s, "fanhui");
  EXPECT_FALSE(item(s, "mb1").visible());
  EXPECT_FALSE(item(s, "mc1").visible());
  // The second press put it on frame 2 and the test has advanced no time since, so a restart that
  // rewound it to frame 1 would show here.
  EXPECT_EQ(item(s, "mc1").currentFrame(), 2) << "restart hides the sparkle where it stands";
  EXPECT_EQ(clicksPlaying(), clicks + 1);
}

}  // namespace

}  // namespace pelmora::test
