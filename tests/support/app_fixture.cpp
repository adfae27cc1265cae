/*
 * Runs the application inside the test and turns instance names into pointer input. SetUp makes a
 * runtime with a fixed seed and a constant random source, and TearDown fails the test if its log
 * holds faults. Clicks and drags resolve a name to a stage point through centreOf, then send move,
 * press and release to the runtime. The navigation steps build on each other: openLesson boots
 * when no home screen is live and ends on the lesson's menu, which openActivity needs.
 */
#include "support/app_fixture.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/app.h"
#include "backends/script.h"
#include "support/temp_app.h"

namespace pelmora::test {

package::ScreenFile readScreenFile(const std::string& path) {
  auto dir = findAppDir(std::nullopt, "");
  std::ifstream in(*dir / (path + ".json"));
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = package::parse(text.str());
  EXPECT_TRUE(std::holds_alternative<package::ScreenFile>(parsed)) << path;
  // If parsing failed, this throws after the expectation above has named the path.
  return std::get<package::ScreenFile>(parsed);
}

void AppFixture::SetUp() {
  auto dir = findAppDir(std::nullopt, "");
  ASSERT_TRUE(dir) << "no application folder";
  rt = makeRuntime(*dir, 1);
  // Every pick of the random source is 0 unless a test says otherwise.
  rt->setRandom([] { return 0.0; });
}

void AppFixture::TearDown() {
  // The log has to be read before the runtime goes, and the runtime goes before the copied folder
  // it runs on is deleted. There is no runtime if SetUp stopped early.
  if (rt) expectNoFaults(*rt);
  rt.reset();
  copy_.reset();
}

void AppFixture::useCopyWith(const std::string& path, const std::function<void(nlohmann::json&)>& edit) {
  // The old runtime is dropped with its screens, clock and log, so this belongs before any
  // navigation. The new one needs its random source set again below.
  rt.reset();
  copy_ = std::make_unique<TempApp>();
  std::filesystem::copy(*findAppDir(std::nullopt, ""), copy_->dir(), std::filesystem::copy_options::recursive);
  const auto file = copy_->dir() / (path + ".json");
  nlohmann::json doc = nlohmann::json::parse(std::ifstream(file));
  edit(doc);
  std::ofstream(file) << doc.dump(1);
  rt = makeRuntime(copy_->dir(), 1);
  rt->setRandom([] { return 0.0; });
}

void AppFixture::renamePlaced(nlohmann::json& doc, const std::string& name) {
  for (auto& p : doc["root"]["placements"])
    if (p.value("name", "") == name) p["name"] = name + "_gone";
}

void AppFixture::bootToHome() {
  rt->boot(kRootScreen);
  rt->advance(2000);
  ASSERT_NE(screen("main"), nullptr);
}

void AppFixture::openLesson(int lesson) {
  if (!screen("main")) bootToHome();
  // Lessons 1 to 12 lie behind the first picker and later ones behind the second: lesson 13
  // presses "window/ld/a2", then "window/ld/ld/a13".
  click(lesson <= 12 ? "window/ld/a1" : "window/ld/a2");
  advance(0);
  click("window/ld/ld/a" + std::to_string(lesson));
  advance(0);
  ASSERT_NE(screen("Fenlo/lession" + std::to_string(lesson) + "/caidan"), nullptr);
}

void AppFixture::openActivity(int n) {
  click("window/ld/ld/ld/a" + std::to_string(n));
  advance(0);
}

DisplayObject* AppFixture::at(const std::string& target) { return findInstance(*rt, target); }

Point AppFixture::centreOf(const std::string& target) {
  auto p = locate(*rt, target);
  EXPECT_TRUE(p) << "no instance " << target;
  // A missing instance fails the test but does not stop it; a click that follows goes to (-1, -1).
  return p.value_or(Point{-1, -1});
}

void AppFixture::click(const std::string& target) { clickAt(centreOf(target)); }

void AppFixture::clickAt(Point p) {
  rt->move(p);
  rt->press(p);
  rt->release(p);
}

void AppFixture::drag(const std::string& from, Point to) {
  Point a = centreOf(from);
  rt->move(a);
  rt->press(a);
  // Six even steps, the last exactly on `to`: from x 0 to 60 the moves are at 10, 20 and so on up
  // to 60.
  for (int k = 1; k <= 6; ++k) rt->move({a.x + (to.x - a.x) * k / 6, a.y + (to.y - a.y) * k / 6});
  rt->release(to);
}

Screen* AppFixture::screen(const std::string& path) {
  for (Screen* s : rt->liveScreens())
    if (s->path() == path) return s;
  return nullptr;
}

std::vector<std::string> AppFixture::playing() {
  std::vector<std::string> out;
  for (const auto& c : rt->mixer().playing()) out.push_back(c->symbol());
  return out;
}

std::vector<std::string> AppFixture::voices() {
  std::vector<std::string> out;
  for (const auto& s : playing())
    if (s != "s_dj") out.push_back(s);
  return out;
}

int AppFixture::playingCount(const std::string& symbol) {
  auto p = playing();
  return static_cast<int>(std::count(p.begin(), p.end(), symbol));
}

size_t AppFixture::count(const std::string& logLine) {
  const auto& l = rt->log().lines();
  // Counts whole lines that are equal, not lines that contain the text.
  return static_cast<size_t>(std::count(l.begin(), l.end(), logLine));
}

}  // namespace pelmora::test
