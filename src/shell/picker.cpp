#include "shell/picker.h"

#include "scene/names.h"
#include "shell/click_sound.h"

namespace pelmora {

void Picker::start() {
  ld = makeSlot();
  ld->setName("ld");
  url.clear();
  root().addChild(ld);
  for (int k = first_; k <= last_; ++k)
    step([&] { need("a" + std::to_string(k)).on(PointerKind::Click, bind(this, &Picker::lessF)); });
}

void Picker::lessF(const PointerEvent& e) {
  ClickSound::playFor(screen());
  const std::string& name = e.currentTarget->name();
  n = name.substr(1);
  // Only the picker's own buttons are armed; the number is checked all the
  // same, since it becomes part of a path.
  auto lesson = numberAfter(name, 1);
  if (!lesson || *lesson < first_ || *lesson > last_ || std::to_string(*lesson) != n) return;
  url = "Fenlo/lession" + n + "/caidan";
  ld->load(url);
}

}  // namespace pelmora
