// A table from screen path to what one part of the program claims it for:
// the logic that runs a screen, or the board the generator draws on it.
// Each path is claimed once; a second claim is a programming error that
// would otherwise silently overwrite the first.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pelmora {

template <class T>
class ScreenClaims {
 public:
  void claim(const std::string& path, T value) {
    if (!entries_.emplace(path, std::move(value)).second) throw std::logic_error("screen " + path + " is claimed twice");
  }
  const T* find(std::string_view path) const {
    auto it = entries_.find(path);
    return it == entries_.end() ? nullptr : &it->second;
  }
  bool has(std::string_view path) const { return find(path) != nullptr; }
  size_t size() const { return entries_.size(); }

 private:
  std::map<std::string, T, std::less<>> entries_;
};

}  // namespace pelmora
