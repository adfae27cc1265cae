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

  void aFun1(const PointerEvent& e);
  void bFun1(const PointerEvent& e);
  // `count` is the number of pair lists plus one; walks lists 1 to count - 1.
  bool panduan(int count);

  struct Pair {
    std::string left, right;   // instance names, the left item first
  };

  const LineMember& row() const { return row_; }
  // The left items a1.. and the right items b1.. that the screen file placed.
  int left() const { return left_; }
  int right() const { return right_; }
  std::shared_ptr<Ink> sp;                     // the line overlay
  std::vector<std::optional<Pair>> pairLists;  // b1Arr.. (a1Arr.. where left items key them)
  bool flagA = true;                           // a click on a left item starts a line
  bool flagB = true;                           // a click on a right item starts a line
  int an = 0, bn = 0;                          // the left and right item clicked last
  bool flag = false;                           // the verdict
  std::vector<bool> f;                         // f1..: the judge flags
  GlowSelection glow;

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
};

}  // namespace pelmora
