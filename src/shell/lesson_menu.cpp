/*
 * Runs a lesson's menu around one activity slot and one current voice. Title and goal share
 * voice_, so starting the goal or opening an activity cuts off whichever of them is speaking. An
 * activity is closed through the bus, while leaving empties the slot that holds the menu itself.
 */
#include "shell/lesson_menu.h"

#include <array>
#include <string_view>

#include "scene/names.h"
#include "scene/runtime.h"
#include "shell/click_sound.h"
#include "shell/one_voice.h"
#include "tables/screen_kinds.h"

namespace pelmora {

namespace {

constexpr std::string_view kTitle = "s_bt";
constexpr std::string_view kGoal = "s_mb";
constexpr std::string_view kGoalButton = "mubiao";
constexpr std::array<std::string_view, 4> kActivities = {"qingjing", "renzhi1", "game1", "baobao"};

}  // namespace

void LessonMenu::start() {
  step([&] { title_ = sound(kTitle); });
  step([&] { goal_ = sound(kGoal); });
  setTimeout(1000, [this] { sayTitle(); });
  step([&] { need(kGoalButton).on(PointerKind::Click, bind(this, &LessonMenu::sayGoal)); });
  activity_ = makeSlot();
  activity_->setName(std::string(kFirstSlot));
  root().addChild(activity_);
  for (int k = 1; k <= static_cast<int>(kActivities.size()); ++k)
    step([&] { need("a" + std::to_string(k)).on(PointerKind::Click, bind(this, &LessonMenu::openActivity)); });
  rt().bus().listen(std::string(kCloseActivity), bind(this, &LessonMenu::closeActivity));
  step([&] { need(kBackButton).on(PointerKind::Click, bind(this, &LessonMenu::leave)); });
}

void LessonMenu::sayTitle() {
  // Not over an activity already open, which has its own intro, nor over another voice.
  if (activity_->shown() || voiceSpeaking(rt())) return;
  // Kept in voice_ so that sayGoal and openActivity can cut the title short.
  voice_ = title_.play();
}

void LessonMenu::sayGoal(const PointerEvent&) {
  stopChannel(voice_);
  voice_ = goal_.play();
}

void LessonMenu::openActivity(const PointerEvent& e) {
  stopChannel(voice_);
  // Emptied before the number is checked, so a number outside 1 to 4 leaves the slot empty; a2
  // loads kActivities[1], renzhi1.
  activity_->unload();
  int n = numberAfter(e.currentTarget->name(), 1).value_or(0);
  if (n >= 1 && n <= static_cast<int>(kActivities.size())) activity_->load(std::string(kActivities[static_cast<size_t>(n - 1)]));
  ClickSound::playFor(screen());
}

void LessonMenu::closeActivity() { activity_->unload(); }

void LessonMenu::leave(const PointerEvent&) {
  // The click comes before the unload, because playFor finds the sound through the live screens
  // that hold this one.
  ClickSound::playFor(screen());
  if (LoaderSlot* holder = screen().holder()) holder->unload();
}

}  // namespace pelmora
