// The marking screens: a click with the held pen marks an item (frame 2),
// only restart unmarks it, and the judge wants exactly the answer's items
// marked. One screen also has spoken-word buttons.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pen/pen_frame.h"

namespace pelmora {

struct MarkingMember {
  int run;
  std::string_view screen;
  std::string_view items;    // in the order the judge reads them
  std::string_view answer;   // the items that must stand on frame 2; every other on frame 1
  int words;                 // spoken-word buttons `c1`.., with the sounds `s_hw1`..
};

std::span<const MarkingMember> markingMembers();

// Right if and only if every listed clip stands on the frame that the pattern gives it.
bool framePattern(const ScreenLogic& owner, const std::vector<std::pair<std::string, int>>& pattern);

class Marking : public PenFrame {
 public:
  Marking(Screen& screen, int run, ScreenKind kind, const MarkingMember& row, const PenVariant& variant);

  void markItem(const PointerEvent& e);
  void sayWord(const PointerEvent& e);   // click on a spoken-word button
  bool rightPattern() const;
 protected:
  void startBoard() override;
  void resetPenBoard() override;

 private:
  void armItems();
  void disarmItems();
  const MarkingMember& row_;
  std::vector<std::string> items_;
  std::vector<std::pair<std::string, int>> pattern_;
  std::vector<Sound> words_;   // s_hw1.. by word number from 1; element 0 stays empty
};

}  // namespace pelmora
