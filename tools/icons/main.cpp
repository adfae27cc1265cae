// Draws the application's icon at every size of the icon theme, as the
// theme lays them out: OUTDIR/hicolor/NxN/apps/pelmora.png.
#include <iostream>

#include "backends/icon.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: pelmora_icons APPDIR OUTDIR\n";
    return 2;
  }
  for (int size : pelmora::kIconSizes) {
    std::string error;
    auto icon = pelmora::drawIcon(argv[1], size, &error);
    if (!icon) {
      std::cerr << "pelmora_icons: " << error << '\n';
      return 1;
    }
    std::string dim = std::to_string(size) + "x" + std::to_string(size);
    auto dir = std::filesystem::path(argv[2]) / "hicolor" / dim / "apps";
    std::filesystem::create_directories(dir);
    if (!icon->writePng(dir / "pelmora.png")) {
      std::cerr << "pelmora_icons: cannot write " << (dir / "pelmora.png").string() << '\n';
      return 1;
    }
  }
  return 0;
}
