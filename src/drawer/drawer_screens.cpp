/*
 * Registers a drawer screen for each table row, reuses included, under the path made from its run
 * and screen name.
 */
#include "drawer/drawer_screens.h"

#include "drawer/teaching_aid_drawer.h"
#include "shell/registry.h"
#include "tables/lesson_runs.h"

namespace pelmora {

void registerDrawerScreens(Registry& r) {
  for (auto rows : {drawerMembers(), drawerReuses()})
    for (const DrawerRow& row : rows)
      r.add<TeachingAidDrawer>(screenPath(row.run, row.screen), row.run, *kindOfScreen(row.screen), row);
}

}  // namespace pelmora
