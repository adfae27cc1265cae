// Instance names written the short way in the member tables: "b1..b12" is
// b1, b2, ..., b12; names and ranges are separated by spaces.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

std::vector<std::string> expandNames(std::string_view list);

}  // namespace pelmora
