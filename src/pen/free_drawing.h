// The free-drawing screens: the only task is drawing vector ink with the
// held pen; restart, and next where there is one, clear the ink and put
// the pen back. Nothing is judged.
#pragma once

#include <span>
#include <string_view>

#include "pen/pen_frame.h"
#include "pen/vector_ink.h"

namespace pelmora {

struct FreeDrawingMember {
  int run;
  std::string_view screen;
};

std::span<const FreeDrawingMember> freeDrawingMembers();

class FreeDrawing : public PenFrame {
 public:
  FreeDrawing(Screen& screen, int run, ScreenKind kind, const PenVariant& pens, const InkVariant& ink);

  VectorInk ink;

 protected:
  void startBoard() override;
  void resetPenBoard() override;
  void beforeNext() override;
};

}  // namespace pelmora
