// The colouring screens: a held pen colours the cells it clicks, and the
// judge reads the cells' labels. Every member is this class and its row;
// its pens are the row of the pen tool's table.
#pragma once

#include "pen/cell_colouring.h"
#include "pen/pen_frame.h"
#include "tables/colouring_members.h"

namespace pelmora {

class Colouring : public PenFrame {
 public:
  Colouring(Screen& screen, int run, ScreenKind kind, const ColouringMember& row, const PenVariant& variant);

  CellColouring cells;
  bool verdict();

 protected:
  void startBoard() override;
  void resetPenBoard() override;

 private:
  const ColouringMember& row_;
};

}  // namespace pelmora
