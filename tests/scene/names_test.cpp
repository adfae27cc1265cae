/*
 * Checks two helpers for numbered names: one reads the number after a prefix, the other writes out
 * ranges.
 */
#include "scene/names.h"

#include <gtest/gtest.h>

namespace pelmora {

TEST(NamesTest, NumberAfterReadsOnlyAWholeNumber) {
  struct Case {
    const char* name;
    size_t skip;
    std::optional<int> number;
  };
  // `skip` is the prefix length, so "mc7" with 2 reads 7. A missing number, trailing letter, minus
  // sign or number too large for an int gives no value.
  const Case cases[] = {{"a12", 1, 12}, {"mc7", 2, 7}, {"pen0", 3, 0},     {"a", 1, std::nullopt},
                        {"a3x", 1, std::nullopt}, {"a-2", 1, std::nullopt}, {"a99999999999", 1, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(numberAfter(c.name, c.skip), c.number) << c.name;
}

TEST(NamesTest, ExpandNamesWritesOutRangesAndKeepsPlainNames) {
  EXPECT_EQ(expandNames("b1..b3"), (std::vector<std::string>{"b1", "b2", "b3"}));
  EXPECT_EQ(expandNames("a1..a2 pen c9..c10"), (std::vector<std::string>{"a1", "a2", "pen", "c9", "c10"}));
  EXPECT_EQ(expandNames("pen0..pen1"), (std::vector<std::string>{"pen0", "pen1"}));
  // A descending range yields no names; it is not turned round.
  EXPECT_TRUE(expandNames("b3..b1").empty());
  EXPECT_TRUE(expandNames("").empty());
}

}  // namespace pelmora
