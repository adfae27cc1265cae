/*
 * Lets the child reorder items by exchanging two at a time, and judges the order. The order list
 * runs by position, while the two point lists run by item number. A selected item is taken out of
 * the order list until the next valid click puts it back or exchanges it, so code that needs the
 * full order must call positions().
 */
#include "selection/swap.h"

#include <algorithm>

#include "selection/items.h"

namespace pelmora {

Swap::Swap(Screen& screen, int run, ScreenKind kind, const SwapMember& row)
    : JudgedFrame(screen, run, kind, row.policy), row_(row) {
  // The board as it stands: a selected item is still at its position.
  judge.rule = [this] { return inOrder(positions(), answer_); };
}

Clip& Swap::itemAt(int number) const { return need(itemName('a', number)); }

void Swap::startBoard() {
  selecting_ = false;
  answer_.clear();
  // Cuts the answer at spaces into clips, in the order of the positions; the empty piece between
  // two spaces in a row is skipped.
  for (std::string_view rest = row_.answer; !rest.empty();) {
    size_t space = rest.find(' ');
    std::string_view name = rest.substr(0, space);
    if (!name.empty()) answer_.push_back(&need(name));
    rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
  }
  order_.clear();
  homes_.clear();
  for (int k = 0; k < row_.items; ++k) {
    Clip& item = itemAt(k);
    homes_.push_back(item.position());
    order_.push_back(&item);
  }
  recordPositions();
  for (Clip* item : order_) item->on(PointerKind::Click, bind(this, &Swap::clickItem));
}

void Swap::recordPositions() {
  places_.clear();
  for (int k = 0; k < row_.items; ++k) places_.push_back(itemAt(k).position());
}

void Swap::clickItem(const PointerEvent& e) {
  Clip* x = static_cast<Clip*>(e.currentTarget);
  auto placeOf = [this](Clip* item) { return static_cast<size_t>(std::find(order_.begin(), order_.end(), item) - order_.begin()); };
  if (!selecting_) {
    selected_ = itemNumber(*x);
    selectedPlace_ = placeOf(x);
    if (selectedPlace_ >= order_.size()) return;
    order_.erase(order_.begin() + static_cast<std::ptrdiff_t>(selectedPlace_));
    x->setFilters({kSwapGlow});
    selecting_ = true;
    return;
  }
  Clip& selected = itemAt(selected_);
  if (x == &selected) {
    selected.setFilters({});
    selecting_ = false;
    order_.insert(order_.begin() + static_cast<std::ptrdiff_t>(selectedPlace_), &selected);
    return;
  }
  const int other = itemNumber(*x);
  const size_t otherPlace = placeOf(x);
  // Checked before anything is written, so a click that fails here leaves the selection as it was.
  if (otherPlace >= order_.size() || selected_ < 0 || other < 0 || selected_ >= row_.items || other >= row_.items) return;
  // The order as it stood before the selection, with the two exchanged.
  order_[otherPlace] = &selected;
  // With a0 to a5 in order and a1 selected, the list is a0 a2 a3 a4 a5. A click on a4 finds it at
  // place 3 and puts a1 there; inserting a4 at place 1 then gives a0 a4 a2 a3 a1 a5.
  order_.insert(order_.begin() + static_cast<std::ptrdiff_t>(selectedPlace_), x);
  selecting_ = false;
  // Both points come from the list recorded before the exchange, so moving one item can't spoil
  // the other's target. The list is recorded afresh once both have moved.
  const Point selectedTo = places_[static_cast<size_t>(other)];
  const Point otherTo = places_[static_cast<size_t>(selected_)];
  selected.setPosition(selectedTo);
  x->setPosition(otherTo);
  selected.setFilters({});
  recordPositions();
}

// Works on a copy, so judging in the middle of a selection neither ends it nor changes the order
// list.
Swap::Order Swap::positions() const {
  Order order = order_;
  if (selecting_ && selected_ >= 0 && selectedPlace_ <= order.size()) order.insert(order.begin() + static_cast<std::ptrdiff_t>(selectedPlace_), &itemAt(selected_));
  return order;
}

bool Swap::inOrder(const Order& items, const Order& answer) { return items == answer; }

// Item k returns to its own start point and to place k. The click handlers stay attached
// throughout, so they are not set again.
void Swap::resetJudgedBoard() {
  if (selecting_) itemAt(selected_).setFilters({});
  selecting_ = false;
  order_.clear();
  for (int k = 0; k < row_.items; ++k) {
    Clip& item = itemAt(k);
    item.setPosition(homes_[static_cast<size_t>(k)]);
    order_.push_back(&item);
  }
  recordPositions();
}

}  // namespace pelmora
