// Where the program finds its application folder when none is given.
#include <gtest/gtest.h>

#include "app/app.h"
#include "support/temp_app.h"

namespace pelmora::test {

TEST(AppDirTest, FoundBesideTheProgramOrInItsPrefix) {
  struct Case {
    const char* program;
    const char* folder;   // where pelmora.json lies; "" for nowhere
    const char* found;    // "" for none
  } cases[] = {
      {"bin/pelmora", "share/pelmora", "share/pelmora"},   // installed under any prefix
      {"pelmora", "assets", "assets"},
      {"build/pelmora", "assets", "assets"},
      // Outside the build tree nothing falls back on the source tree.
      {"bin/pelmora", "", ""},
      {"bin/pelmora", "share/pelmora/assets", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " with " + c.folder);
    TempApp tree;
    tree.writeText(c.program, "");
    if (*c.folder) tree.writeText(std::string(c.folder) + "/pelmora.json", "{}");
    auto dir = findAppDir(std::nullopt, tree.dir() / c.program);
    if (*c.found) {
      ASSERT_TRUE(dir);
      EXPECT_EQ(std::filesystem::canonical(*dir), std::filesystem::canonical(tree.dir() / c.found));
    } else {
      EXPECT_FALSE(dir) << *dir;
    }
  }
}

TEST(AppDirTest, AGivenFolderMustHoldTheStartUpScreen) {
  TempApp tree;
  EXPECT_FALSE(findAppDir(tree.dir(), ""));
  tree.writeText("pelmora.json", "{}");
  EXPECT_TRUE(findAppDir(tree.dir(), ""));
}

}  // namespace pelmora::test
