#include "shell/activity_frame.h"

#include "runtime/runtime.h"
#include "shell/click_sound.h"

namespace pelmora {

ActivityFrame::ActivityFrame(Screen& screen, int run, ScreenKind kind) : ScreenLogic(screen), run_(run), kind_(kind) {}

void ActivityFrame::start() {
  makeVoices();
  startIntroTimer();
  startItems();
  armNarrationAndBack();
  armPrev();
  makeNextSlot();
  armNext();
  armRestart();
  startBoard();
  startJudge();
}

void ActivityFrame::makeVoices() {
  narration = sound(narrationSymbol(kind_));
  if (isChainFirst(kind_)) intro = sound(introSymbol(kind_));
}

void ActivityFrame::startIntroTimer() {
  if (isChainFirst(kind_)) t = setTimeout(introDelayMs(kind_, run_), [this] { bf(); });
}

void ActivityFrame::armNarrationAndBack() {
  need("yindao").on(PointerKind::Click, bind(this, &ActivityFrame::yindaoF));
  need("back").on(PointerKind::Click, bind(this, &ActivityFrame::backF));
}

void ActivityFrame::armPrev() {
  if (hasPrevButton(kind_)) need("_prev").on(PointerKind::Click, bind(this, &ActivityFrame::prevF));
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
  if (hasNextButton(kind_)) need("_next").on(PointerKind::Click, bind(this, &ActivityFrame::nextF));
}

void ActivityFrame::armRestart() {
  switch (kind_) {
    case ScreenKind::Scene: return;
    case ScreenKind::FirstTeaching:
      if (run_ == 10) need("fanhui").on(PointerKind::Click, bind(this, &ActivityFrame::reF));
      else need("fanhui").on(PointerKind::Click, bind(this, &ActivityFrame::fanhuiF));
      return;
    case ScreenKind::SecondTeaching:
      if (run_ == 10 || run_ == 13 || run_ == 14) need("restart").on(PointerKind::Click, bind(this, &ActivityFrame::restartF));
      else need("restart").on(PointerKind::Click, bind(this, &ActivityFrame::reF));
      return;
    case ScreenKind::Game1:
    case ScreenKind::Game2:
    case ScreenKind::Fourth: need("fanhui").on(PointerKind::Click, bind(this, &ActivityFrame::restartF)); return;
    case ScreenKind::Game3: need("fanhui").on(PointerKind::Click, bind(this, &ActivityFrame::fanhuiF)); return;
    case ScreenKind::Game4: need("fanhui").on(PointerKind::Click, bind(this, &ActivityFrame::chongwan)); return;
  }
}

LoaderSlot* ActivityFrame::nextSlot() const { return kind_ == ScreenKind::FirstTeaching ? ld.get() : ld2.get(); }

void ActivityFrame::DJ() const { ClickSound::playFor(screen()); }

void ActivityFrame::bf() {
  sc = intro.play();
  // The first teaching page and the first game keep quiet when their next screen is already shown.
  if (kind_ == ScreenKind::FirstTeaching || kind_ == ScreenKind::Game1)
    if (LoaderSlot* next = nextSlot(); next && next->shown()) stopVoice();
}

void ActivityFrame::yindaoF(const PointerEvent&) {
  Clip& button = need("yindao");
  bool keepsVoice = kind_ == ScreenKind::FirstTeaching && (run_ == 1 || run_ == 16 || run_ == 24);
  if (!keepsVoice) stopVoice();
  if (button.currentFrame() == 1) {
    button.gotoAndStop(2);
    sc = narration.play();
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

bool ActivityFrame::restartClicks() const {
  return !(kind_ == ScreenKind::SecondTeaching && (run_ == 13 || run_ == 14));
}

void ActivityFrame::restart() {
  resetBoard();
  if (restartClicks()) DJ();
}

}  // namespace pelmora
