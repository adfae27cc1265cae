#include "selection/choose_and_place.h"

#include "selection/items.h"

namespace pelmora {

ChooseAndPlace::ChooseAndPlace(Screen& screen, int run, ScreenKind kind, const PlaceMember& row)
    : ActivityFrame(screen, run, kind), row_(row) {}

void ChooseAndPlace::startBoard() {
  fa = false;
  for (int k = 1; k <= row_.sources; ++k) need(itemName('a', k)).on(PointerKind::Click, bind(this, &ChooseAndPlace::aFun));
  for (int m = 1; m <= row_.slots; ++m) need(itemName('b', m)).on(PointerKind::Click, bind(this, &ChooseAndPlace::bFun));
}

void ChooseAndPlace::aFun(const PointerEvent& e) {
  an = itemNumber(*e.currentTarget);
  for (int k = 1; k <= row_.sources; ++k) glow.removFilter(need(itemName('a', k)));
  glow.creatFilter(*e.currentTarget);
  fa = true;
}

void ChooseAndPlace::bFun(const PointerEvent& e) {
  bn = itemNumber(*e.currentTarget);
  if (!fa) return;
  static_cast<Clip&>(*e.currentTarget).gotoAndStop(an + 1);
  // Hidden glow and all; a hidden source takes no clicks until restart.
  need(itemName('a', an)).setVisible(false);
  fa = false;
}

void ChooseAndPlace::resetBoard() {
  for (int k = 1; k <= row_.sources; ++k) {
    Clip& source = need(itemName('a', k));
    source.setVisible(true);
    glow.removFilter(source);
  }
  for (int m = 1; m <= row_.slots; ++m) need(itemName('b', m)).gotoAndStop(1);
  fa = false;
}

}  // namespace pelmora
