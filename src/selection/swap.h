// Swap: items stand at as many positions, and the child puts them in order
// by exchanging two at a time. A click selects an item, which glows; a
// click on another item exchanges the two; a click on the selected item
// ends the selection. The judge compares the order of the positions with
// the answer order.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "judge/judged_frame.h"

namespace pelmora {

struct SwapMember {
  int run;
  std::string_view screen;
  int items;                 // a0..a<items - 1>
  std::string_view answer;   // the items in the right order of the positions
  RearmPolicy policy;
};

std::span<const SwapMember> swapMembers();

// The swap screen's own glow, apart from glow selection's.
inline constexpr Glow kSwapGlow{0xFF0000, 1, 25, 25, 1, 1, false, false};

class Swap : public JudgedFrame {
 public:
  using Order = std::vector<Clip*>;

  Swap(Screen& screen, int run, ScreenKind kind, const SwapMember& row);

  void clickItem(const PointerEvent& e);
  // Whether every place of the order holds the answer's item at that place.
  static bool inOrder(const Order& items, const Order& answer);
  // The items in the order of the positions, the selected one at its own place.
  Order positions() const;
  // The order list, less the selected item.
  const Order& order() const { return order_; }

 protected:
  void startBoard() override;
  void resetJudgedBoard() override;

 private:
  Clip& itemAt(int number) const;
  void recordPositions();

  SwapMember row_;
  std::vector<Point> homes_;    // by item number
  std::vector<Point> places_;   // current positions, by item number
  Order order_;
  Order answer_;
  bool selecting_ = false;      // an item is selected
  int selected_ = -1;
  size_t selectedPlace_ = 0;
};

}  // namespace pelmora
