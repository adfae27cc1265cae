#include "runtime/debug_log.h"

#include <algorithm>

namespace pelmora {

void DebugLog::write(std::string line) {
  if (echo_) echo_(line);
  lines_.push_back(std::move(line));
  // A log that is never read must not grow without end over a long run.
  if (lines_.size() > 100000) lines_.erase(lines_.begin(), lines_.begin() + 50000);
}

bool DebugLog::contains(const std::string& line) const {
  return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

}  // namespace pelmora
