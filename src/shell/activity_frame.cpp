#include "shell/activity_frame.h"

#include "scene/runtime.h"
#include "shell/click_sound.h"
#include "shell/one_voice.h"

namespace pelmora {

ActivityFrame::ActivityFrame(Screen& screen, int run, ScreenKind kind)
    : ScreenLogic(screen), run_(run), kind_(kind), columns_(frameColumns(kind, run)) {}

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
  step([&] { narration = sound(narrationSymbol(kind_)); });
  if (isChainFirst(kind_)) step([&] { intro = sound(introSymbol(kind_)); });
}

void ActivityFrame::startIntroTimer() {
  if (isChainFirst(kind_)) t = setTimeout(columns_.introDelayMs, [this] { bf(); });
}

void ActivityFrame::armNarrationAndBack() {
  step([&] { need("yindao").on(PointerKind::Click, bind(this, &ActivityFrame::yindaoF)); });
  step([&] { need("back").on(PointerKind::Click, bind(this, &ActivityFrame::backF)); });
}

void ActivityFrame::armPrev() {
  if (hasPrevButton(kind_)) step([&] { need("_prev").on(PointerKind::Click, bind(this, &ActivityFrame::prevF)); });
}

void ActivityFrame::makeNextSlot() {
  if (!hasNextButton(kind_)) return;
  SlotRef slot = makeSlot();
  if (kind_ == ScreenKind::FirstTeaching) {
    root().gotoAndStop(1);
    ld = slot;
    ld->setName("ld");
    url = nextPath(kind_);
  } else {
    ld2 = slot;
    ld2->setName("ld2");
    url2 = nextPath(kind_);
  }
  root().addChild(slot);
}

void ActivityFrame::armNext() {
  if (hasNextButton(kind_)) step([&] { need("_next").on(PointerKind::Click, bind(this, &ActivityFrame::nextF)); });
}

void ActivityFrame::armRestart() {
  if (!hasRestartButton(kind_)) return;
  step([&] {
    Clip& button = need(kind_ == ScreenKind::SecondTeaching ? "restart" : "fanhui");
    switch (columns_.restart) {
      case RestartHandler::restartF: button.on(PointerKind::Click, bind(this, &ActivityFrame::restartF)); return;
      case RestartHandler::fanhuiF: button.on(PointerKind::Click, bind(this, &ActivityFrame::fanhuiF)); return;
      case RestartHandler::chongwan: button.on(PointerKind::Click, bind(this, &ActivityFrame::chongwan)); return;
      case RestartHandler::reF: button.on(PointerKind::Click, bind(this, &ActivityFrame::reF)); return;
    }
  });
}

LoaderSlot* ActivityFrame::nextSlot() const { return kind_ == ScreenKind::FirstTeaching ? ld.get() : ld2.get(); }

void ActivityFrame::DJ() const { ClickSound::playFor(screen()); }

void ActivityFrame::bf() { playIntro(); }

ChannelRef ActivityFrame::playIntro() {
  if (voiceSpeaking(rt())) return nullptr;
  sc = intro.play();
  // The first teaching page and the first game keep quiet when their next screen is already shown.
  if (kind_ == ScreenKind::FirstTeaching || kind_ == ScreenKind::Game1)
    if (LoaderSlot* next = nextSlot(); next && next->shown()) stopVoice();
  return sc;
}

ChannelRef ActivityFrame::playNarration() {
  sc = playAsked(narration);
  return sc;
}

ChannelRef ActivityFrame::playAsked(const Sound& voice) {
  silenceVoices(rt());
  return voice.play();
}

void ActivityFrame::yindaoF(const PointerEvent&) {
  Clip& button = need("yindao");
  if (!columns_.narrationKeepsVoice) stopVoice();
  if (button.currentFrame() == 1) {
    button.gotoAndStop(2);
    playNarration();
  } else {
    button.gotoAndStop(1);
    stopVoice();
  }
}

void ActivityFrame::backF(const PointerEvent&) {
  DJ();
  rt().send("xiezai");
}

void ActivityFrame::nextF(const PointerEvent&) {
  LoaderSlot* next = nextSlot();
  if (!next) return;
  beforeNext();
  stopVoice();
  next->load(kind_ == ScreenKind::FirstTeaching ? url : url2);
  DJ();
}

void ActivityFrame::prevF(const PointerEvent&) {
  stopVoice();
  DJ();
  // The previous screen unloads the slot that holds this one.
  if (LoaderSlot* holder = screen().holder()) holder->unload();
}

void ActivityFrame::restart() {
  resetBoard();
  if (columns_.restartClicks) DJ();
}

}  // namespace pelmora
