/*
 * Runs argument lists through parseArgs and checks which alternative comes back: AppOptions for an
 * accepted list, a message for a refused one. Refusals are checked for naming the flag at fault
 * and not for their wording. The parse helper exists so that a test can write its arguments as a
 * braced list.
 */
#include <gtest/gtest.h>

#include <variant>

#include "app/app.h"

namespace pelmora::test {

namespace {
std::variant<AppOptions, std::string> parse(std::vector<std::string> args) { return parseArgs(args); }
}  // namespace

TEST(ArgsTest, QuitAfterSetsTheWindowsRealTimeLimit) {
  auto parsed = parse({"--quit-after", "4000", "--size", "800x600"});
  // The streamed std::get runs when the assertion fails, which is when the variant holds the
  // message; on an accepted list it would throw.
  ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed)) << std::get<std::string>(parsed);
  const auto& o = std::get<AppOptions>(parsed);
  EXPECT_EQ(o.quitAfterMs, 4000);
  EXPECT_EQ(o.windowWidth, 800);
  EXPECT_EQ(parse({}).index(), 0u);
  EXPECT_EQ(std::get<AppOptions>(parse({})).quitAfterMs, -1) << "without the flag the window runs until closed";
}

TEST(ArgsTest, QuitAfterNeedsAWholeNumberOfMilliseconds) {
  // The element type of this braced list comes from its first entry, so that one has to spell out
  // the vector.
  for (auto bad : {std::vector<std::string>{"--quit-after"}, {"--quit-after", "-5"}, {"--quit-after", "2s"}}) {
    auto parsed = parse(bad);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    EXPECT_NE(std::get<std::string>(parsed).find("--quit-after"), std::string::npos);
  }
}

TEST(ArgsTest, QuitAfterIsRefusedHeadlessWhereTimeIsVirtual) {
  auto parsed = parse({"--headless", "--run", "100", "--quit-after", "100"});
  ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
  EXPECT_NE(std::get<std::string>(parsed).find("--quit-after"), std::string::npos);
}

TEST(ArgsTest, TheWindowWritesItsLogOnlyWhenAsked) {
  EXPECT_FALSE(std::get<AppOptions>(parse({})).log);
  EXPECT_TRUE(std::get<AppOptions>(parse({"--log"})).log);
  EXPECT_TRUE(std::get<AppOptions>(parse({"--headless", "--run", "40", "--log"})).log) << "headless accepts it, and logs anyway";
}

TEST(ArgsTest, UsageNamesEveryFlag) {
  for (auto flag : {"--assets", "--size", "--fullscreen", "--seed", "--quit-after", "--headless", "--script", "--run", "--labels", "--log"})
    EXPECT_NE(usage().find(flag), std::string::npos) << flag;
}

}  // namespace pelmora::test
