// The frame of a pen screen: the judged frame of its chain position with
// the screen's pen tool, whose share of restart and next its row gives. A
// screen whose judge button is never armed leaves the judge without a rule.
#pragma once

#include "judge/judged_frame.h"
#include "pen/pen_tool.h"

namespace pelmora {

class PenFrame : public JudgedFrame {
 public:
  PenFrame(Screen& screen, int run, ScreenKind kind, RearmPolicy policy, const PenVariant& variant);

  PenTool pen;

 protected:
  // The pen's share comes first: a board measured at restart finds the pens at home.
  void resetJudgedBoard() final;
  virtual void resetPenBoard() {}
  void beforeNext() override;
};

}  // namespace pelmora
