// The activity frame as every activity screen shows it: background, corner
// label, sounds, and the controls in the same places on every screen.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "art.h"
#include "shell/screen_claims.h"
#include "tables/lesson_runs.h"
#include "tables/screen_kinds.h"
#include "tables/screen_rows.h"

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

// Colours the ground every activity screen begins with: the sky and the band under the controls.
void setSky(ScreenBuilder& b, Colour sky);

// Mechanics claim screens by path, each once; a screen nobody claims shows its frame only.
pelmora::ScreenClaims<Board>& boards();
// What a board's voices say: the narration, which tells the child what to do
// with what the board shows, and where the screen begins a chain, the intro:
// the same task in one short sentence.
struct Says {
  Says(const char* narration) : narration(narration) {}
  Says(std::string narration) : narration(std::move(narration)) {}
  Says(std::string intro, std::string narration) : intro(std::move(intro)), narration(std::move(narration)) {}
  std::string intro;
  std::string narration;
};
// Claims a lesson screen for the board that `build` draws, with what its voices say.
void claimBoard(int run, const std::string& screen, const std::string& mechanic, Says says,
                std::function<void(ScreenBuilder&)> build);
// The same for boards of their own, one a row.
struct BoardRow {
  int run;
  const char* screen;
  const char* mechanic;
  Says says;
  void (*build)(ScreenBuilder&);
};
void claimBoards(std::initializer_list<BoardRow> rows);

// A mechanic's screens are the rows of the logic's own table; the generator
// keeps beside them only what the screen file must show and the logic reads
// from the file (kinds, counts, looks), one entry a screen, found by run and
// screen. `each(row, own)` runs for every row of `tables`; a row without an
// entry, or an entry without a row, stops the generator.
template <class Row, class Own, class Each>
void forEachScreen(std::initializer_list<std::span<const Row>> tables, std::span<const Own> own, Each each) {
  std::vector<bool> used(own.size(), false);
  for (std::span<const Row> rows : tables)
    for (const Row& row : rows) {
      const Own* mine = pelmora::rowOf({own}, row.run, row.screen);
      if (!mine) throw std::logic_error("nothing to draw on " + screenPath(row.run, row.screen));
      used[static_cast<size_t>(mine - own.data())] = true;
      each(row, *mine);
    }
  for (size_t i = 0; i < own.size(); ++i)
    if (!used[i]) throw std::logic_error("a board for " + screenPath(own[i].run, own[i].screen) + ", which the logic has no row for");
}

// Whether the screen places a judge button and never arms it (a board with
// nothing to judge). The button is placed there and draws nothing, so that
// a child does not press it in vain, and no voice asks for it.
bool judgeNeverArmed(const std::string& path);

// Writes one activity screen: background, the board (if any), then the
// frame's controls on top, and its sounds.
void writeActivity(const std::filesystem::path& out, const LessonScreenInfo& info);

}  // namespace gen
