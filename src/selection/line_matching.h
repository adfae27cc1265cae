// Line matching: a click picks an item of the left or the right set and
// makes it glow; a click on an item of the other set draws a red line
// between the two and joins them, and a joined item takes no more clicks
// until the board is reset. Each left item belongs with the right item of
// its number; the judge checks the joined pairs strictly, leniently or per
// left item. Restart clears the board, and so does next on the games.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "judge/judged_frame.h"
#include "scene/ink.h"
#include "selection/glow_selection.h"
#include "tables/line_members.h"

namespace pelmora {

class LineMatching : public JudgedFrame {
 public:
  LineMatching(Screen& screen, int run, ScreenKind kind, const LineMember& row);

  void clickLeft(const PointerEvent& e);
  void clickRight(const PointerEvent& e);
  // `count` is the number of pair lists plus one; walks lists 1 to count - 1.
  bool verdict(int count);

  struct Pair {
    std::string left, right;   // instance names, the left item first
  };

  const LineMember& row() const { return row_; }
  // The left items a1.. and the right items b1.. that the screen file placed.
  int left() const { return left_; }
  int right() const { return right_; }
  // One list a joined pair goes into, by the number of its right item (its left item where left items key them).
  const std::vector<std::optional<Pair>>& pairLists() const { return pairLists_; }

 protected:
  void startBoard() override;
  void startJudge() override;
  void resetJudgedBoard() override;
  void beforeNext() override;

 private:
  enum class Side { Left, Right };
  void clicked(Side side, DisplayObject& item);
  void clearGlow();
  void takeClicks(Side side, int number);
  void disable(Side side, int number);
  int keyedCount() const { return row_.keyed == PairKey::RightItem ? right_ : left_; }

  LineMember row_;
  int left_, right_;
  std::shared_ptr<Ink> lines_;
  std::vector<std::optional<Pair>> pairLists_;
  bool leftStarts_ = true;    // a click on a left item starts a line
  bool rightStarts_ = true;   // a click on a right item starts a line
  int lastLeft_ = 0, lastRight_ = 0;
  std::vector<bool> passes_;   // the judge's flags
  GlowSelection glow_;
};

}  // namespace pelmora
