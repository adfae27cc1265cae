/*
 * Runs the pen's share of restart and next ahead of the screen's own reset and the judged frame's
 * steps.
 */
#include "pen/pen_frame.h"

namespace pelmora {

PenFrame::PenFrame(Screen& screen, int run, ScreenKind kind, RearmPolicy policy, const PenVariant& variant)
    : JudgedFrame(screen, run, kind, policy), pen(*this, variant) {}

void PenFrame::resetJudgedBoard() {
  pen.restart();
  resetPenBoard();
}

void PenFrame::beforeNext() {
  pen.beforeNext();
  JudgedFrame::beforeNext();
}

}  // namespace pelmora
