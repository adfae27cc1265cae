/*
 * Registers the pen screens by going through each mechanic's member table and pairing each row
 * with the pen variant of the same run and screen. A row without a pen variant is passed over
 * silently, and free drawing needs an ink variant as well.
 */
#include "pen/pen_screens.h"

#include "pen/bitmap_painting.h"
#include "pen/colouring.h"
#include "pen/dot_stepping.h"
#include "pen/free_drawing.h"
#include "pen/marking.h"
#include "pen/pen_and_drag.h"
#include "shell/activity_frame.h"
#include "shell/registry.h"
#include "tables/lesson_runs.h"

namespace pelmora {

namespace {

// Adds the screen of a mechanic's row with the pen of the same screen.
template <class T, class Row>
void addWithPen(Registry& r, const Row& row) {
  const PenVariant* pen = penVariantOf(row.run, row.screen);
  if (!pen) return;
  // Each screen name in the tables must be one that kindOfScreen knows, since its result is
  // dereferenced unconditionally.
  r.add<T>(screenPath(row.run, row.screen), row.run, *kindOfScreen(row.screen), row, *pen);
}

}  // namespace

void registerPenScreens(Registry& r) {
  for (auto rows : {colouringMembers(), colouringReuses()})
    for (const auto& m : rows) addWithPen<Colouring>(r, m);
  for (const auto& m : markingMembers()) addWithPen<Marking>(r, m);
  for (const auto& m : dotMembers()) addWithPen<DotStepping>(r, m);
  for (const auto& m : penDragMembers()) addWithPen<PenAndDrag>(r, m);
  for (const auto& m : paintingMembers()) addWithPen<BitmapPainting>(r, m);
  // Free drawing has no row to hand to its screen, so addWithPen does not fit.
  for (const auto& m : freeDrawingMembers()) {
    const PenVariant* pen = penVariantOf(m.run, m.screen);
    const InkVariant* ink = inkVariantOf(m.run, m.screen);
    if (pen && ink) r.add<FreeDrawing>(screenPath(m.run, m.screen), m.run, *kindOfScreen(m.screen), *pen, *ink);
  }
}

}  // namespace pelmora
