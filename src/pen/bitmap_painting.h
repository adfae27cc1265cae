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
  int lineWidth;
  std::array<PaintPen, 3> pens;   // by pen number
};

std::span<const PaintingMember> paintingMembers();

class BitmapPainting : public PenFrame {
 public:
  BitmapPainting(Screen& screen, int run, ScreenKind kind, const PaintingMember& row, const PenVariant& variant);

  void startStroke(const PointerEvent& e);
  void endStroke(const PointerEvent& e);
  void paintSegment(const PointerEvent& e);
  // The painting layer, above everything placed, and the bitmap it shows.
  const Container& paintLayer() const { return *layer_; }
  const Bitmap& bitmap() const { return *bitmap_; }
 protected:
  void startBoard() override;
  void resetPenBoard() override;

 private:
  void makeBitmap();
  void attach();
  const PaintingMember& row_;
  std::shared_ptr<Container> layer_;
  std::shared_ptr<Bitmap> bitmap_;
  std::shared_ptr<BitmapView> view_;
  Ink segment_;   // the newest segment of the stroke, never shown
  bool stroking_ = false;
  Point last_;
};

}  // namespace pelmora
