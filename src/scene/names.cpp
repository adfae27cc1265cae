/*
 * Counts instances numbered from 1 without gaps and builds their names from that count.
 */
#include "scene/names.h"

#include "scene/container.h"

namespace pelmora {

int countNumbered(const Container& in, std::string_view prefix, bool (*counts)(const DisplayObject&)) {
  int n = 0;
  // The run ends at the first gap: with 1, 2 and 4 present, the count is 2.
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
