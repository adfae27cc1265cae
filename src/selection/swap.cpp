#include "selection/swap.h"

#include <algorithm>

#include "selection/items.h"

namespace pelmora {

Swap::Swap(Screen& screen, int run, ScreenKind kind, const SwapMember& row)
    : JudgedFrame(screen, run, kind, row.policy), row_(row) {
  // The board as it stands: a selected item is still at its position.
  judge.rule = [this] { return isDui(positions(), Rarr); };
}

Clip& Swap::itemAt(int number) const { return need(itemName('a', number)); }

void Swap::startBoard() {
  isPanduan = false;
  Rarr.clear();
  for (std::string_view rest = row_.answer; !rest.empty();) {
    size_t space = rest.find(' ');
    std::string_view name = rest.substr(0, space);
    if (!name.empty()) Rarr.push_back(&need(name));
    rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
  }
  Warr.clear();
  Oldxarr.clear();
  Oldyarr.clear();
  for (int k = 0; k < row_.items; ++k) {
    Clip& item = itemAt(k);
    Oldxarr.push_back(item.x());
    Oldyarr.push_back(item.y());
    Warr.push_back(&item);
  }
  recordPositions();
  for (Clip* item : Warr) item->on(PointerKind::Click, bind(this, &Swap::huanwei));
}

void Swap::recordPositions() {
  Newxarr.clear();
  Newyarr.clear();
  for (int k = 0; k < row_.items; ++k) {
    Newxarr.push_back(itemAt(k).x());
    Newyarr.push_back(itemAt(k).y());
  }
}

void Swap::huanwei(const PointerEvent& e) {
  Clip* x = static_cast<Clip*>(e.currentTarget);
  auto placeOf = [this](Clip* item) { return static_cast<size_t>(std::find(Warr.begin(), Warr.end(), item) - Warr.begin()); };
  if (!isPanduan) {
    n1 = itemNumber(*x);
    index1 = placeOf(x);
    if (index1 >= Warr.size()) return;
    Warr.erase(Warr.begin() + static_cast<std::ptrdiff_t>(index1));
    x->setFilters({f});
    isPanduan = true;
    return;
  }
  Clip& selected = itemAt(n1);
  if (x == &selected) {
    selected.setFilters({});
    isPanduan = false;
    Warr.insert(Warr.begin() + static_cast<std::ptrdiff_t>(index1), &selected);
    return;
  }
  n2 = itemNumber(*x);
  index2 = placeOf(x);
  if (index2 >= Warr.size() || n1 < 0 || n2 < 0 || n1 >= row_.items || n2 >= row_.items) return;
  // The order as it stood before the selection, with the two exchanged.
  Warr[index2] = &selected;
  Warr.insert(Warr.begin() + static_cast<std::ptrdiff_t>(index1), x);
  isPanduan = false;
  const Point selectedTo{Newxarr[static_cast<size_t>(n2)], Newyarr[static_cast<size_t>(n2)]};
  const Point otherTo{Newxarr[static_cast<size_t>(n1)], Newyarr[static_cast<size_t>(n1)]};
  selected.setPosition(selectedTo);
  x->setPosition(otherTo);
  selected.setFilters({});
  recordPositions();
}

Swap::Order Swap::positions() const {
  Order order = Warr;
  if (isPanduan && n1 >= 0 && index1 <= order.size()) order.insert(order.begin() + static_cast<std::ptrdiff_t>(index1), &itemAt(n1));
  return order;
}

bool Swap::isDui(const Order& items, const Order& answer) { return items == answer; }

void Swap::resetJudgedBoard() {
  if (isPanduan) itemAt(n1).setFilters({});
  isPanduan = false;
  Warr.clear();
  for (int k = 0; k < row_.items; ++k) {
    Clip& item = itemAt(k);
    item.setPosition({Oldxarr[static_cast<size_t>(k)], Oldyarr[static_cast<size_t>(k)]});
    Warr.push_back(&item);
  }
  recordPositions();
}

}  // namespace pelmora
