/*
 * Writes a small drawer screen into the test's temporary folder, boots it and runs the drawer
 * logic on it. The symbols are gathered first, then the placements that name them; the panel is a
 * symbol with placements of its own, which hold the aids and the strip.
 */
#include "drawer/drawer_board.h"

namespace pelmora::test {

namespace {

package::Symbol withPictures(const std::string& name, std::vector<package::Picture> pictures, int frames = 1) {
  package::Symbol s;
  s.name = name;
  // Every frame gets the same pictures, so a symbol with two frames looks alike on both.
  for (int f = 0; f < frames; ++f) s.frames.push_back(package::Frame{{}, {}, pictures});
  return s;
}

package::Placement posed(const std::string& name, const std::string& symbol, Point at, double scale, double turn = 0) {
  package::Placement p = placed(name, symbol, at.x, at.y);
  p.scaleX = p.scaleY = scale;
  p.rotation = turn;
  return p;
}

}  // namespace

void DrawerBoardTest::open(const BoardLayout& layout) {
  std::vector<package::Symbol> symbols = {
      withPictures("body", {square(0, -540, 500, 1080)}),
      shape("track", 60, 600),
      shape("tab", 40, 200),
      shape("button", 80, 80, 2),
  };
  // Keeps symbol names unique when aids and targets share a kind: an aid and a target that are
  // both "mc1" use one symbol.
  auto known = [&](const std::string& name) {
    for (const auto& s : symbols)
      if (s.name == name) return true;
    return false;
  };
  std::vector<package::Placement> inside;
  for (size_t k = 0; k < layout.aids.size(); ++k) {
    if (!known(layout.aids[k])) symbols.push_back(shape(layout.aids[k], 100, 100));
    // Drawn at half size in the panel; a copy comes at the symbol's own size.
    inside.push_back(posed("a" + std::to_string(k + 1), layout.aids[k], {100, 100 + 150.0 * static_cast<double>(k)}, 0.5));
  }
  inside.push_back(placed("tuodong", "track", 350, 300));
  package::Symbol panel = withPictures("panel", {square(0, 0, 400, 600)});
  // Must be filled in before the panel is added to the symbols, because the list takes a copy.
  panel.placements = inside;
  symbols.push_back(panel);

  std::vector<package::Placement> placements;
  for (size_t i = 0; i < layout.targets.size(); ++i) {
    const auto& [symbol, at] = layout.targets[i];
    if (!known(symbol)) symbols.push_back(shape(symbol, 100, 100));
    placements.push_back(placed("b" + std::to_string(i + 1), symbol, at.x, at.y));
  }
  // The body's picture begins at its registration point, so its left edge is the boundary.
  placements.push_back(placed("chouti", "body", kBoundaryX, 540));
  placements.push_back(posed("jiaoju", "panel", layout.panelAt, layout.panelScale, layout.panelTurn));
  placements.push_back(placed("bashou", "tab", 1890, 540));
  placements.push_back(placed("yindao", "button", 1800, 80));
  placements.push_back(placed("back", "button", 80, 80));
  placements.push_back(placed("_prev", "button", 100, 950));
  placements.push_back(placed("restart", "button", 300, 950));
  app.write("drawer", screenWith(symbols, placements, {beep("s_r2", 3000)}));

  // The row keeps a view of the text in layout.under, so that text must outlive the screen.
  const DrawerRow row{99, "renzhi2", layout.turnStep, layout.under};
  rt = app.runtime([row](Screen& s) { return std::make_unique<TeachingAidDrawer>(s, row.run, ScreenKind::SecondTeaching, row); });
  rt->boot("drawer");
  ASSERT_NE(screen(), nullptr);
}

}  // namespace pelmora::test
