// Cells that a held pen colours: a click sends the cell to the frame of the
// pen's colour and stops it there. A cell is right when its current label
// (the label of its frame, or of the nearest labelled frame before it) is
// "dui". Used by the colouring screens and by one pen-and-drag screen.
#pragma once

#include <string>
#include <vector>

#include "pen/pen_tool.h"
#include "tables/colouring_members.h"

namespace pelmora {

// The frame that the held pen number gives.
class CellColouring {
 public:
  CellColouring(ScreenLogic& owner, const PenTool& pen, std::vector<std::string> cells, ColourFrame frames);

  void arm();
  void disarm();
  void colourCell(const PointerEvent& e);

  int colourFrame() const;
  // Cells in number order; the first whose current label is not "dui" ends the test.
  // `missTrace`, when not empty, is written to the debug log at that cell.
  bool labelsRight(const std::string& missTrace = {}) const;
  bool anyUncoloured() const;
  // Every cell back to frame 1.
  void reset();

  const std::vector<std::string>& cells() const { return cells_; }
  const Scope& scope() const { return owner_.scope(); }

 private:
  ScreenLogic& owner_;
  const PenTool& pen_;
  std::vector<std::string> cells_;
  ColourFrame frames_;
};

}  // namespace pelmora
