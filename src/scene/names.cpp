#include "scene/names.h"

#include <cctype>

#include "scene/container.h"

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
    for (int k = first; k >= 0 && k <= last; ++k) out.push_back(std::string(prefix) + std::to_string(k));
  }
  return out;
}

int countNumbered(const Container& in, std::string_view prefix, bool (*counts)(const DisplayObject&)) {
  int n = 0;
  while (const DisplayObject* item = in.find(std::string(prefix) + std::to_string(n + 1))) {
    if (counts && !counts(*item)) break;
    ++n;
  }
  return n;
}

std::vector<std::string> numberedNames(const Container& in, std::string_view prefix) {
  std::vector<std::string> out;
  for (int k = 1, n = countNumbered(in, prefix); k <= n; ++k) out.push_back(std::string(prefix) + std::to_string(k));
  return out;
}

}  // namespace pelmora
