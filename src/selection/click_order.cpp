/*
 * Runs a board where the order of the clicks is the answer. A click turns its item into a text
 * entry, draws the next polyline segment where the row gives a width, and appends the entry if the
 * repeat rule lets it in. The verdict joins the record and looks for an equal accepted answer. The
 * drawing reads the record to tell whether a line has begun, so restart clears both together.
 */
#include "selection/click_order.h"

#include <algorithm>

#include "scene/names.h"
#include "selection/items.h"

namespace pelmora {

namespace {
constexpr uint32_t kLineColour = 0xFF0000;

}  // namespace

ClickOrder::ClickOrder(Screen& screen, int run, ScreenKind kind, const ClickOrderMember& row)
    : JudgedFrame(screen, run, kind, row.policy), row_(row), items_(expandNames(row.items)) {
  nextReset = row.next;
  judge.rule = [this] { return verdict(); };
  if (row.traceRecord) judge.afterVerdict = [this](bool) { log(joinedRecord()); };
  if (!row.rightClip.empty()) judge.onRight = [this] { need(row_.rightClip).gotoAndPlay(2); };
  if (const PenVariant* v = row.pen ? penVariantOf(run, row.screen) : nullptr) pen.emplace(*this, *v);
}

void ClickOrder::startBoard() {
  if (pen) pen->start();
  if (row_.lineWidth > 0) {
    line_ = std::make_shared<Ink>();
    line_->setName("sp");
    if (row_.overlayBeneath.empty()) {
      root().addChild(line_);
    } else {
      // Taking the overlay's own child index moves the overlay up by one and leaves the line
      // directly beneath it.
      Clip& above = need(row_.overlayBeneath);
      root().addChildAt(line_, static_cast<size_t>(root().childIndex(above)));
    }
  }
  record_.clear();
  for (const auto& name : items_) need(name).on(PointerKind::Click, bind(this, &ClickOrder::clickItem));
}

void ClickOrder::clickItem(const PointerEvent& e) {
  DisplayObject& item = *e.currentTarget;
  const std::string str = row_.entry == Entry::Number ? std::to_string(itemNumber(item)) : item.name();
  if (row_.vanish) item.setAlpha(0);
  // Drawing comes before the append, because an empty record is what marks the first click. A
  // click that the repeat rule leaves out still draws its segment.
  if (line_) {
    // The first click after a clear only places the pen.
    if (record_.empty()) {
      line_->lineStyle(row_.lineWidth, kLineColour, 1);
      line_->moveTo(registrationIn(*line_, item));
    } else {
      line_->lineTo(registrationIn(*line_, item));
    }
  }
  if (appends(str)) record_.push_back(str);
  if (row_.traceLength) log(std::to_string(record_.size()));
}

bool ClickOrder::appends(const std::string& entry) const {
  const bool held = std::find(record_.begin(), record_.end(), entry) != record_.end();
  switch (row_.repeat) {
    case Repeat::Again: return true;
    case Repeat::Nothing: return !held;
    case Repeat::ClosingLoop: {
      // With a1..a20 and 20 entries held, one more "20" goes in as the 21st; the size is then 21,
      // so no later repeat passes. The comparison is with bare digits, so it needs Entry::Number.
      int highest = 0;
      for (const auto& name : items_) highest = std::max(highest, numberAfter(name, 1).value_or(0));
      return !held || (record_.size() == items_.size() && entry == std::to_string(highest));
    }
  }
  return false;
}

std::string ClickOrder::joinedRecord() const {
  std::string out;
  for (size_t i = 0; i < record_.size(); ++i) out += (i ? "," : "") + record_[i];
  return out;
}

bool ClickOrder::verdict() const {
  // The whole record has to match, so one extra entry fails it until the record is cleared.
  // Skipping an empty answer keeps an empty record from passing.
  const std::string record = joinedRecord();
  for (std::string_view answer : row_.answers)
    if (!answer.empty() && record == answer) return true;
  return false;
}

void ClickOrder::resetJudgedBoard() {
  if (line_) line_->clear();
  if (!row_.rightClip.empty()) need(row_.rightClip).gotoAndStop(1);
  if (row_.restartAlpha)
    for (const auto& name : items_) need(name).setAlpha(*row_.restartAlpha);
  record_.clear();
  if (pen) pen->restart();
}

void ClickOrder::beforeNext() {
  JudgedFrame::beforeNext();
  if (pen) pen->beforeNext();
}

}  // namespace pelmora
