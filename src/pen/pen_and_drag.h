// The pen-and-drag screens: a pen task and a drag-and-match task on one
// board, with one restart and one judge. The drag part is judged by the
// kind rule; the pen task is free ink (not judged), coloured cells (judged
// by their labels) or marked rows (judged by how many items each row has
// marked).
#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "judge/drag_snap.h"
#include "judge/kind_rule.h"
#include "pen/cell_colouring.h"
#include "pen/pen_frame.h"
#include "pen/vector_ink.h"

namespace pelmora {

enum class PenTask { Ink, Colouring, Rows };

struct PenDragMember {
  int run;
  std::string_view screen;
  PenTask task;
  BoardNames names;       // the drag part's pieces and slots
  bool visibleSlots;
  RearmPolicy policy;
  NextReset next;
  std::string_view cells;                   // Colouring: the cells
  std::string_view rows;                    // Rows: the row letters, in counting order
  int perRow;                               // Rows: items `<letter>1`.. in each row
  std::array<int, 7> rowCounts;             // Rows: marked items each row must hold, by row
  std::array<std::string_view, 4> rowsOf;   // Rows: the rows that pen 0.. arms; pen 0 erases
};

std::span<const PenDragMember> penDragMembers();

class PenAndDrag : public PenFrame {
 public:
  PenAndDrag(Screen& screen, int run, ScreenKind kind, const PenDragMember& row, const PenVariant& variant);

  void markRowItem(const PointerEvent& e);
  // Fills the row lists with the marked items, item number by item number.
  void collectMarked();
  bool verdict();
  // The marked items of a row, as the last judgement collected them.
  std::vector<std::string> markedIn(char row) const;

  DragAndSnap drag;
  KindRule rule;
  CellColouring cells;
  std::unique_ptr<VectorInk> ink;

 protected:
  void startBoard() override;
  void resetPenBoard() override;

 private:
  std::vector<std::string> rowItems(char row) const;
  void armRows();
  void disarmRows();
  const PenDragMember& row_;
  std::map<char, std::vector<std::string>> marked_;   // by row letter
};

}  // namespace pelmora
