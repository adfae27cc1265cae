/*
 * Turns the rows of the member tables into registered screens, one game class per table. Each row
 * gives the path, the run and the screen kind, and is itself handed on as the game's settings, so
 * another screen of a known game needs only a row.
 */
#include "drag_games/drag_game_screens.h"

#include "drag_games/dice_game.h"
#include "drag_games/free_drag.h"
#include "drag_games/label_game.h"
#include "drag_games/plane_game.h"
#include "drag_games/rotation_game.h"
#include "drag_games/tool_game.h"
#include "drag_games/zone_game.h"
#include "shell/registry.h"
#include "tables/lesson_runs.h"

namespace pelmora {

namespace {

template <class Game, class Rows>
void addRows(Registry& r, Rows rows) {
  // The result of kindOfScreen is dereferenced unchecked, so a row's screen name must be one it
  // recognises.
  for (const auto& m : rows) r.add<Game>(screenPath(m.run, m.screen), m.run, *kindOfScreen(m.screen), m);
}

}  // namespace

void registerDragGameScreens(Registry& r) {
  addRows<ZoneGame>(r, zoneMembers());
  addRows<ToolGame>(r, toolMembers());
  addRows<LabelGame>(r, labelMembers());
  addRows<PlaneGame>(r, planeMembers());
  addRows<RotationGame>(r, rotationMembers());
  addRows<FreeDrag>(r, freeDragMembers());
  addRows<FreeDrag>(r, freeDragReuses());
  addRows<DiceGame>(r, diceMembers());
}

}  // namespace pelmora
