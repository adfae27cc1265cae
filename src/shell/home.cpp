#include "shell/home.h"

#include "scene/names.h"
#include "scene/runtime.h"

namespace pelmora {

void Home::start() {
  root().gotoAndStop(1);
  step([&] { dj = sound("s_dj"); });
  ld = makeSlot();
  ld->setName("ld");
  url = "menu1";
  ld->load(url);
  root().addChild(ld);
  for (const char* tab : {"a1", "a2"}) step([&] { need(tab).on(PointerKind::Click, bind(this, &Home::aFun)); });
  step([&] { need("back").on(PointerKind::Click, bind(this, &Home::tuichu)); });
}

void Home::DJ() { sc = dj.play(); }

void Home::aFun(const PointerEvent& e) {
  DJ();
  n = numberAfter(e.currentTarget->name(), 1).value_or(0);
  ld->unload();
  if (n == 1) url = "menu1";
  if (n == 2) url = "menu2";
  ld->load(url);
}

void Home::tuichu(const PointerEvent&) { rt().quit(); }

}  // namespace pelmora
