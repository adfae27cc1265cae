// Bitmap painting: while a pen is held, pressing and moving paints its
// stroke into a transparent bitmap that covers the screen; the eraser pen
// takes paint away. Each move stamps the segment it adds into the bitmap,
// so that a long stroke costs no more a move than a short one. Restart puts the pens back and starts
// an empty bitmap. Nothing is judged.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "pen/pen_frame.h"
#include "scene/bitmap.h"
#include "scene/ink.h"

namespace pelmora {

struct PaintPen {
  std::optional<double> width;   // none: the screen's line size
  uint32_t rgb;
  Blend blend;
};

struct PaintingMember {
  int run;
  std::string_view screen;
  int linesize;
  std::array<PaintPen, 3> pens;   // by pen number
};

std::span<const PaintingMember> paintingMembers();

class BitmapPainting : public PenFrame {
 public:
  BitmapPainting(Screen& screen, int run, ScreenKind kind, const PaintingMember& row, const PenVariant& variant);

  void onDown(const PointerEvent& e);
  void onUp(const PointerEvent& e);
  void onMove(const PointerEvent& e);

  std::shared_ptr<Container> main;   // the painting layer, above everything placed
  std::shared_ptr<Bitmap> bmd;
  std::shared_ptr<BitmapView> bm;
  Ink shape;                         // the newest segment of the stroke, never shown
  int linesize = 0;
  bool isDown = false;
  double oldX = 0, oldY = 0;

 protected:
  void startBoard() override;
  void resetPenBoard() override;

 private:
  void makeBitmap();
  void attach();
  const PaintingMember& row_;
};

}  // namespace pelmora
