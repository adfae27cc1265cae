// A small drawer screen of a test's own, run by the real drawer logic: the
// panel placed, scaled and turned as the test says, 100 px square aids and
// targets of the kind symbols it names, and the frame's buttons. Positions
// are whole pixels, so that a test can put an aid exactly on the boundary.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drawer/drawer_app.h"
#include "support/temp_app.h"

namespace pelmora::test {

struct BoardLayout {
  Point panelAt{1500, 300};
  double panelScale = 1;
  double panelTurn = 0;
  std::vector<std::string> aids = {"mc1", "mc2", "mc3"};    // a1, a2, ... at (100, 100), (100, 250), ... in the panel
  std::vector<std::pair<std::string, Point>> targets = {};  // b1, b2, ... on the screen
  std::string_view under = {};                              // the row's picture above the work layer; the file has none
  std::optional<double> turnStep = {};
};

class DrawerBoardTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (rt) expectNoFaults(*rt);
  }
  static constexpr double kBoundaryX = 1400;

  void open(const BoardLayout& layout);
  Screen* screen() const { return rt->rootSlot().shown(); }
  DrawerView view() const { return {screen()}; }
  Clip& target(int i) const { return *screen()->root().findAs<Clip>("b" + std::to_string(i)); }

  TempApp app;
  std::unique_ptr<Runtime> rt;
  DrawerSteps steps{rt};
};

}  // namespace pelmora::test
