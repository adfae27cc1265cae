// Shared by the boards of the zone, tool, label, plane, rotation,
// free-dragging and dice screens: where things stand, and pieces drawn so
// that anything a child drags is at least 130 px across and turns about
// its centre.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame.h"
#include "scene_art.h"

namespace gen {

// Centres of n items in a row, `spacing` apart, centred on cx.
std::vector<Vec2> spread(size_t n, double y, double spacing, double cx = 960);
// Rows of at most `perRow` items from `top` down, `dy` apart.
std::vector<Vec2> rows(size_t n, size_t perRow, double top, double dx, double dy, double cx = 960);

// A picture on a round token: the token is `size` across whatever the
// picture, so a thin or small thing is still easy to grab.
art::Pictures token(const art::Pictures& icon, double iconScale, Colour ring, double size = 130);
// A kind symbol ("mc3") whose turn can be seen: the screen's piece of the
// kind, with a white arrow pointing up where the piece has no top of its own.
void turnableKindSymbol(ScreenBuilder& b, const std::string& symbol, double size = 140);
// A clip resting on frame 1 until code moves it on.
void resting(ScreenBuilder& b, const std::string& name, std::vector<Frame> frames);
void registerZoneBoards();
void registerToolBoards();
void registerLabelBoards();
void registerPlaneBoard();
void registerRotationBoards();
void registerFreeDragBoards();
void registerDiceBoard();

}  // namespace gen
