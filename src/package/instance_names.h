// Numbers read from instance and symbol names: "a12" is item 12, "mc7" is
// kind 7; and instance names written the short way in member tables. Plain
// text, so the tables and the generator read names as the screens do.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// "b1..b12" is b1, b2, ..., b12; names and ranges are separated by spaces.
std::vector<std::string> expandNames(std::string_view list);

}  // namespace pelmora
