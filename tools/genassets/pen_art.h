// The look of the pen screens: crayons in their colour and an eraser, each
// with its registration point at its tip, standing on the tray `kuang`;
// cells to colour with one frame per colour; items to mark; swatches.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "art.h"
#include "tables/pen_variants.h"

namespace gen {

// Where the tray stands: in the bottom strip, between the restart button and the judge button.
inline constexpr double kTrayX = 900, kTrayY = 1000;

// Frame 1 of a cell is uncoloured (white); frames 2.. take these colours in turn.
Colour frameColour(int frame);
std::string frameName(int frame);

// A crayon pointing down, its tip at (0, 0) and its body above; one frame per colour, each stopping.
void crayonSymbol(ScreenBuilder& b, const std::string& name, const std::vector<Colour>& frames);
// A rubber block with its working edge at (0, 0).
void eraserSymbol(ScreenBuilder& b, const std::string& name);
// The tray `kuang` for n pens; gives the pens' tip positions on it, left to right.
std::vector<Vec2> tray(ScreenBuilder& b, int n, double cx = kTrayX);

// The pen row of a screen, which every pen the generator draws is named by.
const pelmora::PenVariant& penOf(int run, std::string_view screen);
// The one pen of a screen's pen row, a red crayon on its tray.
void redPenOnTray(ScreenBuilder& b, int run, std::string_view screen);

// A cell in the shape of `kind`: frame 1 white with a dot of the right colour,
// frames 2..frames filled; the right frame labelled "dui", every other coloured
// frame by its colour's name. Every frame stops.
void cellSymbol(ScreenBuilder& b, const std::string& name, int kind, int rightFrame, int frames, double size);
// A two-state item: frame 1 the picture, frame 2 the picture ringed and ticked.
void markSymbol(ScreenBuilder& b, const std::string& name, int kind, double size);
// A pot of paint; white for a colour that paints nothing.
void swatchSymbol(ScreenBuilder& b, const std::string& name, Colour colour);

// Centres of n items in a grid of `columns`, filling the box (x, y, w, h) row by row.
std::vector<Vec2> grid(int n, int columns, double x, double y, double w, double h);

}  // namespace gen
