/*
 * Expands a spaced list of names and ranges by splitting the ends of a range into letters and a
 * number.
 */
#include "package/instance_names.h"

#include <cctype>
#include <utility>

namespace pelmora {

namespace {

// "b12" as its letters and its number (-1 when it has none).
std::pair<std::string_view, int> split(std::string_view name) {
  size_t letters = 0;
  while (letters < name.size() && std::isalpha(static_cast<unsigned char>(name[letters]))) ++letters;
  return {name.substr(0, letters), numberAfter(name, letters).value_or(-1)};
}

}  // namespace

std::vector<std::string> expandNames(std::string_view list) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < list.size()) {
    size_t end = list.find(' ', at);
    if (end == std::string_view::npos) end = list.size();
    std::string_view token = list.substr(at, end - at);
    at = end + 1;
    if (token.empty()) continue;
    size_t dots = token.find("..");
    if (dots == std::string_view::npos) {
      out.emplace_back(token);
      continue;
    }
    auto [prefix, first] = split(token.substr(0, dots));
    int last = split(token.substr(dots + 2)).second;
    // "b3..b5" gives b3, b4 and b5, with the letters taken from the first end only. A first end
    // without a number starts k at -1, and a last end without one sets last to -1; both add
    // nothing, as does "b5..b3".
    for (int k = first; k >= 0 && k <= last; ++k) out.push_back(std::string(prefix) + std::to_string(k));
  }
  return out;
}

}  // namespace pelmora
