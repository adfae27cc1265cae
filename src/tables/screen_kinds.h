// The eight kinds of activity screen and what each kind has: its intro and
// narration voices, its next and previous buttons, its restart and judge
// buttons. The application and the screen-file generator both read these.
#pragma once

#include <optional>
#include <string_view>

namespace pelmora {

enum class ScreenKind { Scene, FirstTeaching, SecondTeaching, Game1, Game2, Game3, Game4, Fourth };

std::optional<ScreenKind> kindOfScreen(std::string_view screenName);
bool isChainFirst(ScreenKind kind);
bool hasNextButton(ScreenKind kind);
bool hasPrevButton(ScreenKind kind);
bool hasRestartButton(ScreenKind kind);
bool hasJudgeButton(ScreenKind kind);
// The frame's columns of one activity screen: most screens take these
// defaults, and a few screens of some runs depart from them (kScreenRows).
struct FrameColumns {
  int introDelayMs = 1000;        // chain-first screens
  bool restartClicks = true;      // the restart plays the click sound
  bool narrationKeepsVoice = false;   // turning the narration on leaves the current voice playing
};
FrameColumns frameColumns(ScreenKind kind, int run);
// The intro delay of a chain-first screen of a run.
int introDelayMs(ScreenKind kind, int run);
// The narration and intro sound symbols of a kind ("" where it has none).
std::string_view narrationSymbol(ScreenKind kind);
std::string_view introSymbol(ScreenKind kind);
// The path the next button opens ("" where there is none).
std::string_view nextPath(ScreenKind kind);

// The frame's instances and slots, by the names the screen files give them.
inline constexpr std::string_view kNarrationButton = "yindao";
inline constexpr std::string_view kBackButton = "back";
inline constexpr std::string_view kNextButton = "_next";
inline constexpr std::string_view kPrevButton = "_prev";
inline constexpr std::string_view kSecondTeachingRestart = "restart";
inline constexpr std::string_view kRestartButton = "fanhui";
inline constexpr std::string_view kJudgeButton = "jiangli";
inline constexpr std::string_view kFirstSlot = "ld";
inline constexpr std::string_view kSecondSlot = "ld2";
// The message that closes the activity a lesson menu shows.
inline constexpr std::string_view kCloseActivity = "xiezai";

// The instance on every lesson screen that tells a tester which lesson,
// screen and game it is: placed hidden, shown by the --labels flag.
inline constexpr std::string_view kCornerLabel = "corner_label";

}  // namespace pelmora
