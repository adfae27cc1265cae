/*
 * Registers the screens of the selection games, pairing each table of rows with the logic class
 * that runs them. A new row in one of these tables needs no change here; a new kind of game needs
 * its own call.
 */
#include "selection/selection_screens.h"

#include "selection/choose_and_place.h"
#include "selection/choose_one.h"
#include "selection/click_order.h"
#include "selection/frame_line_matching.h"
#include "selection/line_matching.h"
#include "selection/swap.h"
#include "shell/registry.h"
#include "tables/lesson_runs.h"

namespace pelmora {

namespace {

template <class Logic, class Rows>
void addRows(Registry& r, const Rows& rows) {
  // The screen name must be one that kindOfScreen knows, because its result is dereferenced
  // unchecked.
  for (const auto& m : rows) r.add<Logic>(screenPath(m.run, m.screen), m.run, *kindOfScreen(m.screen), m);
}

}  // namespace

void registerSelectionScreens(Registry& r) {
  addRows<LineMatching>(r, lineMembers());
  addRows<FrameLineMatching>(r, frameLineMembers());
  addRows<ClickOrder>(r, clickOrderMembers());
  addRows<ChooseOne>(r, chooseOneMembers());
  addRows<Swap>(r, swapMembers());
  addRows<ChooseAndPlace>(r, placeMembers());
}

}  // namespace pelmora
