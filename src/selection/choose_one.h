// Choose one: the child answers by clicking one of a row of options, and a
// display clip apart from them shows the answer by its frame. The judged
// screens read the display clip's frame; one sends it sliding off to the
// left after a right verdict, and one answers its right option at once.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "judge/judged_frame.h"

namespace pelmora {

// What a click on option n does to the display clip.
enum class Choice {
  Latch,    // the right option sends it to frame 2, where it stays until restart
  Show,     // it shows option n on frame n+1, and option n leaves the row
  Answer,   // the right option plays its sound and sends it and itself to frame 2
};

struct ChooseOneMember {
  int run;
  std::string_view screen;
  int options;                        // a1..a<options>
  std::string_view display;           // the display clip
  int right;                          // the right option
  Choice choice;
  std::optional<RearmPolicy> policy;  // none: the judge button is placed and never armed
  bool slide;                         // a right verdict sends the display clip sliding left
};

std::span<const ChooseOneMember> chooseOneMembers();

class ChooseOne : public JudgedFrame {
 public:
  ChooseOne(Screen& screen, int run, ScreenKind kind, const ChooseOneMember& row);

  void chooseOption(const PointerEvent& e);
  bool verdict();
  void slide();   // at every frame tick

  static constexpr double kSlideStep = 10;   // px to the left a frame

  const ChooseOneMember& row() const { return row_; }
  Clip& display() const { return need(row_.display); }
  int rightFrame() const { return row_.choice == Choice::Latch ? 2 : row_.right + 1; }
  bool sliding() const;

 protected:
  void startBoard() override;
  void resetJudgedBoard() override;

 private:
  void stopSlide();

  ChooseOneMember row_;
  Point displayHome_;   // the display clip's start point
  Sound rightSound_;    // the right option's
};

}  // namespace pelmora
