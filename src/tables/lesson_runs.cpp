/*
 * Converts between lesson numbers, run numbers and screen paths. One table, filled on first use,
 * holds the lesson of each run; lessonOfRun indexes it and runOfLesson searches it, so the two
 * directions cannot disagree. screenPath builds a path from a run, and lessonScreenOf takes such a
 * path apart again.
 */
#include "tables/lesson_runs.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "package/instance_names.h"

namespace pelmora {

namespace {
const std::array<int, kLessons + 1>& lessonsByRun() {
  static const std::array<int, kLessons + 1> table = [] {
    std::vector<std::pair<std::string, int>> names;
    for (int n = 1; n <= kLessons; ++n) names.emplace_back("lession" + std::to_string(n), n);
    std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) {
      return std::lexicographical_compare(a.first.begin(), a.first.end(), b.first.begin(), b.first.end(),
                                          [](char x, char y) { return std::tolower(x) < std::tolower(y); });
    });
    std::array<int, kLessons + 1> t{};
    // Slot 0 stays 0, so a run indexes the table directly. The text order is 1, 10 to 19, 2, 20 to
    // 24, 3 to 9, which puts lesson 3 at run 18.
    for (int r = 1; r <= kLessons; ++r) t[static_cast<size_t>(r)] = names[static_cast<size_t>(r - 1)].second;
    return t;
  }();
  return table;
}
}  // namespace

std::string lessonFolder(int lesson) { return "Fenlo/lession" + std::to_string(lesson); }

int lessonOfRun(int run) { return (run >= 1 && run <= kLessons) ? lessonsByRun()[static_cast<size_t>(run)] : 0; }

int runOfLesson(int lesson) {
  for (int r = 1; r <= kLessons; ++r)
    if (lessonsByRun()[static_cast<size_t>(r)] == lesson) return r;
  return 0;
}

std::string screenPath(int run, std::string_view screen) {
  return lessonFolder(lessonOfRun(run)) + "/" + std::string(screen);
}

std::optional<LessonScreen> lessonScreenOf(std::string_view path) {
  constexpr std::string_view prefix = "Fenlo/lession";
  if (path.substr(0, prefix.size()) != prefix) return std::nullopt;
  std::string_view rest = path.substr(prefix.size());
  auto slash = rest.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  auto lesson = numberAfter(rest.substr(0, slash), 0);
  std::string_view screen = rest.substr(slash + 1);
  // Turning the number back into text refuses spellings such as "03", so each lesson has a single
  // accepted folder name.
  if (!lesson || *lesson < 1 || *lesson > kLessons || std::to_string(*lesson) != rest.substr(0, slash))
    return std::nullopt;
  if (std::find(kLessonScreens.begin(), kLessonScreens.end(), screen) == kLessonScreens.end()) return std::nullopt;
  return LessonScreen{runOfLesson(*lesson), *lesson, std::string(screen)};
}

}  // namespace pelmora
