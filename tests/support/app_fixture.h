// The real application on its real screen files, headless, with a clock
// the test drives by hand and pointer input through the real dispatch.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "package/screen_file.h"
#include "scene/runtime.h"
#include "support/temp_app.h"

namespace pelmora::test {

// A screen file of the application folder, as the reader gives it.
package::ScreenFile readScreenFile(const std::string& path);

class AppFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // From now on the application runs on a copy of its folder in which the
  // screen file at `path` was changed by `edit`.
  void useCopyWith(const std::string& path, const std::function<void(nlohmann::json&)>& edit);
  // Renames the instance `name` placed on a screen's top-level clip, so that the screen lacks it.
  static void renamePlaced(nlohmann::json& doc, const std::string& name);

  // Starts the application and waits until the home screen shows its first picker.
  void bootToHome();
  void advance(int64_t ms) { rt->advance(ms); }
  // From the home screen: the picker that holds the lesson, then its button; waits for the menu.
  void openLesson(int lesson);
  // From a lesson's menu: activity button n (1 scene, 2 first teaching page, 3 first game, 4 fourth exercise).
  void openActivity(int n);

  // The topmost shown instance of that name (or a path of names from the stage, "window/ld/a1").
  DisplayObject* at(const std::string& target);
  Point centreOf(const std::string& target);
  void click(const std::string& target);
  void clickAt(Point p);
  // Presses on `from`, moves in steps to the stage point `to`, releases there.
  void drag(const std::string& from, Point to);

  // The screen whose path is given, if it is loaded.
  Screen* screen(const std::string& path);
  // Symbols of the channels that play now, in order of starting.
  std::vector<std::string> playing();
  int playingCount(const std::string& symbol);
  // What plays now, the click sounds left out.
  std::vector<std::string> voices();
  std::vector<std::string> log() { return rt->log().lines(); }
  size_t count(const std::string& logLine);

  std::unique_ptr<TempApp> copy_;
  std::unique_ptr<Runtime> rt;
};

}  // namespace pelmora::test
