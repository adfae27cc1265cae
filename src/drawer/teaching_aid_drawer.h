// The teaching-aid drawer: a drawer body with a panel of aids that a handle
// shows and hides, a strip on the panel that scrolls the aids, and a work
// layer on which an aid let go left of the drawer leaves a copy of itself.
// Copies are dragged freely, the one pressed last in front. Where the row
// says, copies turn on a double click, snap onto the target of their kind,
// or pass beneath a picture of the screen. Restart puts every aid back and
// clears the work layer.
//
// The drawer with a pen also carries a pen that draws red ink while it is
// held: the ink lies above everything placed and beneath the copies, and
// restart clears it without putting the pen back.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "drag_games/rotation.h"
#include "pen/pen_tool.h"
#include "pen/vector_ink.h"
#include "shell/activity_frame.h"
#include "tables/drawer_members.h"

namespace pelmora {

class TeachingAidDrawer : public ActivityFrame {
 public:
  // Every move of the pointer while scrolling moves the aids this far, however far the pointer went.
  static constexpr double kScrollStep = 20;

  TeachingAidDrawer(Screen& screen, int run, ScreenKind kind, const DrawerRow& row);

  void toggleDrawer(const PointerEvent& e);   // the handle: shows or hides the drawer
  void pressStrip(const PointerEvent& e);     // a press on the strip starts scrolling
  void releaseStrip(const PointerEvent& e);   // any release ends it
  void scrollAids(const PointerEvent& e);     // any move while scrolling: one step
  void pressAid(const PointerEvent& e);       // an aid: drag
  void releaseAid(const PointerEvent& e);     // ... and take it out when let go left of the drawer
  void pressCopy(const PointerEvent& e);      // a copy: drag, in front of the others
  void releaseCopy(const PointerEvent& e);    // ... and snap where the screen has targets
  const DrawerRow& row() const { return row_; }
  // The aids, a1 at index 0.
  const std::vector<ClipRef>& aids() const { return aids_; }
  // Where the aid let go last lay, on the screen.
  Point letGoAt() const { return letGoAt_; }
  // The pen and its ink, where the row has them: the ink's stage handlers exist while the pen is held.
  std::optional<PenTool> pen;
  std::optional<VectorInk> ink;

 protected:
  void startBoard() override;
  void resetBoard() override;

 private:
  // On top of everything placed, or directly beneath `cover`.
  void placeWorkLayer(Clip* cover);
  void snapByKind(Clip& copy);
  Point onScreen(const PointerEvent& e) const { return root().globalToLocal(e.stage); }

  const DrawerRow row_;
  bool drawerHidden_ = false;        // the drawer body and the panel
  std::vector<ClipRef> aids_;
  std::vector<Point> aidHomes_;      // in the panel's coordinates
  bool scrolling_ = false;
  double lastScrollY_ = 0;           // the pointer's y on the screen at the last scroll step
  std::shared_ptr<Container> workLayer_;   // in the screen's coordinates
  Point letGoAt_;
  std::vector<ClipRef> copies_;      // in the order of their making
  std::vector<ClipRef> targets_;     // b1..bN, where the screen has them
  std::optional<Rotation> turn_;
};

}  // namespace pelmora
