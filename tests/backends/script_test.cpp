/*
 * Runs scripts of waits, clicks and frame captures against the real application without a window.
 * A script's text is parsed completely first, giving either a list of steps or an error with a
 * line number; the steps then drive a runtime and a renderer, and a step that fails stops the run.
 * The fixture keeps runtime, renderer and error stream together, so a test can run a script and
 * then look at the live screens, the clock and the message. Other tests call the parser alone, the
 * headless backend, or two fresh runtimes whose frames are compared.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <unistd.h>

#include "app/app.h"
#include "backends/backend.h"
#include "backends/script.h"
#include "rendering/renderer.h"

namespace pelmora::test {

namespace {

class ScriptTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so tests can rely on a booted runtime.
  void SetUp() override {
    auto dir = findAppDir(std::nullopt, "");
    ASSERT_TRUE(dir);
    rt = makeRuntime(*dir, 1);
    rt->boot(kRootScreen);
  }
  // False for a parse error as well as for a step that fails; either way the text is in err.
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
  // The process id keeps test processes running at once from writing the same file.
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
  // The home screen's own a2 would have swapped menu1 for menu2, as in the test above.
  EXPECT_TRUE(shows("menu1"));
  EXPECT_TRUE(shows("Fenlo/lession2/caidan"));
}

TEST_F(ScriptTest, AnInstanceThatIsNotThereStopsTheScriptWithItsLine) {
  EXPECT_FALSE(run("wait 2000\n\nclick @window/ld/nothere\nwait 100\n"));
  EXPECT_NE(err.str().find("script line 3"), std::string::npos) << err.str();
  EXPECT_EQ(rt->now(), 2000) << "the steps after it do not run";
}

// A number no step can use is the script's own error, with its line, found
// before anything runs.
TEST(ScriptParseTest, NonFiniteOrAbsurdNumbersAreErrorsOfTheirLine) {
  struct Case {
    const char* step;
    bool parses;
  };
  // The longest wait accepted is 86400000 ms, 24 hours; one more is refused. 1e400 lies beyond a
  // double's range.
  for (const Case& c : {
           Case{"wait 86400000", true},
           Case{"wait 86400001", false},
           Case{"wait 1e18", false},
           Case{"wait nan", false},
           Case{"wait inf", false},
           Case{"wait -0.5", false},
           Case{"click 960 540", true},
           Case{"click nan nan", false},
           Case{"press inf 540", false},
           Case{"move 960 -inf", false},
           Case{"release -nan 0", false},
           Case{"dblclick 1e400 0", false},
           Case{"drag 0 0 nan 5", false},
           Case{"drag @a1 inf inf", false},
       }) {
    SCOPED_TRACE(c.step);
    auto parsed = parseScript(std::string("wait 10\n# steps\n") + c.step + "\n");
    if (c.parses) {
      EXPECT_TRUE(std::holds_alternative<std::vector<ScriptStep>>(parsed));
    } else {
      ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
      // rfind from position 0 can match at the very start alone, so this tests for a prefix.
      EXPECT_EQ(std::get<std::string>(parsed).rfind("script line 3: ", 0), 0u) << std::get<std::string>(parsed);
    }
  }
}

TEST(ScriptFileTest, AFolderOrAMissingFileIsAScriptErrorBeforeAnythingRuns) {
  const auto dir = std::filesystem::temp_directory_path() / ("pelmora-scripts-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "folder");
  // The temporary stream closes at the end of the statement, so the text is on disk before it is
  // read.
  std::ofstream(dir / "bad.txt") << "wait 2000\nwait nan\n";
  auto appDir = findAppDir(std::nullopt, "");
  ASSERT_TRUE(appDir);
  struct Case {
    std::filesystem::path script;
    const char* says;
  };
  for (const Case& c : {Case{dir / "folder", "Is a directory"}, Case{dir / "missing.txt", "No such file"},
                        Case{dir / "bad.txt", "script line 2"}}) {
    SCOPED_TRACE(c.script);
    AppOptions o;
    o.headless = true;
    o.script = c.script.string();
    // Left unbooted, so a live screen afterwards could come from the backend alone.
    auto rt = makeRuntime(*appDir, 1);
    testing::internal::CaptureStderr();
    const int status = makeHeadlessBackend(o)->run(*rt);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 2);
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
    EXPECT_TRUE(rt->liveScreens().empty()) << "nothing ran";
  }
  std::string error;
  EXPECT_FALSE(readScriptFile((dir / "folder").string(), &error));
  EXPECT_EQ(error, "cannot read script " + (dir / "folder").string() + " (Is a directory)");
  std::filesystem::remove_all(dir);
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
    // Each pass has its own runtime and renderer, so the second takes over neither from the first.
    auto rt = makeRuntime(*dir, 1);
    rt->boot(kRootScreen);
    Renderer renderer(1920, 1080);
    std::string text = "wait 2000\nclick @window/ld/a2\nwait 50\nclick @window/ld/ld/a13\nwait 1500\n"
                       "click @window/ld/ld/ld/a1\n";   // lesson 13's scene, where it snows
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
    // A file that cannot be opened reads as empty, and two of those would compare equal.
    EXPECT_FALSE(bytes(out / "a" / name).empty());
    EXPECT_EQ(bytes(out / "a" / name), bytes(out / "b" / name)) << name;
  }
  std::filesystem::remove_all(out);
}

}  // namespace pelmora::test
