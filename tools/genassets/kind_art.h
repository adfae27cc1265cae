// The look of the kind symbols: one shape and one colour per kind number,
// so that a child sees which pieces belong together, and the number small
// in a corner for the tester.
#pragma once

#include <string>
#include <vector>

#include "art.h"

namespace gen {

Colour kindColour(int kind, double alpha = 1);
// The outline of kind's shape, centred on (cx, cy), `size` across.
std::vector<Vec2> kindOutline(int kind, double cx, double cy, double size);
// The shape filled, with an optional stroke.
Picture kindShape(int kind, double cx, double cy, double size, Colour fill, Colour stroke, double width);

// What a child calls a kind's look, as its voices say it: "red circle".
std::string kindName(int kind);

// Symbol names: "mc7" -> 7, "md3" -> 3, "mb2" -> 2.
int kindOfSymbol(const std::string& symbol);

// Defines a kind symbol on the screen, `size` across: pieces ("mc", "md")
// are solid shapes, "md" with dots, "mb" is a target frame.
void kindSymbol(ScreenBuilder& b, const std::string& symbol, double size);

// A faint target on the board background where a hidden slot waits.
void slotTarget(ScreenBuilder& b, int kind, double cx, double cy, double size);

}  // namespace gen
