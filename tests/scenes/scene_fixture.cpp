/*
 * Drives the running app to a lesson's page, presses instances there and tells which sounds
 * started or still play. openMenu records the counters as the baseline, open sets the page and
 * marks the spy's list, and backLeavesNothing leaves the page and compares the counters with that
 * baseline. A page must therefore be open before an instance is looked up or pressed.
 */
#include "scenes/scene_fixture.h"

#include "tables/lesson_runs.h"

namespace pelmora::test {

void SceneFixture::SetUp() {
  AppFixture::SetUp();
  spy = std::make_unique<SoundSpy>(*rt);
  rt->setAudioSink(spy.get());
}

void SceneFixture::TearDown() {
  // The runtime holds only a raw pointer to the spy, taken back before the base fixture tears
  // down.
  rt->setAudioSink(nullptr);
  AppFixture::TearDown();
}

void SceneFixture::openMenu(int run) {
  bootToHome();
  const int lesson = lessonOfRun(run);
  // Lessons 1 to 12 lie behind a1, later ones behind a2: lesson 13 takes a2, then
  // window/ld/ld/a13.
  click(lesson <= 12 ? "window/ld/a1" : "window/ld/a2");
  advance(0);
  click("window/ld/ld/a" + std::to_string(lesson));
  advance(0);
  ASSERT_NE(screen(screenPath(run, "caidan")), nullptr);
  advance(3000);
  baseline = rt->counters();
}

Screen* SceneFixture::open(int run, int activity) {
  openMenu(run);
  click("window/ld/ld/ld/a" + std::to_string(activity));
  advance(0);
  page = screen(screenPath(run, activity == 1 ? "qingjing" : "renzhi1"));
  EXPECT_NE(page, nullptr);
  mark();
  return page;
}

bool SceneFixture::backLeavesNothing() {
  press("back");
  advance(500);
  page = nullptr;
  EXPECT_EQ(rt->counters(), baseline) << describe(rt->counters()) << " after back, " << describe(baseline) << " before";
  return rt->counters() == baseline;
}

// Each pass of the loop goes one clip deeper: for "mc/a1" it finds "mc" in the root, then looks up
// "a1" inside it. A missing instance, or one that is no Clip, throws, as a reference cannot be
// null.
Clip& SceneFixture::pic(const std::string& name) const {
  if (!page) throw std::runtime_error("no screen is open");
  const Container* in = &page->root();
  std::string rest = name;
  for (auto slash = rest.find('/'); slash != std::string::npos; slash = rest.find('/')) {
    auto* outer = dynamic_cast<Clip*>(in->find(rest.substr(0, slash)));
    if (!outer) throw std::runtime_error("no instance " + rest.substr(0, slash));
    in = outer;
    rest = rest.substr(slash + 1);
  }
  auto* c = dynamic_cast<Clip*>(in->find(rest));
  if (!c) throw std::runtime_error("no instance " + name);
  return *c;
}

void SceneFixture::press(const std::string& name) {
  Clip& target = pic(name);
  Point p = target.bounds().centre();
  DisplayObject* hit = rt->hitTarget(p);
  EXPECT_TRUE(hit == &target || target.isAncestorOf(*hit)) << "a press on " << name << " reaches '" << hit->name() << "'";
  clickAt(p);
}

std::vector<std::string> SceneFixture::startedSince(bool withClicks) const {
  std::vector<std::string> out;
  for (size_t i = marked_; i < spy->starts.size(); ++i)
    if (withClicks || spy->starts[i].symbol != "s_dj") out.push_back(spy->starts[i].symbol);
  return out;
}

std::vector<ChannelRef> SceneFixture::channels(const std::string& symbol) const {
  std::vector<ChannelRef> out;
  for (const auto& c : rt->mixer().playing())
    if (c->symbol() == symbol) out.push_back(c);
  return out;
}

}  // namespace pelmora::test
