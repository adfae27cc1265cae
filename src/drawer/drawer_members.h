// The screens that carry the teaching-aid drawer, one row each. The aids'
// symbols, the targets' kinds and where everything lies are in each screen
// file; a row holds what the file cannot say.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace pelmora {

struct DrawerRow {
  int run;
  std::string_view screen;
  int aids;                          // a1..a<aids> in the panel
  std::optional<double> turnStep;    // a double click turns a copy by this many degrees
  std::string_view under = {};       // the work layer lies directly beneath this placed picture; on top when empty
  bool underLetsPointerThrough = false;   // that picture takes no pointer events, so covered copies stay pressable
  int targets = 0;                   // b1..b<targets>: a released copy snaps onto the one of its kind
  bool pen = false;                  // the screen's pen and tray, as its pen row and ink row say
};

// The screens with a drawer of their own.
std::span<const DrawerRow> drawerMembers();
// Screens without logic of their own that play as a member, with the aids of their own art.
std::span<const DrawerRow> drawerReuses();
// The row of a screen among both, or null.
const DrawerRow* drawerRowOf(int run, std::string_view screen);

}  // namespace pelmora
