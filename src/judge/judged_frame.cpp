/*
 * Routes restart, and the next button where nextReset asks for it, through one reset that takes
 * the judge before the board.
 */
#include "judge/judged_frame.h"

namespace pelmora {

JudgedFrame::JudgedFrame(Screen& screen, int run, ScreenKind kind, RearmPolicy policy, std::string feedbackSlot)
    : ActivityFrame(screen, run, kind), judge(*this, policy, std::move(feedbackSlot)) {}

void JudgedFrame::resetBoard() {
  judge.rearmOnRestart();
  resetJudgedBoard();
}

void JudgedFrame::beforeNext() {
  if (nextReset == NextReset::AsRestart) resetBoard();
}

}  // namespace pelmora
