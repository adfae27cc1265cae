#include "shell/lesson_menu.h"

#include "scene/names.h"
#include "scene/runtime.h"
#include "shell/click_sound.h"
#include "shell/one_voice.h"

namespace pelmora {

void LessonMenu::start() {
  step([&] { bt = sound("s_bt"); });
  step([&] { mb = sound("s_mb"); });
  t = setTimeout(1000, [this] { bf(); });
  step([&] { need("mubiao").on(PointerKind::Click, bind(this, &LessonMenu::mubiaoF)); });
  ld = makeSlot();
  ld->setName("ld");
  root().addChild(ld);
  for (int k = 1; k <= 4; ++k)
    step([&] { need("a" + std::to_string(k)).on(PointerKind::Click, bind(this, &LessonMenu::Choice_menu)); });
  rt().bus().listen("xiezai", bind(this, &LessonMenu::xiezaiF));
  step([&] { need("back").on(PointerKind::Click, bind(this, &LessonMenu::out)); });
}

void LessonMenu::bf() {
  // Not over an activity already open, which has its own intro, nor over another voice.
  if (ld->shown() || voiceSpeaking(rt())) return;
  sc = bt.play();
}

void LessonMenu::mubiaoF(const PointerEvent&) {
  stopChannel(sc);
  sc = mb.play();
}

void LessonMenu::Choice_menu(const PointerEvent& e) {
  stopChannel(sc);
  ld->unload();
  n = numberAfter(e.currentTarget->name(), 1).value_or(0);
  static const char* const activities[] = {"qingjing", "renzhi1", "game1", "baobao"};
  if (n >= 1 && n <= 4) {
    url = activities[n - 1];
    ld->load(url);
  }
  ClickSound::playFor(screen());
}

void LessonMenu::xiezaiF() { ld->unload(); }

void LessonMenu::out(const PointerEvent&) {
  ClickSound::playFor(screen());
  if (LoaderSlot* holder = screen().holder()) holder->unload();
}

}  // namespace pelmora
