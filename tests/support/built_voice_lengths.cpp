// Every test process starts knowing the lengths of the build's voices.
#include <gtest/gtest.h>

#include "support/voice_lengths.h"

namespace pelmora::test {
namespace {

class KnowBuiltVoiceLengths : public ::testing::Environment {
 public:
  void SetUp() override { rememberVoiceLengths(builtVoiceLengths()); }
};

[[maybe_unused]] const ::testing::Environment* const kKnown =
    ::testing::AddGlobalTestEnvironment(new KnowBuiltVoiceLengths);

}  // namespace
}  // namespace pelmora::test
