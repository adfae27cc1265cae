// A screen file as read from disk, with the place it came from.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "package/screen_file.h"
#include "runtime/scope.h"

namespace pelmora {

class Runtime;

struct Assets {
  package::ScreenFile file;
  std::string path;              // the screen's path in the application folder: "Fenlo/lession3/game1"
  std::string folder;            // its folder: "Fenlo/lession3"; "" for the application folder
  std::filesystem::path dir;     // that folder on disk, for the images and sounds beside the file
  std::filesystem::path root;    // the application folder on disk, which no file it opens may leave
};

// What every clip of one screen shares.
struct ClipContext {
  std::shared_ptr<const Assets> assets;
  Runtime* runtime = nullptr;
  Scope scope;
};

}  // namespace pelmora
