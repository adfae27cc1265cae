// The activity frame of a judged screen: the frame of its chain position
// with a judge cycle. Restart arms the judge where the re-arm policy says,
// then resets the board; a screen whose next button resets its board as
// restart does says so, and the judge is armed there too.
#pragma once

#include "judge/judge_cycle.h"
#include "shell/activity_frame.h"

namespace pelmora {

enum class NextReset {
  None,        // `_next` leaves the board as it is
  AsRestart,   // `_next` first does what restart does, without the click sound
};

class JudgedFrame : public ActivityFrame {
 public:
  JudgedFrame(Screen& screen, int run, ScreenKind kind, RearmPolicy policy, std::string feedbackSlot = std::string(kFirstSlot));

  JudgeCycle judge;

 protected:
  void startJudge() override { judge.start(); }
  // The judge's share of restart comes first; resetJudgedBoard does the rest.
  void resetBoard() override;
  virtual void resetJudgedBoard() {}
  void beforeNext() override;

  NextReset nextReset = NextReset::None;
};

// The game-frame screen: the chain frame of its position and nothing else;
// its judge button is placed and never armed.
class GameFrame : public JudgedFrame {
 public:
  GameFrame(Screen& screen, int run, ScreenKind kind) : JudgedFrame(screen, run, kind, RearmPolicy::RestartOnly) {}
};

}  // namespace pelmora
