// Tool games: the child drags a single tool instead of many pieces. Wherever
// it is let go it acts on every clip under it and jumps back home, ready for
// the next drag. A mark tool marks targets for good (until restart); a
// counter tool steps counters one frame on, and a click on a counter steps
// it one back.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drag_games/piece_drag.h"
#include "judge/judged_frame.h"

namespace pelmora {

enum class ToolKind {
  Mark,      // judged by a pattern of frames
  Counter,   // judged by every counter reading "dui"
};

struct ToolMember {
  int run;
  std::string_view screen;
  ToolKind kind;
  std::string_view tool;
  std::string_view targetPrefix;
  int targets;
  std::vector<int> pattern;   // mark games: the frame each target must stand on
  bool firstTwoExclusive;     // the second counter is stepped only when the tool is not over the first
  RearmPolicy policy;
};

std::span<const ToolMember> toolMembers();

class ToolGame : public JudgedFrame {
 public:
  ToolGame(Screen& screen, int run, ScreenKind kind, const ToolMember& row);

  // A click on a counter steps it back one frame.
  void stepBack(const PointerEvent& e);

  bool verdict() const;
  const ToolMember& row() const { return row_; }

  DragAndSnap drag;

 protected:
  void startBoard() override;
  void resetJudgedBoard() override;

 private:
  Clip& target(int n) const { return need(std::string(row_.targetPrefix) + std::to_string(n)); }
  void drop(Clip& tool);
  ToolMember row_;
  Point toolHome_;
};

}  // namespace pelmora
