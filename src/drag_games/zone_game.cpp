/*
 * Judges where pieces lie only when the verdict is asked for; a release merely ends the drag. The
 * row picks one of three rules, and each first gathers the names of the pieces found in each zone,
 * then checks those lists. The rules append to zoneLists_, so it must be empty before each
 * verdict, which is what emptyLists is for. On screens with hidden zones, clicks on the buttons
 * reveal a zone and its animation, and a restart hides them again.
 */
#include "drag_games/zone_game.h"

#include "scene/names.h"

#include <algorithm>

#include "judge/hit_test.h"
#include "judge/kind_num.h"

namespace pelmora {

namespace {

constexpr std::string_view kZoneAnimationPrefix = "mc";


// Joins with commas and no spaces, so a1 and a3 give "a1,a3"; an empty list gives an empty string.
std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : ",") + n;
  return out;
}

}  // namespace

ZoneGame::ZoneGame(Screen& screen, int run, ScreenKind kind, const ZoneMember& row)
    : JudgedFrame(screen, run, kind, row.policy),
      drag(*this, pieceDrag({row.pieces, 0, std::string(row.piecePrefix)})),
      row_(row),
      zoneLists_(row.zones.size()),
      zonePasses_(row.zones.size(), false),
      inOwnZone_(static_cast<size_t>(row.pieces), 0) {
  // A release only ends the drag.
  drag.dropAction = nullptr;
  judge.rule = [this] { return verdict(); };
  // Without emptying between verdicts, a second one would add the same names again, and a zone
  // holding two pieces would count four.
  judge.resetRule = [this] { emptyLists(); };
}

void ZoneGame::startBoard() {
  if (row_.hiddenZones) {
    for (size_t i = 0; i < row_.zones.size(); ++i) {
      const std::string n = std::to_string(i + 1);
      zone(i).setVisible(false);
      need(std::string(kZoneAnimationPrefix) + n).setVisible(false);
      need("b" + n).on(PointerKind::Click, bind(this, &ZoneGame::revealZone));
    }
  }
  drag.start();
}

void ZoneGame::revealZone(const PointerEvent& e) {
  // The number in the button's name picks the zone: b2 gives 2, which plays mc2 and shows the zone
  // at index 1. A name without a number gives 0 and is turned away below.
  const int n = numberAfter(e.currentTarget->name(), 1).value_or(0);
  if (n < 1 || n > static_cast<int>(row_.zones.size())) return;
  Clip& anim = need(std::string(kZoneAnimationPrefix) + std::to_string(n));
  anim.gotoAndPlay(2);
  anim.setVisible(true);
  zone(static_cast<size_t>(n - 1)).setVisible(true);
}

bool ZoneGame::verdict() {
  switch (row_.rule) {
    case ZoneRule::SameKind: return sameKind();
    case ZoneRule::PointInZone: return pointInZone();
    case ZoneRule::NameList: return nameList();
  }
  return false;
}

// Compares neighbours only, which is enough to tell whether all kinds are equal. Kinds 3, 3, 5 set
// the flag true at the first pair and false at the second, where the loop stops.
bool ZoneGame::oneKind(const std::vector<std::string>& list, int k) {
  // A list of fewer than two pieces leaves the flag as it was.
  std::vector<bool>::reference fk = zonePasses_[static_cast<size_t>(k - 1)];
  for (size_t i = 0; i + 1 < list.size(); ++i) {
    if (kindNum(need(list[i])) != kindNum(need(list[i + 1]))) {
      fk = false;
      break;
    }
    fk = true;
  }
  return fk;
}

bool ZoneGame::sameKind() {
  for (size_t i = 0; i < row_.zones.size(); ++i)
    for (int n = 1; n <= row_.pieces; ++n)
      if (boxTest(drag.piece(n), zone(i))) zoneLists_[i].push_back(drag.piece(n).name());
  bool right = true;
  // oneKind stands first in the condition so that it runs for every zone and updates its flag even
  // after an earlier zone failed. The size test also keeps an old flag from passing a zone: with
  // exactly two pieces the flag has just been written.
  for (size_t i = 0; i < row_.zones.size(); ++i)
    right = oneKind(zoneLists_[i], static_cast<int>(i + 1)) && zoneLists_[i].size() == 2 && right;
  if (row_.traces) logFlags();
  return right;
}

bool ZoneGame::pointInZone() {
  for (int i = 1; i <= row_.pieces; ++i) {
    // zoneOf numbers zones from 1, so 1 is taken off for the index.
    const size_t own = static_cast<size_t>(row_.zoneOf[static_cast<size_t>(i - 1)] - 1);
    Clip& piece = drag.piece(i);
    // Roles exchanged: the piece gives the point, its zone the box.
    const bool inside = pointTest(zone(own), piece);
    inOwnZone_[static_cast<size_t>(i - 1)] = inside ? 1 : 0;
    if (inside) zoneLists_[own].push_back(piece.name());
  }
  bool right = true;
  // The loop ends at the first piece outside its zone, so the trace does too: states 1, 0, 1 log
  // only 1 and 0.
  for (size_t i = 0; i < inOwnZone_.size() && right; ++i) {
    if (row_.traces) log(std::to_string(inOwnZone_[i]));
    right = inOwnZone_[i] == 1;
  }
  // Each piece counts only in its own zone, so the lists are full exactly when every piece is in.
  for (size_t z = 0; z < zoneLists_.size(); ++z) {
    // Counts the pieces that belong to this zone. With zoneOf {1, 1, 2}, zone 1 must hold two
    // names and zone 2 one.
    size_t owners = 0;
    for (int own : row_.zoneOf) owners += static_cast<size_t>(own) == z + 1;
    right = right && zoneLists_[z].size() == owners;
  }
  return right;
}

bool ZoneGame::nameList() {
  // Pieces form the outer loop, so each list is in order of piece number, whatever order they were
  // dropped in. The answers must be written in that order too, as they are compared as text. A
  // piece overlapping two zones is listed in both.
  for (int i = 1; i <= row_.pieces; ++i)
    for (size_t n = 0; n < row_.zones.size(); ++n)
      if (boxTest(drag.piece(i), zone(n))) zoneLists_[n].push_back(drag.piece(i).name());
  bool right = true;
  for (size_t n = 0; n < row_.zones.size(); ++n) {
    zonePasses_[n] = joined(zoneLists_[n]) == row_.answers[n];
    right = right && zonePasses_[n];
  }
  if (row_.traces) logFlags();
  return right;
}

void ZoneGame::logFlags() {
  for (bool fk : zonePasses_) log(fk ? "true" : "false");
}

void ZoneGame::emptyLists() {
  for (auto& list : zoneLists_) list.clear();
}

void ZoneGame::resetJudgedBoard() {
  std::fill(inOwnZone_.begin(), inOwnZone_.end(), 0);
  if (row_.hiddenZones) {
    for (size_t i = 0; i < row_.zones.size(); ++i) {
      // The animation is hidden where it stands, not sent to a frame.
      zone(i).setVisible(false);
      need(std::string(kZoneAnimationPrefix) + std::to_string(i + 1)).setVisible(false);
      zonePasses_[i] = false;
    }
  }
  // Names gathered by an earlier verdict must not outlast the board they describe.
  emptyLists();
  drag.goHome();
}

}  // namespace pelmora
