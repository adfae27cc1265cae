// Pictures for the scenes and the teaching pages: things a young child
// knows (sun, hills, trees, animals) made of plain shapes, item cards that
// look pressable, and the clip shapes the pages rely on: a picture that
// rests on frame 1 and shows its marked state on frame 2, and an
// animation that starts at frame 2 and comes back to rest on frame 1.
#pragma once

#include <string>
#include <vector>

#include "art.h"

namespace gen::art {

using Pictures = std::vector<Picture>;

// Moves every picture by (dx, dy) and scales it about the origin by s first.
Pictures moved(Pictures p, double dx, double dy, double s = 1);
void append(Pictures& to, const Pictures& more);
// An ellipse given in stage coordinates, as a polygon cut off at the stage's
// edges, for hills and ground that run off the side of the picture.
Picture onStage(const Picture& ellipse);

enum class Animal { Duck, Rabbit, Fish, Cat, Chick, Frog, Pig, Bear, Bird };
// An animal about 200 px across, centred on the origin.
Pictures animal(Animal a);
// Its name as the voices say it, for one or for `count` of them: "duck", "ducks".
std::string animalWord(Animal a, int count = 1);
Pictures sun();
Pictures cloud();
Pictures tree(bool apples);
Pictures pine(bool snowy);
Pictures flower(Colour petals);
Pictures house();
Pictures snowman();
Pictures apple();
Pictures ball(Colour c);
Pictures drum();
Pictures star5(Colour c, double r);
// n dots in a neat group, one or two rows, 75 px apart.
Pictures dots(int n, Colour c);
// n things in a row, 75 px apart: balls (look 0), squares (1) or stars (2).
Pictures group(int n, Colour c, int look);
// A big numeral in a circle.
Pictures numeral(int n, Colour c);
// A hand pointing up, the tip of its finger at the origin, about 180 px long.
Pictures pointingHand();

// An item a child can press: a raised card with a picture on it, its frame
// in the colour of what it holds.
Pictures card(const Pictures& icon, Colour c);
Pictures card(const Pictures& icon);
// The colour of the largest filled part of a picture; a pale one darkened, so that it shows on white.
Colour mainColour(const Pictures& icon);

// Symbols.
// The five kinds of snowflake, m1..m5, about 200 px across (a flake is shown at a third of that or less).
void flakeSymbols(ScreenBuilder& b);
void still(ScreenBuilder& b, const std::string& name, Pictures pics);
// A hand that shows a child what to do, by its own timeline: pointing at
// `degrees` clockwise from straight up, its fingertip comes to each of
// `stops` in turn and presses there; with `drag` it keeps the press from
// the first stop to the last, as a finger dragging a piece. It shows the
// gesture a few times, fades, and is gone, so it never stays over a button
// nor keeps taking the presses meant for what lies beneath it. At rest its
// fingertip lies on the stop, so it must not lie over what it points at.
void gestureHand(ScreenBuilder& b, const std::vector<Vec2>& stops, double degrees, bool drag);
// A hand that taps at `tip` a few times.
void hintHand(ScreenBuilder& b, Vec2 tip, double degrees);
// Frame 1 (held) the picture at rest; frame 2 (held) the same picture lit
// up: a gold halo behind it and a ring round it.
void twoState(ScreenBuilder& b, const std::string& name, const Pictures& rest, double radius);
Pictures halo(const Pictures& rest, double radius);

enum class Motion { Bounce, Spin, Grow, Wiggle, Hop, Swim };
// Frame 1 (held) at rest; from frame 2 the picture moves as `motion` says
// for `frames` frames in all and then comes back to rest on frame 1. `base`
// stands still beneath it on every frame.
void animation(ScreenBuilder& b, const std::string& name, const Pictures& rest, Motion motion, int frames = 50,
               const Pictures& base = {});

// Music and short sounds.
SoundDef tune(const std::string& name, int seed, int ms);
SoundDef pop(const std::string& name);

}  // namespace gen::art
