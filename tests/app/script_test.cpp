/*
 * Runs script text through parseScript and runScript on a runtime booted from the application
 * folder, then judges the result by the live screens, the runtime's clock, the error text and the
 * frames written to disk. The fixture gives each test one runtime and one renderer. The frame
 * comparison at the end builds a new pair for each of its two runs, so that neither run can lean
 * on what the other left cached.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <unistd.h>

#include "app/app.h"
#include "app/script.h"
#include "runtime/renderer.h"

namespace pelmora::test {

namespace {

class ScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto dir = findAppDir(std::nullopt, "");
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to use a
    // null rt.
    ASSERT_TRUE(dir);
    rt = makeRuntime(*dir, 1);
    rt->boot(kRootScreen);
  }
  // A script that does not parse and one that stops half way both give false with the reason in
  // err, so callers stream err.str() on failure.
  bool run(const std::string& text) {
    auto parsed = parseScript(text);
    if (auto* e = std::get_if<std::string>(&parsed)) {
      err << *e;
      return false;
    }
    return runScript(*rt, renderer, std::get<std::vector<ScriptStep>>(parsed), err);
  }
  bool shows(const std::string& path) {
    for (Screen* s : rt->liveScreens())
      if (s->path() == path) return true;
    return false;
  }

  std::unique_ptr<Runtime> rt;
  Renderer renderer{1920, 1080};
  std::ostringstream err;
};

}  // namespace

// The example of the README, word for word.
TEST_F(ScriptTest, ThePathToTheSecondTabOpensTheSecondPicker) {
  // The process id keeps test programs that run side by side from writing the same file.
  auto png = std::filesystem::temp_directory_path() / ("pelmora-script-" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(run("wait 2000\n"
                  "click @window/ld/a2\n"
                  "wait 40\n"
                  "frame " + png.string() + "\n"))
      << err.str();
  EXPECT_TRUE(shows("menu2"));
  EXPECT_FALSE(shows("menu1"));
  EXPECT_GT(std::filesystem::file_size(png), 0u);
  std::filesystem::remove(png);
}

TEST_F(ScriptTest, ABareNameAimsAtTheTopmostInstanceOfThatName) {
  // The first picker lies above the home screen, and its lesson 2 button is also called a2.
  ASSERT_TRUE(run("wait 2000\nclick @a2\nwait 40\n")) << err.str();
  EXPECT_TRUE(shows("menu1"));
  EXPECT_TRUE(shows("Fenlo/lession2/caidan"));
}

TEST_F(ScriptTest, AnInstanceThatIsNotThereStopsTheScriptWithItsLine) {
  EXPECT_FALSE(run("wait 2000\n\nclick @window/ld/nothere\nwait 100\n"));
  EXPECT_NE(err.str().find("script line 3"), std::string::npos) << err.str();
  // The first wait has run; had the last one run too, the clock would be at 2100.
  EXPECT_EQ(rt->now(), 2000) << "the steps after it do not run";
}

}  // namespace pelmora::test

namespace pelmora::test {

// Headless runs are repeatable: the same script gives the same frames, byte
// for byte, through every cache the renderer keeps.
TEST(ScriptFramesTest, TheSameScriptWritesTheSameFramesByteForByte) {
  auto dir = findAppDir(std::nullopt, "");
  ASSERT_TRUE(dir);
  const auto out = std::filesystem::temp_directory_path() / ("pelmora-frames-" + std::to_string(::getpid()));
  auto runOnce = [&](const std::string& tag) {
    std::filesystem::create_directories(out / tag);
    auto rt = makeRuntime(*dir, 1);
    rt->boot(kRootScreen);
    Renderer renderer(1920, 1080);
    std::string text = "wait 2000\nclick @window/ld/a2\nwait 50\nclick @window/ld/ld/a13\nwait 1500\n"
                       "click @window/ld/ld/ld/a1\n";   // lesson 13's scene, where it snows
    // Waits of 370 ms between frames put the six at 370, 740 and so on to 2220 ms of waiting after
    // the last click.
    for (int k = 0; k < 6; ++k) text += "wait 370\nframe " + (out / tag / (std::to_string(k) + ".png")).string() + "\n";
    auto steps = std::get<std::vector<ScriptStep>>(parseScript(text));
    std::ostringstream err;
    EXPECT_TRUE(runScript(*rt, renderer, steps, err)) << err.str();
  };
  runOnce("a");
  runOnce("b");
  auto bytes = [](const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  for (int k = 0; k < 6; ++k) {
    const std::string name = std::to_string(k) + ".png";
    // A file that cannot be opened reads as an empty string, so without this check two missing
    // frames would compare equal.
    EXPECT_FALSE(bytes(out / "a" / name).empty());
    EXPECT_EQ(bytes(out / "a" / name), bytes(out / "b" / name)) << name;
  }
  std::filesystem::remove_all(out);
}

}  // namespace pelmora::test
