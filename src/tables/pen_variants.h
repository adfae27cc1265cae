// The pen screens' pen rows, one a screen, which the screen-file generator
// draws the pens and swatches from: which pens a screen has and how its pen
// tool behaves.
#pragma once

#include <span>
#include <string_view>

namespace pelmora {

// When the items on which a pen acts answer its clicks (on the drawing
// screens: when the stage handlers that draw are attached).
enum class ArmingForm {
  Gated,           // armed at start; they act only while the held flag is set
  AtPickUp,        // every pick-up arms them; they act after put-down too
  AtPickUpGated,   // every pick-up arms them; they act only while the held flag is set
  WhileHeld,       // every pick-up arms them, put-down disarms them
  None,            // the pen gates nothing
};

enum class PenRestart {
  Leaves,               // a held pen keeps following and working
  PutsDown,
  PutsDownFirstFrame,   // and the pen shows its first frame again
  PutsDownDisarms,      // and the items lose their handler until the next pick-up
};

enum class PenNext {
  Leaves,     // a held pen goes on following beneath the next screen
  PutsDown,   // before the next screen is loaded
  Absent,     // the screen has no next button
};

// The pens of a screen: a row `<prefix><first>`..`<prefix><last>`, or one pen
// named `prefix` (a single pen has no number).
struct PenSet {
  std::string_view prefix;
  int first = 0;
  int last = -1;
  constexpr bool single() const { return last < first; }
};

struct PenVariant {
  int run;
  std::string_view screen;
  PenSet pens;
  int swatches;        // colour swatches `a1`..: they set the colour number of a single pen
  bool heldFlag;       // the screen keeps a held flag
  ArmingForm arming;
  bool raise;          // each pick-up lifts the pen above everything on the screen
  PenRestart restart;
  PenNext next;
  bool stageTick;      // the follow runs on the stage's frame tick, not the screen's
};

// Every pen screen, and the screens that play as one of them.
std::span<const PenVariant> penVariants();
std::span<const PenVariant> penReuses();
const PenVariant* penVariantOf(int run, std::string_view screen);

}  // namespace pelmora
