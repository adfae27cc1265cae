// Click-order recording: each click on an item appends the item's entry
// (its number, or its instance name) to the record, and where the screen
// draws, the next segment of a red polyline through the clicked items.
// The judge joins the record with "," and compares it with the answer
// joined the same way. A screen may also carry a pen, which the child can
// take up and click with; nothing on the board depends on it.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "judge/judged_frame.h"
#include "pen/pen_tool.h"
#include "scene/ink.h"

namespace pelmora {

enum class Entry {
  Number,   // the digits after the item's first letter
  Name,     // the whole instance name
};
// What a click on an item whose entry the record already holds adds.
enum class Repeat {
  Nothing,
  // Nothing, but once every item is recorded the highest-numbered one
  // closes the loop: it is recorded once more, as the last entry.
  ClosingLoop,
  Again,
};

struct ClickOrderMember {
  int run;
  std::string_view screen;
  std::string_view items;   // groups of a letter and a range: "a1..a5 b1..b5"
  Entry entry;
  Repeat repeat;
  double lineWidth;                     // the polyline's width; 0 where nothing is drawn
  std::string_view overlayBeneath;      // the clip that stays above the polyline; "" for on top
  std::array<std::string_view, 2> answers;   // accepted records, joined with ","; the second may be ""
  RearmPolicy policy;
  NextReset next;
  std::string_view rightClip;           // plays from frame 2 on a right verdict, back to frame 1 at restart
  bool vanish;                          // a clicked item's alpha becomes 0; it still takes clicks
  std::optional<double> restartAlpha;   // restart gives every item this alpha
  bool traceRecord;                     // the judged record follows the verdict in the log
  bool traceLength;                     // each click logs the record's length
  bool pen = false;                     // the pen and tray of the screen's pen row
};

std::span<const ClickOrderMember> clickOrderMembers();
const ClickOrderMember* clickOrderRowOf(int run, std::string_view screen);

class ClickOrder : public JudgedFrame {
 public:
  ClickOrder(Screen& screen, int run, ScreenKind kind, const ClickOrderMember& row);

  void clickItem(const PointerEvent& e);
  bool verdict() const;
  std::string joinedRecord() const;

  const ClickOrderMember& row() const { return row_; }
  const std::vector<std::string>& itemNames() const { return items_; }
  // The polyline; null where nothing is drawn.
  const std::shared_ptr<Ink>& line() const { return line_; }
  const std::vector<std::string>& record() const { return record_; }
  std::optional<PenTool> pen;

 protected:
  void startBoard() override;
  void resetJudgedBoard() override;
  void beforeNext() override;

 private:
  bool appends(const std::string& entry) const;

  ClickOrderMember row_;
  std::vector<std::string> items_;
  std::shared_ptr<Ink> line_;
  std::vector<std::string> record_;
};

}  // namespace pelmora
