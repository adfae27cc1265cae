/*
 * Gives tests a throwaway application folder and the small parts to fill it with. Screens composed
 * from the free builder functions are serialized into the folder by TempApp, whose scriptedRuntime
 * then runs them with a TestLogic for each screen. RuntimeTest boots such a runtime and finds its
 * live screens and their logic by path. looseClip needs neither folder nor runtime and makes a
 * clip straight from a screen file in memory.
 */
#include "support/temp_app.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <stdexcept>

namespace pelmora::test {

TempApp::TempApp() {
  std::random_device rd;
  // Two random draws in the name keep test processes that run side by side out of each other's
  // folders.
  dir_ = std::filesystem::temp_directory_path() / ("pelmora-test-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(dir_);
}

TempApp::~TempApp() {
  // With an error code the removal reports failure instead of throwing, which a destructor must
  // not do; a folder that cannot be removed is left behind.
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

void TempApp::write(const std::string& path, const package::ScreenFile& screen) const {
  writeText(path + ".json", package::serialize(screen));
}

void TempApp::writeText(const std::string& relative, const std::string& text) const {
  std::filesystem::path file = dir_ / relative;
  // Screen paths such as "Fenlo/lession3/game1" have folders in them, and the stream would not
  // create those.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

void expectNoFaults(const Runtime& rt) {
  for (const auto& line : rt.log().faults()) ADD_FAILURE() << "fault in the debug log: " << line;
}

std::unique_ptr<Runtime> TempApp::runtime(LogicFactory logic, uint64_t seed) const {
  RuntimeOptions o;
  o.appDir = dir_;
  o.voiceDir = voices_;
  o.seed = seed;
  o.logicFor = std::move(logic);
  return std::make_unique<Runtime>(std::move(o));
}

std::unique_ptr<Runtime> TempApp::scriptedRuntime(uint64_t seed) {
  // The starts are looked up when a screen's logic is made, so one registered after this call
  // still counts. The lambda holds `this`, so the TempApp has to outlive the runtime. A path
  // without a start gets an empty one.
  return runtime([this](Screen& s) -> std::unique_ptr<ScreenLogic> {
    auto it = starts_.find(s.path());
    return std::make_unique<TestLogic>(s, it == starts_.end() ? TestLogic::Start() : it->second);
  }, seed);
}

// Runs the step registered under the name, if there is one; false tells the caller that there was
// none.
bool TestLogic::frameStep(std::string_view name, Clip& clip) {
  auto it = steps.find(name);
  if (it == steps.end()) return false;
  it->second(clip);
  return true;
}

package::Picture square(double x, double y, double w, double h) {
  package::Picture p;
  p.kind = package::PictureKind::Rect;
  p.x = x;
  p.y = y;
  p.w = w;
  p.h = h;
  p.fill = package::Colour{0x336699, 1};
  return p;
}

package::Symbol shape(const std::string& name, double w, double h, int frames) {
  package::Symbol s;
  s.name = name;
  for (int i = 0; i < frames; ++i) {
    package::Frame f;
    // The rectangle is centred on the symbol's origin, so a placement's x and y are its middle: 40
    // by 20 spans -20 to 20 and -10 to 10.
    f.pictures.push_back(square(-w / 2, -h / 2, w, h));
    s.frames.push_back(f);
  }
  return s;
}

package::Placement placed(const std::string& name, const std::string& symbol, double x, double y) {
  package::Placement p;
  p.name = name;
  p.symbol = symbol;
  p.x = x;
  p.y = y;
  return p;
}

package::SoundDef beep(const std::string& name, int ms) {
  package::SoundDef s;
  s.name = name;
  // The single note and the stated length get the same duration, so the two agree.
  s.notes.push_back({440, ms});
  s.lengthMs = ms;
  return s;
}

package::ScreenFile screenWith(std::vector<package::Symbol> symbols, std::vector<package::Placement> placements,
                               std::vector<package::SoundDef> sounds) {
  package::ScreenFile sf;
  // The root gets one empty frame, so code that reads its first frame finds one.
  sf.root.frames.push_back(package::Frame{});
  sf.root.placements = std::move(placements);
  for (auto& s : symbols) {
    // The name becomes the key, so of two symbols with the same name the later replaces the
    // earlier; sounds behave alike.
    std::string n = s.name;
    sf.symbols[n] = std::move(s);
  }
  for (auto& s : sounds) {
    std::string n = s.name;
    sf.sounds[n] = std::move(s);
  }
  return sf;
}

ClipRef looseClip(package::ScreenFile file, const std::string& symbol) {
  auto assets = std::make_shared<Assets>();
  // The file moves into the shared assets before the lookup, because the symbol found is a pointer
  // into it. The context shares ownership of those assets.
  assets->file = std::move(file);
  assets->path = "loose";
  auto ctx = std::make_shared<ClipContext>(ClipContext{assets, nullptr, nullptr});
  const package::Symbol* sym = symbol.empty() ? &assets->file.root : assets->file.symbol(symbol);
  if (!sym) throw std::logic_error("no symbol " + symbol);
  return Clip::create(ctx, *sym);
}

void RuntimeTest::boot(const std::string& path) {
  rt = app.scriptedRuntime();
  rt->boot(path);
}

Screen* RuntimeTest::screen(const std::string& path) const {
  for (Screen* s : rt->liveScreens())
    if (s->path() == path) return s;
  return nullptr;
}

TestLogic& RuntimeTest::logic(const std::string& path) const {
  Screen* s = screen(path);
  // The cast gives null for a logic of another type too, so that case ends in the same exception
  // as a screen that is not live.
  auto* l = s ? dynamic_cast<TestLogic*>(s->logic()) : nullptr;
  if (!l) throw std::logic_error("no live screen " + path);
  return *l;
}

void RuntimeTest::clickAt(Point p) {
  rt->move(p);
  rt->press(p);
  rt->release(p);
}

size_t RuntimeTest::logged(const std::string& text) const {
  const auto& lines = rt->log().lines();
  // A line counts if it contains the text anywhere, and counts once however often the text occurs
  // in it.
  return static_cast<size_t>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

}  // namespace pelmora::test
