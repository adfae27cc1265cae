// The screens that carry the teaching-aid drawer, one row each, which the
// screen-file generator draws its boards from. The aids `a1`.. in the panel,
// the targets `b1`.. with their kinds and where everything lies are in each
// screen file; a row holds what the file cannot say.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace pelmora {

struct DrawerRow {
  int run;
  std::string_view screen;
  std::optional<double> turnStep;    // a double click turns a copy by this many degrees
  std::string_view under = {};       // the work layer lies directly beneath this placed picture; on top when empty
  bool underLetsPointerThrough = false;   // that picture takes no pointer events, so covered copies stay pressable
  bool pen = false;                  // the screen's pen and tray, as its pen row and ink row say
};

// The screens with a drawer of their own.
std::span<const DrawerRow> drawerMembers();
// Screens without logic of their own that play as a member, with the aids of their own art.
std::span<const DrawerRow> drawerReuses();
// The row of a screen among both, or null.
const DrawerRow* drawerRowOf(int run, std::string_view screen);

}  // namespace pelmora
