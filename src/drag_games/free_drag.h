// Free-dragging screens: the child moves pictures about and nothing is
// judged. On the snap pages a released piece jumps onto any slot it
// overlaps, with no kind test; elsewhere it stays where it is let go.
// Restart brings every piece home. One page has snow falling between its
// pictures, its flake layer at a given place in the page's stack.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "drag_games/piece_drag.h"
#include "scenes/snowfall.h"
#include "shell/activity_frame.h"

namespace pelmora {

enum class FreeDrop { None, SnapOnOverlap };

struct FreeDragMember {
  int run;
  std::string_view screen;
  int pieces;
  int slots;                            // b1..b<slots>
  FreeDrop drop;
  bool transparentSlots;                // slots made transparent at start, taking part in nothing
  bool resetsRotation;                  // restart also turns every piece back to 0
  bool holdsFirstFrame;                 // the screen stops its own timeline on its first frame
  std::optional<size_t> flakeLayer;     // snowfall, its layer at this stack position
};

std::span<const FreeDragMember> freeDragMembers();
// Screens without logic of their own that play as a member, with their own pictures.
std::span<const FreeDragMember> freeDragReuses();

class FreeDrag : public ActivityFrame {
 public:
  FreeDrag(Screen& screen, int run, ScreenKind kind, const FreeDragMember& row);

  const FreeDragMember& row() const { return row_; }

  DragAndSnap drag;
  const Snowfall& snow() const { return snow_; }

 protected:
  void startBoard() override;
  void resetBoard() override;

 private:
  Snowfall snow_;
  FreeDragMember row_;
};

}  // namespace pelmora
