/*
 * Sets up what the activity screens share: voices, the narration, back, previous, next and restart
 * buttons, and the slot that the next screen loads into. Which buttons exist depends on the kind
 * of screen, and some behaviour comes from columns looked up by kind and run. Derived screens add
 * their items, board and judge through hooks that start() calls in a fixed order.
 */
#include "shell/activity_frame.h"

#include "scene/runtime.h"
#include "shell/click_sound.h"
#include "shell/one_voice.h"

namespace pelmora {

ActivityFrame::ActivityFrame(Screen& screen, int run, ScreenKind kind)
    : ScreenLogic(screen), run_(run), kind_(kind), columns_(frameColumns(kind, run)) {}

// The next slot is added to the root before startBoard, so layers that a board then adds on top
// lie above it. The judge comes last because its setup may read what the board has built.
void ActivityFrame::start() {
  makeVoices();
  startIntroTimer();
  step([&] { startItems(); });
  armNarrationAndBack();
  armPrev();
  makeNextSlot();
  armNext();
  armRestart();
  step([&] { startBoard(); });
  step([&] { startJudge(); });
}

void ActivityFrame::makeVoices() {
  step([&] { narration_ = sound(narrationSymbol(kind_)); });
  if (isChainFirst(kind_)) step([&] { intro_ = sound(introSymbol(kind_)); });
}

void ActivityFrame::startIntroTimer() {
  if (isChainFirst(kind_)) setTimeout(columns_.introDelayMs, [this] { startIntro(); });
}

void ActivityFrame::armNarrationAndBack() {
  step([&] { need(kNarrationButton).on(PointerKind::Click, bind(this, &ActivityFrame::toggleNarration)); });
  step([&] { need(kBackButton).on(PointerKind::Click, bind(this, &ActivityFrame::goBack)); });
}

void ActivityFrame::armPrev() {
  if (hasPrevButton(kind_))
    step([&] { need(kPrevButton).on(PointerKind::Click, bind(this, &ActivityFrame::returnToPrevious)); });
}

void ActivityFrame::makeNextSlot() {
  if (!hasNextButton(kind_)) return;
  next_ = makeSlot();
  if (kind_ == ScreenKind::FirstTeaching) {
    root().gotoAndStop(1);
    next_->setName(std::string(kFirstSlot));
  } else {
    next_->setName(std::string(kSecondSlot));
  }
  root().addChild(next_);
}

void ActivityFrame::armNext() {
  if (hasNextButton(kind_)) step([&] { need(kNextButton).on(PointerKind::Click, bind(this, &ActivityFrame::openNext)); });
}

void ActivityFrame::armRestart() {
  if (!hasRestartButton(kind_)) return;
  step([&] {
    Clip& button = need(kind_ == ScreenKind::SecondTeaching ? kSecondTeachingRestart : kRestartButton);
    button.on(PointerKind::Click, bind(this, &ActivityFrame::restart));
  });
}

void ActivityFrame::playClick() const { ClickSound::playFor(screen()); }

void ActivityFrame::startIntro() { playIntro(); }

// The intro gives way to a voice already speaking and then returns null. It runs from a timer, so
// the child may have opened the next screen by the time it is due.
ChannelRef ActivityFrame::playIntro() {
  if (voiceSpeaking(rt())) return nullptr;
  voice_ = intro_.play();
  // The first teaching page and the first game keep quiet when their next screen is already shown.
  if (kind_ == ScreenKind::FirstTeaching || kind_ == ScreenKind::Game1)
    if (LoaderSlot* next = nextSlot(); next && next->shown()) stopVoice();
  return voice_;
}

ChannelRef ActivityFrame::playNarration() {
  voice_ = playAsked(narration_);
  return voice_;
}

// Unlike the intro, a sound the child asks for silences the voices first and then plays.
ChannelRef ActivityFrame::playAsked(const Sound& sound) {
  silenceVoices(rt());
  return sound.play();
}

void ActivityFrame::toggleNarration(const PointerEvent&) {
  Clip& button = need(kNarrationButton);
  if (!columns_.narrationKeepsVoice) stopVoice();
  // The button's frame is the on/off state: a click at frame 1 moves it to 2 and starts the
  // narration, and the next click returns it to 1 and stops the voice.
  if (button.currentFrame() == 1) {
    button.gotoAndStop(2);
    playNarration();
  } else {
    button.gotoAndStop(1);
    stopVoice();
  }
}

void ActivityFrame::goBack(const PointerEvent&) {
  playClick();
  rt().send(std::string(kCloseActivity));
}

void ActivityFrame::openNext(const PointerEvent&) {
  LoaderSlot* next = nextSlot();
  if (!next) return;
  // Runs before the load, so a board can clear what it drew above the slot before the next screen
  // appears there.
  beforeNext();
  stopVoice();
  next->load(std::string(nextPath(kind_)));
  playClick();
}

void ActivityFrame::returnToPrevious(const PointerEvent&) {
  // The voice and the click sound are dealt with first, since the unload below takes this screen
  // away.
  stopVoice();
  playClick();
  // The previous screen unloads the slot that holds this one.
  if (LoaderSlot* holder = screen().holder()) holder->unload();
}

void ActivityFrame::restart(const PointerEvent&) {
  // The board is reset on every restart; the column decides only whether the click is heard.
  resetBoard();
  if (columns_.restartClicks) playClick();
}

}  // namespace pelmora
