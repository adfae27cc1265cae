// The activity frame as every activity screen shows it: background, corner
// label, sounds, and the controls in the same places on every screen.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "art.h"
#include "shell/lesson_runs.h"
#include "shell/screen_claims.h"
#include "shell/screen_kinds.h"

namespace gen {

using pelmora::lessonOfRun;
using pelmora::ScreenKind;
using pelmora::screenPath;

// Where the frame's controls stand, by instance name.
namespace at {
inline constexpr Vec2 back{90, 85};
inline constexpr Vec2 yindao{1830, 85};
inline constexpr Vec2 prev{110, 950};
inline constexpr Vec2 restart{310, 950};
inline constexpr Vec2 jiangli{1560, 950};
inline constexpr Vec2 next{1810, 950};
// The board: everything a mechanic places stays inside this area.
inline constexpr double boardTop = 170, boardBottom = 860;
}  // namespace at

struct LessonScreenInfo {
  int run;
  int lesson;
  std::string screen;
  ScreenKind kind;
  std::string path;   // "Fenlo/lession7/game1"
};

// A screen's board: the pictures and instances its mechanic needs, and a
// short name of the mechanic for the corner label.
struct Board {
  std::string mechanic;
  std::function<void(ScreenBuilder&, const LessonScreenInfo&)> build;
};

// Mechanics claim screens by path, each once; a screen nobody claims shows its frame only.
pelmora::ScreenClaims<Board>& boards();
// Claims a lesson screen for the board that `build` draws, with what the
// screen's narration asks of the child.
void claimBoard(int run, const std::string& screen, const std::string& mechanic, std::string narration,
                std::function<void(ScreenBuilder&)> build);
// The same for boards of their own, one a row.
struct BoardRow {
  int run;
  const char* screen;
  const char* mechanic;
  const char* narration;
  void (*build)(ScreenBuilder&);
};
void claimBoards(std::initializer_list<BoardRow> rows);

// Writes one activity screen: background, the board (if any), then the
// frame's controls on top, and its sounds.
void writeActivity(const std::filesystem::path& out, const LessonScreenInfo& info);

}  // namespace gen
