/*
 * Drives one tool that acts on the targets under it at each release and then returns home. The
 * drag object supplies only the press and release handling, bound here by hand instead of through
 * drag.start(). The frames of the targets hold the whole game state: drop and stepBack change
 * them, verdict reads them, and a restart puts them back to 1.
 */
#include "drag_games/tool_game.h"

#include "judge/hit_test.h"

namespace pelmora {

ToolGame::ToolGame(Screen& screen, int run, ScreenKind kind, const ToolMember& row)
    : JudgedFrame(screen, run, kind, row.policy), drag(*this, pieceDrag({})), row_(row) {
  drag.dropAction = [this](Clip& tool) { drop(tool); };
  judge.rule = [this] { return verdict(); };
}

void ToolGame::startBoard() {
  Clip& tool = need(row_.tool);
  // The home is read before any drag can move the tool, since drop returns it there.
  toolHome_ = tool.position();
  tool.on(PointerKind::Press, bind(&drag, &DragAndSnap::pressPiece));
  tool.on(PointerKind::Release, bind(&drag, &DragAndSnap::releasePiece));
  if (row_.kind != ToolKind::Counter) return;
  for (int n = 1; n <= row_.targets; ++n) target(n).on(PointerKind::Click, bind(this, &ToolGame::stepBack));
}

void ToolGame::drop(Clip& tool) {
  bool overFirst = false;
  for (int n = 1; n <= row_.targets; ++n) {
    Clip& t = target(n);
    // Targets are visited in rising order, so overFirst is settled before the second one is
    // reached.
    if (n == 2 && row_.firstTwoExclusive && overFirst) continue;
    if (!boxTest(tool, t)) continue;
    if (n == 1) overFirst = true;
    // A mark stays; a counter on its last frame stays there.
    t.gotoAndStop(row_.kind == ToolKind::Mark ? 2 : t.currentFrame() + 1);
  }
  tool.setPosition(toolHome_);
}

void ToolGame::stepBack(const PointerEvent& e) {
  auto* counter = dynamic_cast<Clip*>(e.currentTarget);
  // Frame 1 is the lower end; a click there changes nothing.
  if (counter && counter->currentFrame() > 1) counter->gotoAndStop(counter->currentFrame() - 1);
}

bool ToolGame::verdict() const {
  for (int n = 1; n <= row_.targets; ++n) {
    const Clip& t = target(n);
    // Targets count from 1 and the pattern from 0, so it needs an entry per target. With {2, 2, 1,
    // 1} the first two must be marked and the others left unmarked.
    const bool right = row_.kind == ToolKind::Mark ? t.currentFrame() == row_.pattern[static_cast<size_t>(n - 1)]
                                                   : t.currentLabel() == "dui";
    if (!right) return false;
  }
  return true;
}

void ToolGame::resetJudgedBoard() {
  for (int n = 1; n <= row_.targets; ++n) target(n).gotoAndStop(1);
}

}  // namespace pelmora
