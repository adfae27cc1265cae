// The six feedback animations shared by every lesson.
#include "screens.h"

namespace gen {

void writeFeedback(const std::filesystem::path&) {}

}  // namespace gen
