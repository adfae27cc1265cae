// The colouring screens: a held pen colours the cells it clicks, and the
// judge reads the cells' labels. Every member is this class and its row;
// its pens are the row of the pen tool's table.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "pen/cell_colouring.h"
#include "pen/pen_frame.h"

namespace pelmora {

enum class CellTest {
  Labels,                       // every cell's current label is "dui"
  ColouredThenLabels,           // no cell on frame 1, then the labels
};

struct ColouringMember {
  int run;
  std::string_view screen;
  std::string_view cells;               // "b1..b8"
  ColourFrame frames;
  std::optional<RearmPolicy> policy;    // none: the judge button is shown and never armed
  CellTest test;
  bool missTrace;                       // "bb" in the debug log at the first cell that is not right
};

std::span<const ColouringMember> colouringMembers();
// Screens without logic of their own that play as a member.
std::span<const ColouringMember> colouringReuses();

class Colouring : public PenFrame {
 public:
  Colouring(Screen& screen, int run, ScreenKind kind, const ColouringMember& row, const PenVariant& variant);

  CellColouring cells;
  bool flag = false;   // the verdict of the last judgement

  bool panduan();

 protected:
  void startBoard() override;
  void resetPenBoard() override;

 private:
  const ColouringMember& row_;
};

}  // namespace pelmora
