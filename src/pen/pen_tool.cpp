/*
 * Moves a pen between its home and the pointer. start records the homes and attaches the click
 * handlers; from then on a click on a pen adds follow to the ticker, and putDown takes it off
 * again and sends the pens home. The held pen is not stored but looked up from number_ when
 * needed, so changing that number is enough to make follow move another pen of the row. The arming
 * form decides when the screen's own item steps run around this.
 */
#include "pen/pen_tool.h"

#include <cctype>

#include "scene/names.h"
#include "scene/runtime.h"

namespace pelmora {

namespace {

constexpr std::string_view kTray = "kuang";

}  // namespace

// Gives 0 when no number follows the letters, the value that number_ also starts with.
int penNumber(std::string_view name) {
  size_t letters = 0;
  while (letters < name.size() && std::isalpha(static_cast<unsigned char>(name[letters]))) ++letters;
  return numberAfter(name, letters).value_or(0);
}

PenTool::PenTool(ScreenLogic& owner, const PenVariant& variant) : owner_(owner), variant_(variant) {}

std::vector<Clip*> PenTool::pens() const {
  const PenSet& set = variant_.pens;
  if (set.single()) return {&owner_.need(set.prefix)};
  std::vector<Clip*> out;
  for (int k = set.first; k <= set.last; ++k) out.push_back(&owner_.need(std::string(set.prefix) + std::to_string(k)));
  return out;
}

Clip& PenTool::heldPen() const {
  const PenSet& set = variant_.pens;
  return owner_.need(set.single() ? std::string(set.prefix) : std::string(set.prefix) + std::to_string(number_));
}

void PenTool::start() {
  const PenSet& set = variant_.pens;
  if (set.single()) {
    singleHome_ = owner_.need(set.prefix).position();
  } else {
    // One slot more than the last number lets a pen's number index its home directly: pens 1 to 3
    // take four slots, and slot 0 stays unused.
    homes_.assign(static_cast<size_t>(set.last) + 1, Point{});
  }
  for (Clip* pen : pens()) {
    if (!set.single()) homes_[static_cast<size_t>(penNumber(pen->name()))] = pen->position();
    pen->on(PointerKind::Click, bind(this, &PenTool::clickPen));
  }
  owner_.need(kTray).on(PointerKind::Click, bind(this, &PenTool::clickTray));
  for (int k = 1; k <= variant_.swatches; ++k)
    owner_.need("a" + std::to_string(k)).on(PointerKind::Click, bind(this, &PenTool::chooseColour));
  held_ = false;
  // Gated items are armed here and not at pick-up, so armItems has to be set before start runs.
  // Until a pen is held, acts keeps their clicks without effect.
  if (variant_.arming == ArmingForm::Gated && armItems) armItems();
}

// Adding, removing and looking up follow all go through this one target; with different targets
// the handler would not be found again.
const DisplayObject& PenTool::tickTarget() const {
  if (variant_.stageTick) return owner_.rt().stage();
  return owner_.root();
}

bool PenTool::following() const { return owner_.rt().ticker().has(tickTarget(), HandlerKey::of(this, &PenTool::follow)); }

bool PenTool::acts() const {
  if (variant_.arming == ArmingForm::Gated || variant_.arming == ArmingForm::AtPickUpGated) return held_;
  return true;
}

void PenTool::sendHome() {
  const PenSet& set = variant_.pens;
  for (Clip* pen : pens()) {
    if (set.single()) {
      pen->setPosition(singleHome_);
    } else {
      pen->setPosition(homes_[static_cast<size_t>(penNumber(pen->name()))]);
    }
    pen->setPointerEnabled(true);
  }
}

void PenTool::clickPen(const PointerEvent& e) {
  if (auto* pen = dynamic_cast<Clip*>(e.currentTarget)) pickUp(*pen);
}

void PenTool::pickUp(Clip& pen) {
  if (variant_.heldFlag) held_ = true;
  // A pen of a row held before goes home; the picked one too, until the next tick.
  if (!variant_.pens.single()) {
    // This turns pointer events back on for the whole row, so it must come before the picked pen's
    // events are turned off below.
    sendHome();
    // Only a row takes its number from the pen. A single pen leaves number_ alone, so a colour
    // chosen earlier survives the pick-up.
    number_ = penNumber(pen.name());
  }
  if (variant_.raise && pen.parent()) pen.parent()->raiseToTop(pen);
  // Going straight from one pen to another runs armItems again with no disarmItems in between.
  if (variant_.arming != ArmingForm::Gated && variant_.arming != ArmingForm::None && armItems) armItems();
  pen.setPointerEnabled(false);
  owner_.rt().ticker().add(tickTarget(), bind(this, &PenTool::follow));
  if (onPickUp) onPickUp();
}

void PenTool::follow() {
  Clip& pen = heldPen();
  Point at = owner_.rt().pointer();
  // The pointer is in stage coordinates, while a clip's position is in those of its parent.
  pen.setPosition(pen.parent() ? pen.parent()->globalToLocal(at) : at);
}

void PenTool::clickTray(const PointerEvent&) { putDown(); }

// Also run by restart and next when no pen may be held. number_ is kept, so heldPen still finds
// the pen afterwards.
void PenTool::putDown() {
  owner_.rt().ticker().remove(tickTarget(), this, &PenTool::follow);
  sendHome();
  if (variant_.heldFlag) held_ = false;
  if (variant_.arming == ArmingForm::WhileHeld && disarmItems) disarmItems();
}

void PenTool::chooseColour(const PointerEvent& e) {
  // The number starts after the one-letter prefix: "a4" gives 4, which is both the ink's colour
  // number and the pen's frame.
  number_ = numberAfter(e.currentTarget->name(), 1).value_or(0);
  // A swatch chosen while the pen lies on its tray changes its colour, not its picture.
  if (following()) heldPen().gotoAndStop(number_);
}

void PenTool::restart() {
  switch (variant_.restart) {
    case PenRestart::Leaves: return;
    case PenRestart::PutsDown: putDown(); return;
    case PenRestart::PutsDownFirstFrame:
      putDown();
      heldPen().gotoAndStop(1);
      return;
    case PenRestart::PutsDownDisarms:
      putDown();
      // putDown disarms only in the WhileHeld form; this covers the other forms too.
      if (disarmItems) disarmItems();
      return;
  }
}

void PenTool::beforeNext() {
  if (variant_.next == PenNext::PutsDown) putDown();
}

}  // namespace pelmora
