// How many of a numbered run of instances a screen holds, and their names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "package/instance_names.h"

namespace pelmora {

class Container;
class DisplayObject;

// How many of `prefix`1, `prefix`2, ... a screen file placed in the
// container, counted up to the first that is missing or that `counts`
// refuses: the number of pieces, slots or aids that a screen holds.
int countNumbered(const Container& in, std::string_view prefix, bool (*counts)(const DisplayObject&) = nullptr);
// Their names: `prefix`1 up to the count.
std::vector<std::string> numberedNames(const Container& in, std::string_view prefix);

}  // namespace pelmora
