// A screen file as read from disk, with the place it came from.
#pragma once

#include <filesystem>
#include <string>

#include "package/screen_file.h"

namespace pelmora {

struct Assets {
  package::ScreenFile file;
  std::string path;              // the screen's path in the application folder: "Fenlo/lession3/game1"
  std::string folder;            // its folder: "Fenlo/lession3"; "" for the application folder
  std::filesystem::path dir;     // that folder on disk, for the images and sounds beside the file
  std::filesystem::path root;    // the application folder on disk, which no file it opens may leave
};

}  // namespace pelmora
