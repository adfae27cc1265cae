/*
 * Lets the child join left and right items by lines and judges the pairs. Two flags say whether a
 * click on each side starts a line or ends one; ending a line stores the pair in the list of its
 * keyed item and stops both items from taking clicks. The verdict walks those lists and writes its
 * findings into flags that last from one judging to the next. A reset clears lines, lists and
 * flags together and opens all items again.
 */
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
  judge.rule = [this] { return verdict(keyedCount() + 1); };
}

void LineMatching::startBoard() {
  // Made after the next slot, so lines lie above the next screen; cleared before it loads.
  lines_ = std::make_shared<Ink>();
  lines_->setName("sp");
  root().addChild(lines_);
  pairLists_.assign(static_cast<size_t>(keyedCount()), std::nullopt);
  leftStarts_ = rightStarts_ = true;
  for (int m = 1; m <= right_; ++m) takeClicks(Side::Right, m);
  for (int k = 1; k <= left_; ++k) takeClicks(Side::Left, k);
}

void LineMatching::startJudge() {
  // One flag for each pair list, so the board must have sized the lists before the judge starts.
  passes_.assign(pairLists_.size(), false);
  judge.start();
}

void LineMatching::clickLeft(const PointerEvent& e) { clicked(Side::Left, *e.currentTarget); }
void LineMatching::clickRight(const PointerEvent& e) { clicked(Side::Right, *e.currentTarget); }

void LineMatching::clicked(Side side, DisplayObject& item) {
  const bool left = side == Side::Left;
  const bool starts = left ? leftStarts_ : rightStarts_;
  clearGlow();
  (left ? lastLeft_ : lastRight_) = itemNumber(item);
  // Starting drops only the other side's flag. Another pick on this side therefore moves the
  // line's start, while a pick on the other side goes on to draw the segment.
  if (starts) {
    // A second pick on the same side starts afresh: nothing is drawn between the two.
    glow_.addGlow(item);
    lines_->lineStyle(kLineWidth, kLineColour, 1);
    lines_->moveTo(registrationIn(*lines_, item));
    (left ? rightStarts_ : leftStarts_) = false;
    return;
  }
  lines_->lineTo(registrationIn(*lines_, item));
  clearGlow();
  // Both ends are closed whether or not their numbers agree, so a wrong pair stays until the board
  // is reset.
  disable(Side::Left, lastLeft_);
  disable(Side::Right, lastRight_);
  leftStarts_ = rightStarts_ = true;
  // Joining a2 to b5 fills pairLists_[4] where right items are the keys, and pairLists_[1] where
  // left items are.
  int key = row_.keyed == PairKey::RightItem ? lastRight_ : lastLeft_;
  if (key >= 1 && key <= static_cast<int>(pairLists_.size()))
    pairLists_[static_cast<size_t>(key - 1)] = Pair{itemName('a', lastLeft_), itemName('b', lastRight_)};
}

// A pair is right when the digits after the letters agree, as in a3 and b3, and the walk ends at
// the first wrong one. Strict also fails at the first empty list; the other forms step over it.
// Outside PerLeftItem all lists share flag 0, so lists that are right, empty, right fail under
// Strict and pass where empty ones are skipped. PerLeftItem gives each list its own flag and needs
// all of them true.
bool LineMatching::verdict(int count) {
  auto matches = [](const Pair& p) { return p.left.substr(1) == p.right.substr(1); };
  for (int k = 1; k < count; ++k) {
    const std::optional<Pair>* list = k <= static_cast<int>(pairLists_.size()) ? &pairLists_[static_cast<size_t>(k - 1)] : nullptr;
    const bool empty = !list || !list->has_value();
    const size_t judged = row_.form == LineForm::PerLeftItem ? static_cast<size_t>(k - 1) : 0;
    if (empty) {
      if (row_.form != LineForm::Strict) continue;
      passes_.at(judged) = false;
      break;
    }
    if (!matches(**list)) {
      log("bb");
      passes_.at(judged) = false;
      break;
    }
    passes_.at(judged) = true;
  }
  if (row_.form == LineForm::PerLeftItem) {
    bool all = !passes_.empty();
    for (bool v : passes_) all = all && v;
    return all;
  }
  return !passes_.empty() && passes_[0];
}

void LineMatching::resetJudgedBoard() {
  lines_->clear();
  // Where empty lists are skipped, a flag left true would let a cleared board pass.
  passes_.assign(passes_.size(), false);
  pairLists_.assign(pairLists_.size(), std::nullopt);
  for (int k = 1; k <= left_; ++k) takeClicks(Side::Left, k);
  for (int m = 1; m <= right_; ++m) takeClicks(Side::Right, m);
  leftStarts_ = rightStarts_ = true;
  clearGlow();
}

// The board is cleared here for every row; the row decides only whether the judge is armed as
// well.
void LineMatching::beforeNext() {
  if (row_.nextArms) judge.arm();
  resetJudgedBoard();
}

void LineMatching::clearGlow() {
  for (int m = 1; m <= right_; ++m) glow_.removeGlow(need(itemName('b', m)));
  for (int k = 1; k <= left_; ++k) glow_.removeGlow(need(itemName('a', k)));
}

// Attaching a handler an item still has, or letting an item that never let clicks through take
// them, changes nothing: either way of disabling a joined item is undone alike.
void LineMatching::takeClicks(Side side, int number) {
  Clip& item = need(itemName(side == Side::Left ? 'a' : 'b', number));
  if (side == Side::Left) item.on(PointerKind::Click, bind(this, &LineMatching::clickLeft));
  else item.on(PointerKind::Click, bind(this, &LineMatching::clickRight));
  item.setPointerEnabled(true);
}

void LineMatching::disable(Side side, int number) {
  Clip& item = need(itemName(side == Side::Left ? 'a' : 'b', number));
  if (row_.joined == JoinedItem::ClickThrough) {
    item.setPointerEnabled(false);
  } else if (side == Side::Left) {
    item.off(PointerKind::Click, this, &LineMatching::clickLeft);
  } else {
    item.off(PointerKind::Click, this, &LineMatching::clickRight);
  }
}

}  // namespace pelmora
