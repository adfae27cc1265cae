#include "selection/frame_line_matching.h"

#include "selection/items.h"

namespace pelmora {

namespace {
constexpr double kLineWidth = 2;
constexpr uint32_t kLineColour = 0xFF0000;
}  // namespace

FrameLineMatching::FrameLineMatching(Screen& screen, int run, ScreenKind kind, const FrameLineMember& row)
    : JudgedFrame(screen, run, kind, row.policy), row_(row) {
  judge.rule = [this] { return rule(); };
}

void FrameLineMatching::startBoard() {
  // Above the next slot: next clears it before the next game shows.
  sp = std::make_shared<Ink>();
  sp->setName("sp");
  root().addChild(sp);
  resetJudgedBoard();
}

// Restart and next; the judge's share of restart comes before.
void FrameLineMatching::resetJudgedBoard() {
  sp->clear();
  for (int k = 1; k <= row_.pairs; ++k) {
    Clip& a = need(itemName('a', k));
    Clip& b = need(itemName('b', k));
    a.gotoAndStop(1);
    b.gotoAndStop(1);
    a.setAlpha(kFree);
    b.setAlpha(kFree);
    a.on(PointerKind::Click, bind(this, &FrameLineMatching::chushiA));
    b.on(PointerKind::Click, bind(this, &FrameLineMatching::chushiB));
  }
  flagA = flagB = false;
}

void FrameLineMatching::chushiA(const PointerEvent& e) {
  Clip& item = static_cast<Clip&>(*e.currentTarget);
  n = itemNumber(item);
  if (flagB) {
    finish(item);
    return;
  }
  // Nothing picked, or another left item: the pick goes to this one.
  pick(item);
  flagA = true;
}

void FrameLineMatching::chushiB(const PointerEvent& e) {
  Clip& item = static_cast<Clip&>(*e.currentTarget);
  s = itemNumber(item);
  if (flagA) {
    finish(item);
    return;
  }
  pick(item);
  flagB = true;
}

void FrameLineMatching::pick(Clip& item) {
  allToRest();
  item.gotoAndStop(2);
  sp->lineStyle(kLineWidth, kLineColour, 1);
  sp->moveTo(registrationIn(*sp, item));
}

// Joins left item n and right item s; both take no more clicks, right pair or wrong.
void FrameLineMatching::finish(Clip& clicked) {
  allToRest();
  sp->lineTo(registrationIn(*sp, clicked));
  flagA = flagB = false;
  Clip& a = need(itemName('a', n));
  Clip& b = need(itemName('b', s));
  const double mark = n == s ? kRight : kFree;
  a.setAlpha(mark);
  b.setAlpha(mark);
  a.off(PointerKind::Click, this, &FrameLineMatching::chushiA);
  b.off(PointerKind::Click, this, &FrameLineMatching::chushiB);
}

void FrameLineMatching::allToRest() {
  for (int k = 1; k <= row_.pairs; ++k) {
    need(itemName('a', k)).gotoAndStop(1);
    need(itemName('b', k)).gotoAndStop(1);
  }
}

bool FrameLineMatching::rule() {
  for (int k = 1; k <= row_.pairs; ++k)
    if (need(itemName('a', k)).alpha() != kRight || need(itemName('b', k)).alpha() != kRight) return false;
  return true;
}

}  // namespace pelmora
