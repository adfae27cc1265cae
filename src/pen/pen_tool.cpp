#include "pen/pen_tool.h"

#include <cctype>

#include "scene/names.h"
#include "scene/runtime.h"

namespace pelmora {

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
  return owner_.need(set.single() ? std::string(set.prefix) : std::string(set.prefix) + std::to_string(penNum));
}

void PenTool::start() {
  const PenSet& set = variant_.pens;
  if (set.single()) {
    p = owner_.need(set.prefix).position();
  } else {
    xarr.assign(static_cast<size_t>(set.last) + 1, 0);
    yarr.assign(static_cast<size_t>(set.last) + 1, 0);
  }
  for (Clip* pen : pens()) {
    if (!set.single()) {
      xarr[static_cast<size_t>(penNumber(pen->name()))] = pen->x();
      yarr[static_cast<size_t>(penNumber(pen->name()))] = pen->y();
    }
    pen->on(PointerKind::Click, bind(this, &PenTool::penChange));
  }
  owner_.need("kuang").on(PointerKind::Click, bind(this, &PenTool::kuangF));
  for (int k = 1; k <= variant_.swatches; ++k)
    owner_.need("a" + std::to_string(k)).on(PointerKind::Click, bind(this, &PenTool::xuanse));
  isPen = false;
  if (variant_.arming == ArmingForm::Gated && armItems) armItems();
}

const DisplayObject& PenTool::tickTarget() const {
  if (variant_.stageTick) return owner_.rt().stage();
  return owner_.root();
}

bool PenTool::following() const { return owner_.rt().ticker().has(tickTarget(), HandlerKey::of(this, &PenTool::gensui)); }

bool PenTool::acts() const {
  if (variant_.arming == ArmingForm::Gated || variant_.arming == ArmingForm::AtPickUpGated) return isPen;
  return true;
}

void PenTool::sendHome() {
  const PenSet& set = variant_.pens;
  for (Clip* pen : pens()) {
    if (set.single()) {
      pen->setPosition(p);
    } else {
      auto k = static_cast<size_t>(penNumber(pen->name()));
      pen->setPosition({xarr[k], yarr[k]});
    }
    pen->setPointerEnabled(true);
  }
}

void PenTool::penChange(const PointerEvent& e) {
  if (auto* pen = dynamic_cast<Clip*>(e.currentTarget)) pickUp(*pen);
}

void PenTool::pickUp(Clip& pen) {
  if (variant_.heldFlag) isPen = true;
  // A pen of a row held before goes home; the picked one too, until the next tick.
  if (!variant_.pens.single()) {
    sendHome();
    penNum = penNumber(pen.name());
  }
  if (variant_.raise && pen.parent()) pen.parent()->raiseToTop(pen);
  if (variant_.arming != ArmingForm::Gated && variant_.arming != ArmingForm::None && armItems) armItems();
  pen.setPointerEnabled(false);
  owner_.rt().ticker().add(tickTarget(), bind(this, &PenTool::gensui));
  if (onPickUp) onPickUp();
}

void PenTool::gensui() {
  Clip& pen = heldPen();
  Point at = owner_.rt().pointer();
  pen.setPosition(pen.parent() ? pen.parent()->globalToLocal(at) : at);
}

void PenTool::kuangF(const PointerEvent&) { putDown(); }

void PenTool::putDown() {
  owner_.rt().ticker().remove(tickTarget(), this, &PenTool::gensui);
  sendHome();
  if (variant_.heldFlag) isPen = false;
  if (variant_.arming == ArmingForm::WhileHeld && disarmItems) disarmItems();
}

void PenTool::xuanse(const PointerEvent& e) {
  penNum = numberAfter(e.currentTarget->name(), 1).value_or(0);
  // A swatch chosen while the pen lies on its tray changes its colour, not its picture.
  if (following()) heldPen().gotoAndStop(penNum);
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
      if (disarmItems) disarmItems();
      return;
  }
}

void PenTool::beforeNext() {
  if (variant_.next == PenNext::PutsDown) putDown();
}

}  // namespace pelmora
