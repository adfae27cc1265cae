// The house style of the placeholder art: colours, and the controls that
// many screens share, each drawn so that what it does can be seen.
#pragma once

#include <vector>

#include "builder.h"

namespace gen {

namespace palette {
inline const Colour ink = rgb(0x263238);
inline const Colour white = rgb(0xFFFFFF);
inline const Colour sky = rgb(0xBDE5FF);
inline const Colour grass = rgb(0x9BD37A);
inline const Colour cream = rgb(0xFFF6E0);
inline const Colour sun = rgb(0xFFC928);
inline const Colour red = rgb(0xE53935);
inline const Colour orange = rgb(0xFB8C00);
inline const Colour green = rgb(0x43A047);
inline const Colour blue = rgb(0x1E88E5);
inline const Colour purple = rgb(0x8E24AA);
inline const Colour grey = rgb(0x90A4AE);
inline const Colour shadow = rgb(0x000000, 0.2);
}  // namespace palette

// A light tint and a darker shade of a colour, opaque.
Colour tint(Colour c);
Colour shade(Colour c);
// How far apart two colours read, from 1:1 to 21:1, by their relative luminance.
double contrast(Colour a, Colour b);
// The least contrast of a numeral or a mark against what it lies on (a little over 4.5:1, for rounding).
inline constexpr double kLegible = 4.6;
// `c` darkened, its hue kept, until it stands `least` apart from `other`.
Colour darkenedAgainst(Colour c, Colour other, double least = kLegible);
// A numeral's disc or badge of a colour, and the colour of the numeral on it: dark
// ink where it reads on the colour, else white on the colour darkened.
struct Legible {
  Colour fill, text;
};
Legible legibleOn(Colour fill);
// Whether a colour is too pale to show as a line on white.
bool pale(Colour c);

// The click in the house style.
SoundDef clickTone(const std::string& name);

// Back to the menu the child came from: the lesson menu's four buttons as
// four tiles in a row, in their colours, on a white disc with a blue rim,
// the same on the lesson menu and on every activity. Not an arrow: the
// green arrows turn pages.
std::vector<Picture> backButton();

// Full-stage background with a title strip, below everything else.
void background(ScreenBuilder& b, Colour top, Colour bottom);
// A small label in the bottom-left corner that tells a tester where they
// are, placed hidden as the instance and symbol pelmora::kCornerLabel.
void cornerLabel(ScreenBuilder& b, const std::string& label);

}  // namespace gen
