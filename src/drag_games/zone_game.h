// Zone games: the child drags pieces into areas of the picture and the
// judge looks only at where they lie at the press. A release leaves a piece
// exactly where it was let go: nothing snaps, hides or changes frame.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drag_games/piece_drag.h"
#include "judge/judged_frame.h"

namespace pelmora {

enum class ZoneRule {
  SameKind,      // each of two zones holds exactly two pieces, and the two are of one kind
  PointInZone,   // each piece's registration point lies inside its own zone
  NameList,      // the names of the pieces over each zone, in piece order, are the zone's answer
};

struct ZoneMember {
  int run;
  std::string_view screen;
  ZoneRule rule;
  std::string_view piecePrefix;
  int pieces;
  std::vector<std::string> zones;
  std::vector<int> zoneOf;            // point in zone: the number of each piece's zone, from 1
  std::vector<std::string> answers;   // name lists: each zone's names joined with ","
  RearmPolicy policy;
  bool traces;                        // the rule writes its flags before the verdict
  bool hiddenZones;                   // zones stay hidden until their buttons b<n> reveal them
};

std::span<const ZoneMember> zoneMembers();

class ZoneGame : public JudgedFrame {
 public:
  ZoneGame(Screen& screen, int run, ScreenKind kind, const ZoneMember& row);

  bool verdict();
  void revealZone(const PointerEvent& e);   // the zone numbered as the button

  const ZoneMember& row() const { return row_; }

  DragAndSnap drag;

 protected:
  void startBoard() override;
  void resetJudgedBoard() override;

 private:
  Clip& zone(size_t i) const { return need(row_.zones[i]); }
  // The same-kind test of zone k's list (k from 1): sets and returns its pass flag.
  bool oneKind(const std::vector<std::string>& list, int k);
  bool sameKind();
  bool pointInZone();
  bool nameList();
  void logFlags();
  void emptyLists();

  ZoneMember row_;
  // The zone lists by zone: piece names in the order the rule visits them.
  // Emptied when the feedback ends and by restart, never when a judgement starts.
  std::vector<std::vector<std::string>> zoneLists_;
  std::vector<bool> zonePasses_;   // by zone
  std::vector<int> inOwnZone_;     // by piece: 1 where it lies in its zone (point in zone)
};

}  // namespace pelmora
