/*
 * Pins the mapping between runs and lessons in both directions, and the screen paths built and
 * read with it.
 */
#include <gtest/gtest.h>

#include "tables/lesson_runs.h"

namespace pelmora {

TEST(LessonRuns, FolderNamesSortedAsText) {
  // Entry 0 is padding, as runs count from 1. As text, 10 sorts before 2, so run 2 is lesson 10
  // and run 12 is lesson 2.
  const int lessonOf[25] = {0, 1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 2, 20, 21, 22, 23, 24, 3, 4, 5, 6, 7, 8, 9};
  for (int run = 1; run <= 24; ++run) {
    EXPECT_EQ(lessonOfRun(run), lessonOf[run]) << "run " << run;
    EXPECT_EQ(runOfLesson(lessonOf[run]), run);
  }
  EXPECT_EQ(screenPath(18, "game1"), "Fenlo/lession3/game1");
}

TEST(LessonRuns, ReadsOnlyRealLessonScreens) {
  auto s = lessonScreenOf("Fenlo/lession10/renzhi2");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->run, 2);
  EXPECT_EQ(s->screen, "renzhi2");
  for (const char* bad : {"Fenlo/lession25/game1", "Fenlo/lession0/game1", "Fenlo/lession07/game1", "Fenlo/lession7/game5",
                          "Fenlo/lession7", "main", "Fenlo/dui1"})
    EXPECT_FALSE(lessonScreenOf(bad)) << bad;
}

}  // namespace pelmora
