// A mechanic's tables hold one row per screen, named by its run and screen
// name: its members, and the screens without logic of their own that play
// as one of them. The logic and the screen-file generator find rows alike.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

namespace pelmora {

// The row of a screen among the tables, or null.
template <class Row>
const Row* rowOf(std::initializer_list<std::span<const Row>> tables, int run, std::string_view screen) {
  for (std::span<const Row> rows : tables)
    for (const Row& r : rows)
      if (r.run == run && r.screen == screen) return &r;
  return nullptr;
}

}  // namespace pelmora
