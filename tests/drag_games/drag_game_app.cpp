/*
 * Plays the shared steps and checks through the instances' names and the runtime's log and
 * counters.
 */
#include "drag_games/drag_game_app.h"

#include "tables/lesson_runs.h"

namespace pelmora::test {

void DragGameApp::doubleClick(Screen* s, const std::string& name) {
  Point p = item(s, name).position();
  clickAt(p);
  clickAt(p);
  advance(0);
}

std::vector<Point> DragGameApp::positions(Screen* s, const std::string& prefix, int count) {
  std::vector<Point> out;
  for (int k = 1; k <= count; ++k) out.push_back(item(s, prefix + std::to_string(k)).position());
  return out;
}

std::vector<std::string> DragGameApp::logSince(size_t mark) {
  auto lines = log();
  // A mark past the end gives an empty list.
  return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(mark, lines.size())), lines.end()};
}

void DragGameApp::expectBackLeavesNothing(Screen* s) {
  // Copied first, as the screen is closed by the time the path is looked up.
  const std::string path = s->path();
  press(s, "back");
  advance(500);
  EXPECT_EQ(screen(path), nullptr);
  EXPECT_EQ(rt->counters(), menuBaseline) << describe(rt->counters());
}

}  // namespace pelmora::test
