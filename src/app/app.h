// Building the application: the application folder, the runtime with every
// screen's logic, and the command line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/backend.h"
#include "scene/runtime.h"

namespace pelmora {

// The home screen, which the start-up screen hands over to.
inline constexpr const char* kHomeScreen = "main";

// Parses the command line; an error message when it cannot.
std::variant<AppOptions, std::string> parseArgs(const std::vector<std::string>& args);
std::string usage();

// The folder that holds "pelmora.json", "main.json" and "Fenlo": the one
// given, else assets/ beside the program or its parent, else share/pelmora
// of an installed program's prefix, else, for a program of the build tree
// (or none named), the source tree's.
std::optional<std::filesystem::path> findAppDir(const std::optional<std::filesystem::path>& given,
                                                const std::filesystem::path& program);

// The voice folder of an application folder: its voices/, else, for the
// source tree's folder, the one this build made; "" when there is none.
std::filesystem::path voiceFolderFor(const std::filesystem::path& appDir);

// Lets go of large blocks (pictures, layers, voices) as soon as they are
// freed: the C library would otherwise keep raising the size it hands
// back, and hold freed layers of a whole stage in its heap for good.
void returnLargeBlocks();

std::unique_ptr<Runtime> makeRuntime(const std::filesystem::path& appDir, uint64_t seed, bool labels = false);

}  // namespace pelmora
