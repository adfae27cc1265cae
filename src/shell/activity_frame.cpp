#include "shell/activity_frame.h"

#include "runtime/runtime.h"
#include "shell/click_sound.h"

namespace pelmora {

std::optional<ScreenKind> kindOfScreen(std::string_view n) {
  if (n == "qingjing") return ScreenKind::Scene;
  if (n == "renzhi1") return ScreenKind::FirstTeaching;
  if (n == "renzhi2") return ScreenKind::SecondTeaching;
  if (n == "game1") return ScreenKind::Game1;
  if (n == "game2") return ScreenKind::Game2;
  if (n == "game3") return ScreenKind::Game3;
  if (n == "game4") return ScreenKind::Game4;
  if (n == "baobao") return ScreenKind::Fourth;
  return std::nullopt;
}

bool isChainFirst(ScreenKind k) {
  return k == ScreenKind::Scene || k == ScreenKind::FirstTeaching || k == ScreenKind::Game1 || k == ScreenKind::Fourth;
}
bool hasNextButton(ScreenKind k) {
  return k == ScreenKind::FirstTeaching || k == ScreenKind::Game1 || k == ScreenKind::Game2 || k == ScreenKind::Game3;
}
bool hasPrevButton(ScreenKind k) {
  return k == ScreenKind::SecondTeaching || k == ScreenKind::Game2 || k == ScreenKind::Game3 || k == ScreenKind::Game4;
}
bool hasRestartButton(ScreenKind k) { return k != ScreenKind::Scene; }
bool hasJudgeButton(ScreenKind k) {
  return k == ScreenKind::Game1 || k == ScreenKind::Game2 || k == ScreenKind::Game3 || k == ScreenKind::Game4 ||
         k == ScreenKind::Fourth;
}

int introDelayMs(ScreenKind k, int run) {
  if (k == ScreenKind::FirstTeaching && (run == 5 || run == 6 || run == 7 || run == 13)) return 500;
  if (k == ScreenKind::Game1 && (run == 7 || run == 15)) return 500;
  return 1000;
}

std::string_view narrationSymbol(ScreenKind k) {
  switch (k) {
    case ScreenKind::Scene: return "s_qj1";
    case ScreenKind::FirstTeaching: return "s_r1";
    case ScreenKind::SecondTeaching: return "s_r2";
    case ScreenKind::Game1: return "s_g1";
    case ScreenKind::Game2: return "s_g2";
    case ScreenKind::Game3: return "s_g3";
    case ScreenKind::Game4: return "s_g4";
    case ScreenKind::Fourth: return "s_b1";
  }
  return "";
}

std::string_view introSymbol(ScreenKind k) {
  switch (k) {
    case ScreenKind::Scene: return "s_qj";
    case ScreenKind::FirstTeaching: return "s_r";
    case ScreenKind::Game1: return "s_g";
    case ScreenKind::Fourth: return "s_b";
    default: return "";
  }
}

std::string_view nextPath(ScreenKind k) {
  switch (k) {
    case ScreenKind::FirstTeaching: return "renzhi2";
    case ScreenKind::Game1: return "game2";
    case ScreenKind::Game2: return "game3";
    case ScreenKind::Game3: return "game4";
    default: return "";
  }
}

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
