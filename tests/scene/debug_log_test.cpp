/*
 * Writes lines to a log and checks their order, their echo and the bounds on how many are kept.
 */
#include "scene/debug_log.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

TEST(DebugLogTest, KeepsLinesInOrderAndEchoesEachOnce) {
  DebugLog log;
  std::vector<std::string> echoed;
  log.setEcho([&](const std::string& l) { echoed.push_back(l); });
  log.write("dui");
  log.write("cuo");
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"dui", "cuo"}));
  EXPECT_EQ(echoed, log.lines());
  EXPECT_TRUE(log.contains("cuo"));
  // A match takes the whole line, not a part of it.
  EXPECT_FALSE(log.contains("cu"));
}

TEST(DebugLogTest, ALongRunKeepsTheLatestLinesWithinBounds) {
  DebugLog log;
  for (int i = 0; i < 250000; ++i) log.write(std::to_string(i));
  EXPECT_LE(log.lines().size(), 100000u);
  EXPECT_GE(log.lines().size(), 50000u);
  EXPECT_EQ(log.lines().back(), "249999");
  // The newest 50000 lines start at exactly this one, so a log of at least that many must hold it.
  EXPECT_TRUE(log.contains("200000"));
}

}  // namespace
}  // namespace pelmora
