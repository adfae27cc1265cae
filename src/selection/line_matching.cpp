#include "selection/line_matching.h"

#include "scene/names.h"
#include "selection/items.h"

namespace pelmora {

namespace {
constexpr double kLineWidth = 3;
constexpr uint32_t kLineColour = 0xFF0000;
}  // namespace

LineMatching::LineMatching(Screen& screen, int run, ScreenKind kind, const LineMember& row)
    : JudgedFrame(screen, run, kind, row.policy),
      row_(row),
      left_(countNumbered(screen.root(), "a")),
      right_(countNumbered(screen.root(), "b")) {
  judge.rule = [this] { return panduan(keyedCount() + 1); };
}

void LineMatching::startBoard() {
  // Made after the next slot, so lines lie above the next screen; cleared before it loads.
  sp = std::make_shared<Ink>();
  sp->setName("sp");
  root().addChild(sp);
  pairLists.assign(static_cast<size_t>(keyedCount()), std::nullopt);
  flagA = flagB = true;
  for (int m = 1; m <= right_; ++m) takeClicks(Side::Right, m);
  for (int k = 1; k <= left_; ++k) takeClicks(Side::Left, k);
}

void LineMatching::startJudge() {
  flag = false;
  f.assign(pairLists.size(), false);
  judge.start();
}

void LineMatching::aFun1(const PointerEvent& e) { clicked(Side::Left, *e.currentTarget); }
void LineMatching::bFun1(const PointerEvent& e) { clicked(Side::Right, *e.currentTarget); }

void LineMatching::clicked(Side side, DisplayObject& item) {
  const bool left = side == Side::Left;
  const bool starts = left ? flagA : flagB;
  clearGlow();
  (left ? an : bn) = itemNumber(item);
  if (starts) {
    // A second pick on the same side starts afresh: nothing is drawn between the two.
    glow.creatFilter(item);
    sp->lineStyle(kLineWidth, kLineColour, 1);
    sp->moveTo(registrationIn(*sp, item));
    (left ? flagB : flagA) = false;
    return;
  }
  sp->lineTo(registrationIn(*sp, item));
  clearGlow();
  disable(Side::Left, an);
  disable(Side::Right, bn);
  flagA = flagB = true;
  int key = row_.keyed == PairKey::RightItem ? bn : an;
  if (key >= 1 && key <= static_cast<int>(pairLists.size()))
    pairLists[static_cast<size_t>(key - 1)] = Pair{itemName('a', an), itemName('b', bn)};
}

bool LineMatching::panduan(int count) {
  auto matches = [](const Pair& p) { return p.left.substr(1) == p.right.substr(1); };
  for (int k = 1; k < count; ++k) {
    const std::optional<Pair>* list = k <= static_cast<int>(pairLists.size()) ? &pairLists[static_cast<size_t>(k - 1)] : nullptr;
    const bool empty = !list || !list->has_value();
    const size_t judged = row_.form == LineForm::PerLeftItem ? static_cast<size_t>(k - 1) : 0;
    if (empty) {
      if (row_.form != LineForm::Strict) continue;
      f.at(judged) = false;
      break;
    }
    if (!matches(**list)) {
      log("bb");
      f.at(judged) = false;
      break;
    }
    f.at(judged) = true;
  }
  if (row_.form == LineForm::PerLeftItem) {
    flag = !f.empty();
    for (bool v : f) flag = flag && v;
  } else {
    flag = !f.empty() && f[0];
  }
  return flag;
}

void LineMatching::resetJudgedBoard() {
  sp->clear();
  flag = false;
  f.assign(f.size(), false);
  pairLists.assign(pairLists.size(), std::nullopt);
  for (int k = 1; k <= left_; ++k) takeClicks(Side::Left, k);
  for (int m = 1; m <= right_; ++m) takeClicks(Side::Right, m);
  flagA = flagB = true;
  clearGlow();
}

void LineMatching::beforeNext() {
  if (row_.nextArms) judge.arm();
  resetJudgedBoard();
}

void LineMatching::clearGlow() {
  for (int m = 1; m <= right_; ++m) glow.removFilter(need(itemName('b', m)));
  for (int k = 1; k <= left_; ++k) glow.removFilter(need(itemName('a', k)));
}

// Attaching a handler an item still has, or letting an item that never let clicks through take
// them, changes nothing: either way of disabling a joined item is undone alike.
void LineMatching::takeClicks(Side side, int number) {
  Clip& item = need(itemName(side == Side::Left ? 'a' : 'b', number));
  if (side == Side::Left) item.on(PointerKind::Click, bind(this, &LineMatching::aFun1));
  else item.on(PointerKind::Click, bind(this, &LineMatching::bFun1));
  item.setPointerEnabled(true);
}

void LineMatching::disable(Side side, int number) {
  Clip& item = need(itemName(side == Side::Left ? 'a' : 'b', number));
  if (row_.joined == JoinedItem::ClickThrough) {
    item.setPointerEnabled(false);
  } else if (side == Side::Left) {
    item.off(PointerKind::Click, this, &LineMatching::aFun1);
  } else {
    item.off(PointerKind::Click, this, &LineMatching::bFun1);
  }
}

}  // namespace pelmora
