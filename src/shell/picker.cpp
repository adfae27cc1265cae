#include "shell/picker.h"

#include "scene/names.h"
#include "shell/click_sound.h"
#include "tables/lesson_runs.h"
#include "tables/screen_kinds.h"

namespace pelmora {

void Picker::start() {
  menu_ = makeSlot();
  menu_->setName(std::string(kFirstSlot));
  root().addChild(menu_);
  for (int k = first_; k <= last_; ++k)
    step([&] { need("a" + std::to_string(k)).on(PointerKind::Click, bind(this, &Picker::openLesson)); });
}

void Picker::openLesson(const PointerEvent& e) {
  ClickSound::playFor(screen());
  const std::string& name = e.currentTarget->name();
  const std::string digits = name.substr(1);
  // Only the picker's own buttons are armed; the number is checked all the
  // same, since it becomes part of a path.
  auto lesson = numberAfter(name, 1);
  if (!lesson || *lesson < first_ || *lesson > last_ || std::to_string(*lesson) != digits) return;
  menu_->load(lessonFolder(*lesson) + "/" + std::string(kLessonScreens[0]));
}

}  // namespace pelmora
