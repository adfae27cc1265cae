// Dragging pieces and snapping them onto slots. A press on a piece starts a
// free drag that keeps the piece's offset to the pointer, without bounds and
// without raising it; the release ends the drag and runs the screen's drop
// action. Home positions are recorded at start for restart.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "judge/hit_test.h"
#include "scene/screen.h"

namespace pelmora {

// Pieces `a1`..`a<pieces>` and slots `b1`..`b<slots>`, or other prefixes.
struct BoardNames {
  int pieces = 0;
  int slots = 0;
  std::string piecePrefix = "a";
  std::string slotPrefix = "b";
};

struct DragSettings {
  BoardNames names;
  HitTest dropTest = HitTest::Box;
  std::optional<double> snapScale;      // set on both axes at each snap
  std::optional<double> restartScale;   // set on every piece by goHome
  bool visibleSlots = false;            // otherwise slots are made fully transparent at start
};

class DragAndSnap {
 public:
  DragAndSnap(ScreenLogic& owner, DragSettings settings);
  DragAndSnap(const DragAndSnap&) = delete;
  DragAndSnap& operator=(const DragAndSnap&) = delete;

  // What a release does with the piece; snap on overlap unless a screen sets its own.
  std::function<void(Clip& piece)> dropAction;

  // Slots transparent unless visible; each piece's home recorded and its press and release armed.
  void start();
  void pressPiece(const PointerEvent& e);
  void releasePiece(const PointerEvent& e);

  // Slot by slot in number order, each tested from where the previous snap left the piece.
  void snapOnOverlap(Clip& piece);
  // Only a slot of the piece's own kind whose registration point the piece covers moves it.
  void snapByKind(Clip& piece);
  // Restart's share: every piece to its home, at the restart scale where there is one.
  void goHome();

  Clip& piece(int k) const;
  Clip& slot(int n) const;
  const DragSettings& settings() const { return settings_; }
  const Scope& scope() const { return owner_.scope(); }

  // Where piece k stood at start.
  Point home(int k) const { return homes_.at(static_cast<size_t>(k)); }

 private:
  ScreenLogic& owner_;
  DragSettings settings_;
  std::vector<Point> homes_;   // by piece number; element 0 stays unused
};

}  // namespace pelmora
