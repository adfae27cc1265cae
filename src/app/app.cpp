/*
 * Turns the command line into options, finds the folder the application is read from, and builds a
 * Runtime on that folder. Parsing yields either a complete set of options or one message for the
 * user, and touches no files. The folder search answers with nothing when no candidate holds the
 * root screen's file, so a caller must check it before building a runtime. The runtime builder
 * looks up the voice folder itself and ties each screen to its logic. The malloc setting stands
 * apart and holds for the whole process.
 */
#include "app/app.h"

#include <malloc.h>

#include <algorithm>
#include <charconv>
#include <variant>

#include "app/screens.h"
#include "scenes/scene_screens.h"
#include "tables/screen_kinds.h"

namespace pelmora {

namespace {
// Accepts digits that fill the whole string: "12x", "+5", " 7", an empty string, a negative number
// and one too large for int64_t all give nullopt. Callers can therefore use negative values to
// mean "not given".
std::optional<int64_t> wholeNumber(const std::string& s) {
  int64_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || v < 0) return std::nullopt;
  return v;
}
}  // namespace

// This text is separate from the parser, so a new flag or a changed default has to be entered here
// as well.
std::string usage() {
  return "usage: pelmora [--assets DIR] [--size WxH] [--fullscreen] [--seed N] [--quit-after MS] [--labels] [--log]\n"
         "       pelmora --headless [--assets DIR] [--seed N] [--labels] (--script FILE | --run MS)\n"
         "\n"
         "  --assets DIR     the application folder (holds pelmora.json, main.json and Fenlo/)\n"
         "  --size WxH       the window's size in pixels (default 1280x720)\n"
         "  --fullscreen     fill the screen\n"
         "  --quit-after MS  end by itself after MS milliseconds of real time\n"
         "  --seed N         the seed of the random source (headless default 1)\n"
         "  --labels         show in the corner of every screen which lesson, screen and game it is\n"
         "  --log            write the debug log on standard output (headless always does)\n"
         "  --headless       no window and no sound device; the clock moves only as the script says\n"
         "  --script FILE    headless: run this script of pointer actions and waits ('-' reads standard input)\n"
         "  --run MS         headless without a script: run MS milliseconds of virtual time\n";
}

// The first bad argument ends the parse with its message. A flag given twice keeps its last value,
// and --help does not stop the loop, so a later unknown argument is still an error.
std::variant<AppOptions, std::string> parseArgs(const std::vector<std::string>& args) {
  AppOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i on to the value, so the loop does not read it as a flag. The value is taken as it
    // stands, even with a leading dash, which lets "--script -" through.
    auto value = [&](const char* flag) -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      (void)flag;
      return args[++i];
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--labels") {
      o.labels = true;
    } else if (a == "--log") {
      o.log = true;
    } else if (a == "--assets") {
      auto v = value("--assets");
      if (!v) return std::string("--assets needs a folder");
      o.assets = *v;
    } else if (a == "--script") {
      auto v = value("--script");
      if (!v) return std::string("--script needs a file");
      o.script = *v;
    } else if (a == "--run") {
      auto v = value("--run");
      auto ms = v ? wholeNumber(*v) : std::nullopt;
      if (!ms) return std::string("--run needs a number of milliseconds");
      o.runMs = *ms;
    } else if (a == "--quit-after") {
      auto v = value("--quit-after");
      auto ms = v ? wholeNumber(*v) : std::nullopt;
      if (!ms) return std::string("--quit-after needs a number of milliseconds");
      o.quitAfterMs = *ms;
    } else if (a == "--seed") {
      auto v = value("--seed");
      auto n = v ? wholeNumber(*v) : std::nullopt;
      if (!n) return std::string("--seed needs a whole number");
      o.seed = static_cast<uint64_t>(*n);
    } else if (a == "--size") {
      auto v = value("--size");
      // "1280x720" splits at index 4 into "1280" and "720". Without an x both halves stay empty;
      // npos must not reach substr, since npos + 1 wraps to 0.
      auto x = v ? v->find('x') : std::string::npos;
      auto w = x != std::string::npos ? wholeNumber(v->substr(0, x)) : std::nullopt;
      auto h = x != std::string::npos ? wholeNumber(v->substr(x + 1)) : std::nullopt;
      // The range is checked on the 64-bit values, so the casts to int below cannot overflow.
      if (!w || !h || *w < 160 || *h < 90 || *w > 16384 || *h > 16384) return std::string("--size needs WxH, such as 1280x720");
      o.windowWidth = static_cast<int>(*w);
      o.windowHeight = static_cast<int>(*h);
    } else {
      return "unknown argument '" + a + "'";
    }
  }
  // Zero is a valid run length, so only a negative runMs counts as missing.
  if (o.headless && !o.script && o.runMs < 0 && !o.help) return std::string("--headless needs --script FILE or --run MS");
  // Headless time is virtual; a real-time limit there would mean nothing.
  if (o.headless && o.quitAfterMs >= 0) return std::string("--quit-after is for the window; a headless run ends with its script or --run");
  return o;
}

std::optional<std::filesystem::path> findAppDir(const std::optional<std::filesystem::path>& given,
                                                const std::filesystem::path& program) {
  auto holds = [](const std::filesystem::path& d) {
    std::error_code ec;
    return std::filesystem::is_regular_file(d / (std::string(kRootScreen) + ".json"), ec);
  };
  // A folder named by the user is final: if it lacks the root screen's file, no other place is
  // tried.
  if (given) return holds(*given) ? std::optional(std::filesystem::absolute(*given)) : std::nullopt;
  std::error_code ec;
  // Resolves symbolic links, so a linked program finds the assets beside its real location. An
  // empty or missing path sets ec and leaves exe empty.
  std::filesystem::path exe = std::filesystem::canonical(program, ec);
  if (!ec) {
    for (auto d : {exe.parent_path() / "assets", exe.parent_path().parent_path() / "assets",
                   exe.parent_path().parent_path() / "share" / "pelmora"})
      if (holds(d)) return d;
  }
#if defined(PELMORA_SOURCE_ASSETS) && defined(PELMORA_BUILD_DIR)
  // Only a program of the build tree falls back on the source tree: an
  // installed one must not read a tree that may have moved on or gone.
  auto inBuildTree = [&] {
    std::filesystem::path build = std::filesystem::weakly_canonical(PELMORA_BUILD_DIR, ec);
    // Compares whole path components, so /a/build2 does not count as inside /a/build.
    return std::mismatch(build.begin(), build.end(), exe.begin(), exe.end()).first == build.end();
  };
  if ((exe.empty() || inBuildTree()) && holds(PELMORA_SOURCE_ASSETS)) return std::filesystem::path(PELMORA_SOURCE_ASSETS);
#endif
  return std::nullopt;
}

std::filesystem::path voiceFolderFor(const std::filesystem::path& appDir) {
  std::error_code ec;
  if (std::filesystem::is_directory(appDir / "voices", ec)) return appDir / "voices";
#if defined(PELMORA_SOURCE_ASSETS) && defined(PELMORA_BUILD_DIR)
  const std::filesystem::path built = std::filesystem::path(PELMORA_BUILD_DIR) / "voices";
  // Compares the folders themselves, not their spelling, so a relative or linked path to the
  // source assets also matches.
  if (std::filesystem::equivalent(appDir, PELMORA_SOURCE_ASSETS, ec) && std::filesystem::is_directory(built, ec))
    return built;
#endif
  return {};
}

void returnLargeBlocks() {
  // Fixing the threshold turns off glibc's raising of it on every free.
  mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
}

std::unique_ptr<Runtime> makeRuntime(const std::filesystem::path& appDir, uint64_t seed, bool labels) {
  RuntimeOptions o;
  o.appDir = appDir;
  o.voiceDir = voiceFolderFor(appDir);
  o.seed = seed;
  // Without them a child would face a title screen for ever.
  o.essential = {kRootScreen, kHomeScreen};
  // Holds labels by value because screens are loaded after this function has returned.
  o.logicFor = [labels](Screen& s) {
    if (labels)
      if (DisplayObject* label = s.root().find(kCornerLabel)) label->setVisible(true);
    return screens().make(s);
  };
  auto rt = std::make_unique<Runtime>(std::move(o));
  registerSceneFrameSteps(*rt);
  return rt;
}

}  // namespace pelmora
