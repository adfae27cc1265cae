#include "selection/frame_line_matching.h"

#include "selection/items.h"

namespace pelmora {

namespace {
constexpr double kLineWidth = 2;
constexpr uint32_t kLineColour = 0xFF0000;
}  // namespace

FrameLineMatching::FrameLineMatching(Screen& screen, int run, ScreenKind kind, const FrameLineMember& row)
    : JudgedFrame(screen, run, kind, row.policy), row_(row) {
  judge.rule = [this] { return verdict(); };
}

void FrameLineMatching::startBoard() {
  // Above the next slot: next clears it before the next game shows.
  lines_ = std::make_shared<Ink>();
  lines_->setName("sp");
  root().addChild(lines_);
  resetJudgedBoard();
}

// Restart and next; the judge's share of restart comes before.
void FrameLineMatching::resetJudgedBoard() {
  lines_->clear();
  for (int k = 1; k <= row_.pairs; ++k) {
    Clip& a = need(itemName('a', k));
    Clip& b = need(itemName('b', k));
    a.gotoAndStop(1);
    b.gotoAndStop(1);
    a.setAlpha(kFree);
    b.setAlpha(kFree);
    a.on(PointerKind::Click, bind(this, &FrameLineMatching::clickLeft));
    b.on(PointerKind::Click, bind(this, &FrameLineMatching::clickRight));
  }
  leftPicked_ = rightPicked_ = false;
}

void FrameLineMatching::clickLeft(const PointerEvent& e) {
  Clip& item = static_cast<Clip&>(*e.currentTarget);
  lastLeft_ = itemNumber(item);
  if (rightPicked_) {
    finish(item);
    return;
  }
  // Nothing picked, or another left item: the pick goes to this one.
  pick(item);
  leftPicked_ = true;
}

void FrameLineMatching::clickRight(const PointerEvent& e) {
  Clip& item = static_cast<Clip&>(*e.currentTarget);
  lastRight_ = itemNumber(item);
  if (leftPicked_) {
    finish(item);
    return;
  }
  pick(item);
  rightPicked_ = true;
}

void FrameLineMatching::pick(Clip& item) {
  allToRest();
  item.gotoAndStop(2);
  lines_->lineStyle(kLineWidth, kLineColour, 1);
  lines_->moveTo(registrationIn(*lines_, item));
}

// Joins the left and the right item clicked last; both take no more clicks, right pair or wrong.
void FrameLineMatching::finish(Clip& clicked) {
  allToRest();
  lines_->lineTo(registrationIn(*lines_, clicked));
  leftPicked_ = rightPicked_ = false;
  Clip& a = need(itemName('a', lastLeft_));
  Clip& b = need(itemName('b', lastRight_));
  const double mark = lastLeft_ == lastRight_ ? kRight : kFree;
  a.setAlpha(mark);
  b.setAlpha(mark);
  a.off(PointerKind::Click, this, &FrameLineMatching::clickLeft);
  b.off(PointerKind::Click, this, &FrameLineMatching::clickRight);
}

void FrameLineMatching::allToRest() {
  for (int k = 1; k <= row_.pairs; ++k) {
    need(itemName('a', k)).gotoAndStop(1);
    need(itemName('b', k)).gotoAndStop(1);
  }
}

bool FrameLineMatching::verdict() {
  for (int k = 1; k <= row_.pairs; ++k)
    if (need(itemName('a', k)).alpha() != kRight || need(itemName('b', k)).alpha() != kRight) return false;
  return true;
}

}  // namespace pelmora
