#include "scene/debug_log.h"

#include <algorithm>

namespace pelmora {

namespace {
// A log that is never read must not grow without end over a long run.
void keepBounded(std::vector<std::string>& lines) {
  if (lines.size() > 100000) lines.erase(lines.begin(), lines.begin() + 50000);
}
}  // namespace

void DebugLog::write(std::string line) {
  if (echo_) echo_(line);
  lines_.push_back(std::move(line));
  keepBounded(lines_);
}

void DebugLog::fault(std::string line) {
  faults_.push_back(line);
  keepBounded(faults_);
  write(std::move(line));
}

bool DebugLog::contains(const std::string& line) const {
  return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

}  // namespace pelmora
