// Dot stepping: with the pen in hand, the first dot clicked is the start,
// and each later click on a dot numbered above the one clicked before it is
// a forward step, recorded, that reveals the segments from the start dot up
// to the clicked dot. The judge wants exactly the row's number of steps.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "pen/pen_frame.h"

namespace pelmora {

struct DotMember {
  int run;
  std::string_view screen;
  int dots;    // `a1`..; the segment `b`k leads into dot k, from `b2`
  int steps;   // forward steps the judge wants
};

std::span<const DotMember> dotMembers();

class DotStepping : public PenFrame {
 public:
  DotStepping(Screen& screen, int run, ScreenKind kind, const DotMember& row, const PenVariant& variant);

  void clickDot(const PointerEvent& e);
  bool stepsRight() const;
  // False while the start dot is still to be chosen.
  bool startChosen() const { return startChosen_; }
  // The dot reached by each forward step.
  const std::vector<int>& steps() const { return steps_; }
 protected:
  void startBoard() override;
  void resetPenBoard() override;

 private:
  void step(int dot);
  void hideSegments();
  const DotMember& row_;
  bool startChosen_ = false;
  int startDot_ = 0;
  int lastDot_ = 0;   // the dot clicked last
  std::vector<int> steps_;
};

}  // namespace pelmora
