// Lesson folders and lesson runs. Run r is the folder whose name stands
// r-th when the 24 folder names are sorted as text without regard to case,
// so the folder of lesson 10 comes before that of lesson 2.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace pelmora {

inline constexpr int kLessons = 24;
inline constexpr std::array<std::string_view, 9> kLessonScreens = {
    "caidan", "qingjing", "renzhi1", "renzhi2", "game1", "game2", "game3", "game4", "baobao"};

std::string lessonFolder(int lesson);           // "Fenlo/lession7"
int lessonOfRun(int run);                        // run 2 is lesson 10
int runOfLesson(int lesson);                     // lesson 2 is run 12
std::string screenPath(int run, std::string_view screen);   // "Fenlo/lession10/game1" for run 2

struct LessonScreen {
  int run = 0;
  int lesson = 0;
  std::string screen;   // "game1"
};
// The lesson screen at a path such as "Fenlo/lession3/game1", if it is one.
std::optional<LessonScreen> lessonScreenOf(std::string_view path);

}  // namespace pelmora
