/*
 * Registers a factory under each screen's path and ties frame steps to clip names. Scenes with a
 * row of their own are built by its kind, other runs borrow the plain row, and item pages get a
 * different path name. Some factories keep references to table rows and use them when a screen is
 * built, so those tables must outlive the registry.
 */
#include "scenes/scene_screens.h"

#include "scene/runtime.h"
#include "scenes/item_pages.h"
#include "scenes/scenes.h"
#include "scenes/self_ending.h"
#include "shell/registry.h"
#include "tables/lesson_runs.h"

namespace pelmora {

namespace {

// `run` can differ from row.run: a reused plain row still says 1.
void addScene(Registry& r, int run, const SceneRow& row) {
  const std::string path = screenPath(run, "qingjing");
  switch (row.kind) {
    case SceneKind::Plain: r.add<FrameOnly>(path, run, ScreenKind::Scene); return;
    case SceneKind::LoopAfterIntro:
    case SceneKind::LoopPausedByNarration:
    case SceneKind::LoopStoppedByNarration:
      r.add(path, [run, &row](Screen& s) { return std::make_unique<LoopScene>(s, run, row); });
      return;
    case SceneKind::ClipButton: r.add<ClipButtonScene>(path, run); return;
    case SceneKind::Riddle: r.add<RiddleScene>(path, run); return;
    case SceneKind::Snowfall: r.add<SnowScene>(path, run); return;
  }
}

}  // namespace

void registerSceneScreens(Registry& r) {
  for (const SceneRow& row : ownScenes()) addScene(r, row.run, row);
  // The first row must stay a Plain one, since its kind is applied to every reused run.
  const SceneRow& plain = ownScenes().front();
  for (int run : plainSceneReuses()) addScene(r, run, plain);

  for (const ItemPageRow& row : itemPages())
    r.add(screenPath(row.run, "renzhi1"), [&row](Screen& s) { return std::make_unique<ItemPage>(s, row.run, row); });
}

void registerSceneFrameSteps(Runtime& rt) {
  rt.registerFrameStep("Timeline_10", backToRest);
  rt.registerFrameStep("Timeline_13", backToRest);
  rt.registerFrameStep("wrong", takeOffTop);
}

}  // namespace pelmora
