// Numbers read from instance and symbol names: "a12" is item 12, "mc7" is kind 7.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace pelmora {

// The text after the first `skip` characters, read as a whole decimal number.
inline std::optional<int> numberAfter(std::string_view name, size_t skip) {
  if (name.size() <= skip) return std::nullopt;
  std::string_view rest = name.substr(skip);
  int value = 0;
  auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
  if (ec != std::errc() || end != rest.data() + rest.size() || value < 0) return std::nullopt;
  return value;
}

}  // namespace pelmora
