// What every activity screen shares: the intro voice after its delay, the
// narration button, back, and by screen kind the next and previous buttons
// of its chain and its restart button. A mechanic derives from it, adds its
// board in the hooks, and never copies these steps.
#pragma once

#include <string>
#include <string_view>

#include "scene/screen.h"
#include "tables/screen_kinds.h"

namespace pelmora {

class ActivityFrame : public ScreenLogic {
 public:
  ActivityFrame(Screen& screen, int run, ScreenKind kind);

  // The frame's start, with the hooks below at their places.
  void start() override;

  // The frame's handlers.
  virtual void startIntro();   // the intro delay has passed
  virtual void toggleNarration(const PointerEvent& e);
  void goBack(const PointerEvent& e);
  virtual void openNext(const PointerEvent& e);
  void returnToPrevious(const PointerEvent& e);
  // The board's own reset, then the click sound where the screen plays one.
  void restart(const PointerEvent& e);

  int run() const { return run_; }
  ScreenKind kind() const { return kind_; }
  // The slot that shows the next screen of the chain (named "ld" on the
  // first teaching page, "ld2" on the games); null elsewhere.
  LoaderSlot* nextSlot() const { return next_.get(); }
  // Plays the home screen's click sound through the chain of slots.
  void playClick() const;
  // The voice played last on this screen, if any.
  const ChannelRef& voice() const { return voice_; }
  // Stops the current voice, if one was ever played.
  void stopVoice() { stopChannel(voice_); }
  // Plays the intro as the current voice, unless another voice speaks: then
  // it is not played and the current voice is left as it was. Gives the
  // intro's channel, or null.
  ChannelRef playIntro();
  // Silences every other voice, then plays the narration as the current voice.
  ChannelRef playNarration();
  // A voice the child asked for by a click (the narration, a spoken word):
  // every other voice of the screens on show stops before it speaks.
  ChannelRef playAsked(const Sound& sound);

 protected:
  // The building blocks of start(), for screens whose own wiring orders them differently.
  void makeVoices();
  void startIntroTimer();
  void armNarrationAndBack();
  void armPrev();
  void makeNextSlot();
  void armNext();
  void armRestart();

  // Hooks, in the order start() runs them.
  virtual void startItems() {}   // right after the intro timer, before the narration button
  virtual void startBoard() {}   // after the frame's controls and its next slot
  virtual void startJudge() {}   // last

  // Restart's share of the board.
  virtual void resetBoard() {}
  // Some screens reset their board before the next game opens.
  virtual void beforeNext() {}
  // A voice the screen plays itself becomes the current one.
  void setVoice(ChannelRef voice) { voice_ = std::move(voice); }

 private:
  int run_;
  ScreenKind kind_;
  FrameColumns columns_;
  Sound intro_;       // qj, rz, bt: the intro voice of a chain-first screen
  Sound narration_;   // qj1, rz1, rz2, g1..g4, bb1
  ChannelRef voice_;
  SlotRef next_;
};

// A screen whose mechanic is not built: the frame alone.
class FrameOnly : public ActivityFrame {
 public:
  using ActivityFrame::ActivityFrame;
};

}  // namespace pelmora
