/*
 * Looks up symbols and sounds by name, with null for an unknown one, and tests relative paths
 * segment by segment.
 */
#include "package/screen_file.h"

namespace pelmora::package {

const Symbol* ScreenFile::symbol(std::string_view name) const {
  auto it = symbols.find(name);
  return it == symbols.end() ? nullptr : &it->second;
}

const SoundDef* ScreenFile::sound(std::string_view name) const {
  auto it = sounds.find(name);
  return it == sounds.end() ? nullptr : &it->second;
}

bool isSafeRelativePath(std::string_view path) {
  if (path.empty() || path.size() > 256) return false;
  size_t start = 0;
  // With <=, the path "a/" still reaches its empty last segment at start 2 and is refused there.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view seg = path.substr(start, end - start);
    // The dot tests rule out ".", ".." and hidden names; an empty segment comes from a leading or
    // doubled slash.
    if (seg.empty() || seg.front() == '.' || seg.back() == '.') return false;
    int dots = 0;
    for (char c : seg) {
      bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                c == '-' || c == '.';
      if (!ok) return false;
      if (c == '.') ++dots;
    }
    if (dots > 1) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace pelmora::package
