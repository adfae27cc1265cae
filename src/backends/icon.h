// The application's icon. It is a screen file of the application folder,
// drawn by the generator like every other picture; this draws it at a size
// of the icon theme, on a transparent ground, for the desktop and the window.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pelmora {

inline constexpr const char* kIconScreen = "icon";
// The sizes the icon theme looks for (share/icons/hicolor/NxN/apps).
inline constexpr std::array<int, 8> kIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

struct IconImage {
  int size = 0;
  std::vector<uint32_t> argb;   // premultiplied, as cairo keeps it, row by row

  uint32_t at(int x, int y) const { return argb[static_cast<size_t>(y) * size + x]; }
  // Colour channels not multiplied by alpha, as window systems take icons.
  std::vector<uint32_t> straight() const;
  bool writePng(const std::filesystem::path& file) const;
};

// The icon fitted into size x size pixels; none, with the reason in `error`,
// when the folder's icon cannot be read.
std::optional<IconImage> drawIcon(const std::filesystem::path& appDir, int size, std::string* error);

}  // namespace pelmora
