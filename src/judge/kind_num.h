// The kind number of a placed picture: the digits after the first two
// letters of its library symbol's name ("mc7" is 7, "mb3" is 3, "md3" is
// 3). Symbols of different families with the same number are one kind.
#pragma once

#include <string_view>

namespace pelmora {

class DisplayObject;

// 0 when the name has no whole number after its first two characters.
int kindNum(std::string_view className);
// 0 for anything that is not an instance of a library symbol.
int kindNum(const DisplayObject& item);

}  // namespace pelmora
