/*
 * Maps screen paths to factories that build their logic; a path nobody claimed yields null.
 */
#include "shell/registry.h"

#include "shell/activity_frame.h"
#include "shell/home.h"
#include "shell/lesson_menu.h"
#include "shell/picker.h"
#include "shell/startup.h"
#include "tables/lesson_runs.h"

namespace pelmora {

std::unique_ptr<ScreenLogic> Registry::make(Screen& screen) const {
  const MakeLogic* make = makers_.find(screen.path());
  return make ? (*make)(screen) : nullptr;
}

void registerShellScreens(Registry& r) {
  r.add<Startup>("pelmora");
  r.add<Home>("main");
  // The arguments after the path go to the Picker constructor: lessons 1 to 12 here, 13 to 24
  // below.
  r.add<Picker>("menu1", 1, 12);
  r.add<Picker>("menu2", 13, 24);
  for (int run = 1; run <= kLessons; ++run) r.add<LessonMenu>(screenPath(run, "caidan"));
}

void registerFrameOnly(Registry& r) {
  // Paths already claimed are skipped, but a mechanic claiming one after this loop would throw.
  for (int run = 1; run <= kLessons; ++run)
    for (auto name : kLessonScreens)
      if (auto kind = kindOfScreen(name); kind && !r.has(screenPath(run, name))) r.add<FrameOnly>(screenPath(run, name), run, *kind);
}

}  // namespace pelmora
