// The teaching-aid drawer as a child sees it: a wooden cabinet down the
// right of the screen (`chouti`, whose left edge is its registration
// point), a window in it that shows the panel of aids (`jiaoju`, holding
// the aids a1..aN and the scroll track `tuodong`), and a pull tab on the
// screen's edge (`bashou`). The panel clips its aids to the window's height,
// so aids scrolled out of the window go out of sight.
#pragma once

#include <string>
#include <vector>

#include "art.h"

namespace gen::drawer {

// Where the drawer stands on the screen: the take-out boundary and the window of the panel.
inline constexpr double kBoundaryX = 1390;
inline constexpr double kWindowX = 1420, kWindowY = 190, kWindowW = 370, kWindowH = 640;
// The cabinet's top edge on the stage: below the narration button.
inline constexpr double kBodyTop = 160;

// Counting aids: "counter_red", "counter_blue", "counter_yellow",
// "counter_green", "stick", "shape_circle", "shape_square",
// "shape_triangle", "shape_rect", "card1".."card10", "apple", and the kind symbols
// "mc1".."mc25". Each is about 120 px across at its natural size.
void aidSymbol(ScreenBuilder& b, const std::string& name);

struct PanelLayout {
  double scale = 1;   // the panel's own scale on the screen
  int columns = 3;
};

// Where aid i (from 0) of n stands on the stage, at the start.
Vec2 aidCentre(size_t i, size_t n, PanelLayout layout);
// Places the drawer with aids a1.. of the given symbols, row by row; a few
// aids stand in the middle of the window's height.
// `pictures` are drawn in the panel the same way, as plain pictures, where the drawer does nothing.
void placeDrawer(ScreenBuilder& b, const std::vector<std::string>& aids, PanelLayout layout,
                 const std::vector<std::string>& pictures = {});

}  // namespace gen::drawer
