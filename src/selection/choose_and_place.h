// Choose and place: a click on a source selects it with the red glow; a
// click on a slot then shows that source in the slot (frame k+1 shows
// source k) and hides the source at its place. Any source fits any slot;
// nothing is judged.
#pragma once

#include <span>
#include <string_view>

#include "selection/glow_selection.h"
#include "shell/activity_frame.h"

namespace pelmora {

struct PlaceMember {
  int run;
  std::string_view screen;
  int sources;   // a1..a<sources>
  int slots;     // b1..b<slots>
};

std::span<const PlaceMember> placeMembers();

class ChooseAndPlace : public ActivityFrame {
 public:
  ChooseAndPlace(Screen& screen, int run, ScreenKind kind, const PlaceMember& row);

  void chooseSource(const PointerEvent& e);
  void placeInSlot(const PointerEvent& e);

 protected:
  void startBoard() override;
  void resetBoard() override;

 private:
  PlaceMember row_;
  int chosen_ = 0;              // the selected source
  bool sourceChosen_ = false;
  GlowSelection glow_;
};

}  // namespace pelmora
