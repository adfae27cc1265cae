// A throwaway application folder of small screen files written by a test,
// with a runtime over it whose clock the test drives by hand.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "package/screen_file.h"
#include "runtime/runtime.h"

namespace pelmora::test {

class TempApp {
 public:
  TempApp();
  ~TempApp();
  const std::filesystem::path& dir() const { return dir_; }
  // Writes a screen file at <dir>/<path>.json.
  void write(const std::string& path, const package::ScreenFile& screen) const;
  void writeText(const std::string& relative, const std::string& text) const;
  // A runtime over this folder, with the given logic for loaded screens.
  std::unique_ptr<Runtime> runtime(LogicFactory logic = nullptr, uint64_t seed = 1) const;

 private:
  std::filesystem::path dir_;
};

// Building blocks for small screens in tests.
package::Picture square(double x, double y, double w, double h);
package::Symbol shape(const std::string& name, double w = 100, double h = 100, int frames = 1);
package::Placement placed(const std::string& name, const std::string& symbol, double x, double y);
package::SoundDef beep(const std::string& name, int ms);
// A screen whose top-level clip places the given instances.
package::ScreenFile screenWith(std::vector<package::Symbol> symbols, std::vector<package::Placement> placements,
                               std::vector<package::SoundDef> sounds = {});

}  // namespace pelmora::test
