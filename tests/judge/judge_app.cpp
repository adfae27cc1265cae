/*
 * Drives the running application with clicks and drags, then finds the screens and feedbacks that
 * result by their path or request. Opening builds up in steps: home, picker, lesson menu, first
 * screen, then `_next` presses along a chain. A press or drag ends with advance(0), so what it
 * asked for is processed before the next lookup.
 */
#include "judge/judge_app.h"

#include <stdexcept>

#include "tables/lesson_runs.h"

namespace pelmora::test {

Screen* JudgeApp::openMenu(int run) {
  bootToHome();
  int lesson = lessonOfRun(run);
  // Lesson 13 clicks `a2` and then `a13`; lesson 12 clicks `a12` at once.
  if (lesson > 12) {
    click("window/ld/a2");
    advance(0);
  }
  click("window/ld/ld/a" + std::to_string(lesson));
  advance(0);
  Screen* menu = screen(screenPath(run, "caidan"));
  EXPECT_NE(menu, nullptr);
  advance(4000);
  // A missing menu only records a failure above, so callers still have to check for null.
  menuBaseline = rt->counters();
  return menu;
}

Screen* JudgeApp::openScreen(int run, const std::string& name) {
  Screen* menu = openMenu(run);
  if (!menu) return nullptr;
  const char* button = name == "renzhi1" ? "a2" : name == "baobao" ? "a4" : "a3";
  press(menu, button);
  Screen* s = screen(screenPath(run, name == "renzhi1" || name == "baobao" ? name : "game1"));
  // "game3" starts on game1 and presses `_next` twice, for k = 2 and 3. Only the last character is
  // read, so a game number has one digit.
  for (int k = 2; s && name.rfind("game", 0) == 0 && k <= name.back() - '0'; ++k) {
    press(s, "_next");
    s = screen(screenPath(run, "game" + std::to_string(k)));
  }
  EXPECT_NE(s, nullptr) << screenPath(run, name);
  return s;
}

Screen* JudgeApp::open(int run, const std::string& name) {
  if (name != "renzhi2") return openScreen(run, name);
  Screen* first = openScreen(run, "renzhi1");
  if (!first) return nullptr;
  press(first, "_next");
  Screen* s = screen(screenPath(run, name));
  EXPECT_NE(s, nullptr) << screenPath(run, name);
  return s;
}

Clip& JudgeApp::item(Screen* s, const std::string& name) {
  auto* c = s->root().findAs<Clip>(name);
  if (!c) throw std::runtime_error(s->path() + " has no " + name);
  return *c;
}

void JudgeApp::press(Screen* s, const std::string& name) {
  clickAt(item(s, name).bounds().centre());
  advance(0);
}

void JudgeApp::dragTo(Screen* s, const std::string& piece, Point to) {
  Point from = item(s, piece).position();
  rt->move(from);
  rt->press(from);
  for (int k = 1; k <= 6; ++k) rt->move({from.x + (to.x - from.x) * k / 6, from.y + (to.y - from.y) * k / 6});
  rt->release(to);
  advance(0);
}

LoaderSlot* JudgeApp::feedbackSlotOn(Screen* s) {
  if (!s) return nullptr;
  for (const auto& c : s->root().children()) {
    auto* slot = dynamic_cast<LoaderSlot*>(c.get());
    // The request is compared, not the shown screen, so a slot still loading counts too.
    if (slot && slot->request().rfind("Fenlo/", 0) == 0) return slot;
  }
  return nullptr;
}

Screen* JudgeApp::feedbackOn(Screen* s) {
  LoaderSlot* slot = feedbackSlotOn(s);
  return slot ? slot->shown() : nullptr;
}

void JudgeApp::waitForFeedbackEnd(Screen* s) {
  // The cap of 100 frames turns a stuck feedback into a failure instead of an endless loop.
  for (int i = 0; i < 100 && feedbackSlotOn(s); ++i) advance(rt->frameMs());
  EXPECT_EQ(feedbackSlotOn(s), nullptr) << "the feedback never went";
}

}  // namespace pelmora::test

namespace pelmora::test {

std::vector<std::string> JudgeApp::voicesPlaying() {
  std::vector<std::string> out;
  for (const auto& s : playing())
    if (s != "s_dj") out.push_back(s);
  return out;
}

}  // namespace pelmora::test
