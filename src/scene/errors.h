// The one kind of fault a screen's logic can meet at run time: it asks for
// an instance, symbol, sound or label that its screen file does not hold.
#pragma once

#include <stdexcept>
#include <string>

namespace pelmora {

class MissingAsset : public std::runtime_error {
 public:
  MissingAsset(const std::string& screen, const std::string& what)
      : std::runtime_error(screen + ": missing " + what) {}
};

}  // namespace pelmora
