#include "drag_games/zone_game.h"

#include "scene/names.h"

#include <algorithm>

#include "judge/hit_test.h"
#include "judge/kind_num.h"

namespace pelmora {

namespace {

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : ",") + n;
  return out;
}

}  // namespace

ZoneGame::ZoneGame(Screen& screen, int run, ScreenKind kind, const ZoneMember& row)
    : JudgedFrame(screen, run, kind, row.policy),
      drag(*this, pieceDrag({row.pieces, 0, std::string(row.piecePrefix)})),
      zoneArr(row.zones.size()),
      f(row.zones.size(), false),
      s(static_cast<size_t>(row.pieces), 0),
      row_(row) {
  // A release only ends the drag.
  drag.dropAction = nullptr;
  judge.rule = [this] { return panduan(); };
  judge.resetRule = [this] { emptyLists(); };
}

void ZoneGame::startBoard() {
  if (row_.hiddenZones) {
    for (size_t i = 0; i < row_.zones.size(); ++i) {
      const std::string n = std::to_string(i + 1);
      zone(i).setVisible(false);
      need("mc" + n).setVisible(false);
      need("b" + n).on(PointerKind::Click, bind(this, &ZoneGame::bFun));
    }
  }
  drag.start();
}

void ZoneGame::bFun(const PointerEvent& e) {
  const int n = numberAfter(e.currentTarget->name(), 1).value_or(0);
  if (n < 1 || n > static_cast<int>(row_.zones.size())) return;
  Clip& anim = need("mc" + std::to_string(n));
  anim.gotoAndPlay(2);
  anim.setVisible(true);
  zone(static_cast<size_t>(n - 1)).setVisible(true);
}

bool ZoneGame::panduan() {
  switch (row_.rule) {
    case ZoneRule::SameKind: flag = sameKind(); break;
    case ZoneRule::PointInZone: flag = pointInZone(); break;
    case ZoneRule::NameList: flag = nameList(); break;
  }
  return flag;
}

bool ZoneGame::jiansuo(const std::vector<std::string>& list, int k) {
  // A list of fewer than two pieces leaves the flag as it was.
  std::vector<bool>::reference fk = f[static_cast<size_t>(k - 1)];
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
      if (boxTest(drag.piece(n), zone(i))) zoneArr[i].push_back(drag.piece(n).name());
  bool right = true;
  for (size_t i = 0; i < row_.zones.size(); ++i)
    right = jiansuo(zoneArr[i], static_cast<int>(i + 1)) && zoneArr[i].size() == 2 && right;
  if (row_.traces) logFlags();
  return right;
}

bool ZoneGame::pointInZone() {
  for (int i = 1; i <= row_.pieces; ++i) {
    const size_t own = static_cast<size_t>(row_.zoneOf[static_cast<size_t>(i - 1)] - 1);
    Clip& piece = drag.piece(i);
    // Roles exchanged: the piece gives the point, its zone the box.
    const bool inside = pointTest(zone(own), piece);
    s[static_cast<size_t>(i - 1)] = inside ? 1 : 0;
    if (inside) zoneArr[own].push_back(piece.name());
  }
  bool right = true;
  for (size_t i = 0; i < s.size() && right; ++i) {
    if (row_.traces) log(std::to_string(s[i]));
    right = s[i] == 1;
  }
  // Each piece counts only in its own zone, so the lists are full exactly when every piece is in.
  for (size_t z = 0; z < zoneArr.size(); ++z) {
    size_t owners = 0;
    for (int own : row_.zoneOf) owners += static_cast<size_t>(own) == z + 1;
    right = right && zoneArr[z].size() == owners;
  }
  return right;
}

bool ZoneGame::nameList() {
  for (int i = 1; i <= row_.pieces; ++i)
    for (size_t n = 0; n < row_.zones.size(); ++n)
      if (boxTest(drag.piece(i), zone(n))) zoneArr[n].push_back(drag.piece(i).name());
  bool right = true;
  for (size_t n = 0; n < row_.zones.size(); ++n) {
    f[n] = joined(zoneArr[n]) == row_.answers[n];
    right = right && f[n];
  }
  if (row_.traces) logFlags();
  return right;
}

void ZoneGame::logFlags() {
  for (bool fk : f) log(fk ? "true" : "false");
}

void ZoneGame::emptyLists() {
  for (auto& list : zoneArr) list.clear();
}

void ZoneGame::resetJudgedBoard() {
  flag = false;
  std::fill(s.begin(), s.end(), 0);
  if (row_.hiddenZones) {
    for (size_t i = 0; i < row_.zones.size(); ++i) {
      // The animation is hidden where it stands, not sent to a frame.
      zone(i).setVisible(false);
      need("mc" + std::to_string(i + 1)).setVisible(false);
      f[i] = false;
    }
  }
  emptyLists();
  drag.goHome();
}

}  // namespace pelmora
