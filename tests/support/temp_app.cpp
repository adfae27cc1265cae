#include "support/temp_app.h"

#include <fstream>
#include <random>

namespace pelmora::test {

TempApp::TempApp() {
  std::random_device rd;
  dir_ = std::filesystem::temp_directory_path() / ("pelmora-test-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(dir_);
}

TempApp::~TempApp() {
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

void TempApp::write(const std::string& path, const package::ScreenFile& screen) const {
  writeText(path + ".json", package::serialize(screen));
}

void TempApp::writeText(const std::string& relative, const std::string& text) const {
  std::filesystem::path file = dir_ / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

std::unique_ptr<Runtime> TempApp::runtime(LogicFactory logic, uint64_t seed) const {
  RuntimeOptions o;
  o.appDir = dir_;
  o.seed = seed;
  o.logicFor = std::move(logic);
  return std::make_unique<Runtime>(std::move(o));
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
  s.notes.push_back({440, ms});
  s.lengthMs = ms;
  return s;
}

package::ScreenFile screenWith(std::vector<package::Symbol> symbols, std::vector<package::Placement> placements,
                               std::vector<package::SoundDef> sounds) {
  package::ScreenFile sf;
  sf.root.frames.push_back(package::Frame{});
  sf.root.placements = std::move(placements);
  for (auto& s : symbols) {
    std::string n = s.name;
    sf.symbols[n] = std::move(s);
  }
  for (auto& s : sounds) {
    std::string n = s.name;
    sf.sounds[n] = std::move(s);
  }
  return sf;
}

}  // namespace pelmora::test
