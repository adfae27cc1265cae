/*
 * Joins two clicks into one move: the first stores a source number in chosen_, the second turns it
 * into the slot's frame. sourceChosen_ links them; placing and restart clear it, so one choice
 * fills one slot.
 */
#include "selection/choose_and_place.h"

#include "selection/items.h"

namespace pelmora {

ChooseAndPlace::ChooseAndPlace(Screen& screen, int run, ScreenKind kind, const PlaceMember& row)
    : ActivityFrame(screen, run, kind), row_(row) {}

void ChooseAndPlace::startBoard() {
  sourceChosen_ = false;
  for (int k = 1; k <= row_.sources; ++k) need(itemName('a', k)).on(PointerKind::Click, bind(this, &ChooseAndPlace::chooseSource));
  for (int m = 1; m <= row_.slots; ++m) need(itemName('b', m)).on(PointerKind::Click, bind(this, &ChooseAndPlace::placeInSlot));
}

void ChooseAndPlace::chooseSource(const PointerEvent& e) {
  chosen_ = itemNumber(*e.currentTarget);
  // Cleared on all sources first, so that just the newest choice glows.
  for (int k = 1; k <= row_.sources; ++k) glow_.removeGlow(need(itemName('a', k)));
  glow_.addGlow(*e.currentTarget);
  sourceChosen_ = true;
}

void ChooseAndPlace::placeInSlot(const PointerEvent& e) {
  if (!sourceChosen_) return;
  // A filled slot can be overwritten; the source it showed before stays hidden until restart.
  static_cast<Clip&>(*e.currentTarget).gotoAndStop(chosen_ + 1);
  // Hidden glow and all; a hidden source takes no clicks until restart.
  need(itemName('a', chosen_)).setVisible(false);
  sourceChosen_ = false;
}

void ChooseAndPlace::resetBoard() {
  for (int k = 1; k <= row_.sources; ++k) {
    Clip& source = need(itemName('a', k));
    source.setVisible(true);
    // A placed source was hidden with its glow still on.
    glow_.removeGlow(source);
  }
  for (int m = 1; m <= row_.slots; ++m) need(itemName('b', m)).gotoAndStop(1);
  sourceChosen_ = false;
}

}  // namespace pelmora
