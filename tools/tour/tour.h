// Every screen of the application, reached as a child reaches it, with the
// motions a child makes on it: for the frame tests and the benchmarks.
// Each stop is a fresh headless runtime that shows one screen on top.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "scene/runtime.h"

namespace pelmora::tour {

// "pelmora" (start-up), "main" (home, first picker), "menu2", the 216 lesson
// screens in lesson order, then the six feedback animations.
std::vector<std::string> stops();

// Whether the stop is one of the feedback animations.
bool isFeedback(const std::string& stop);

struct Visit {
  std::unique_ptr<Runtime> rt;
  Screen* screen = nullptr;   // the screen of the stop, on top
};

// Opens the stop through the picker, the menu and the chain and lets
// `settleMs` pass. A feedback animation is shown over lesson 1's first game
// at its start. Null screen when the way there failed.
Visit visit(const std::filesystem::path& appDir, const std::string& stop, int settleMs = 1500);

// A point of `target` that the pointer reaches: its centre where nothing
// covers it, else the first point of a grid over its box that does.
std::optional<Point> spotOf(Runtime& rt, DisplayObject& target);

// Presses on the first piece of the screen that starts a drag and moves it a
// little; the point it holds, or none when nothing on the screen drags.
std::optional<Point> grab(Runtime& rt, Screen& screen);

// Picks up the painting pen and presses on the paper of a bitmap-painting
// screen; the point pressed, or none when the screen has none.
std::optional<Point> startPainting(Runtime& rt, Screen& screen);

// Whether the stage still changes frame after frame, `afterMs` after now.
bool animates(Runtime& rt, int afterMs = 8000);

}  // namespace pelmora::tour
