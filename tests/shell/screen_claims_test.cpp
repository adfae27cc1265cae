// The logic's registry and the generator's boards both claim screens in a
// ScreenClaims table: a second claim on a path is refused, not a silent overwrite.
#include "shell/screen_claims.h"

#include <gtest/gtest.h>

#include "shell/registry.h"

namespace pelmora::test {
namespace {

TEST(ScreenClaimsTest, ASecondClaimOnAPathIsRefusedAndTheFirstStays) {
  ScreenClaims<int> claims;
  claims.claim("Fenlo/lession3/game1", 1);
  claims.claim("Fenlo/lession3/game2", 2);
  try {
    claims.claim("Fenlo/lession3/game1", 3);
    ADD_FAILURE() << "the second claim was taken";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "screen Fenlo/lession3/game1 is claimed twice");
  }
  ASSERT_NE(claims.find("Fenlo/lession3/game1"), nullptr);
  EXPECT_EQ(*claims.find("Fenlo/lession3/game1"), 1);
  EXPECT_EQ(claims.size(), 2u);
  EXPECT_EQ(claims.find("Fenlo/lession3/game3"), nullptr);
}

TEST(ScreenClaimsTest, TheLogicRegistryRefusesASecondClaim) {
  Registry r;
  r.add("main", [](Screen&) { return nullptr; });
  EXPECT_THROW(r.add("main", [](Screen&) { return nullptr; }), std::logic_error);
  EXPECT_EQ(r.size(), 1u);
}

}  // namespace
}  // namespace pelmora::test
