// Each group of screens the generator writes.
#pragma once

#include <filesystem>

namespace gen {

void writeShell(const std::filesystem::path& out);

}  // namespace gen
