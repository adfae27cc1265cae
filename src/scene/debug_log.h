// The debug log: lines of text, kept for tests and echoed to a sink. A
// fault line (a handler that threw, something a screen asked for and its
// file lacks, a screen or sound that cannot be read) is also kept apart,
// so that a test can fail on any fault it did not ask for.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace pelmora {

class DebugLog {
 public:
  void write(std::string line);
  void fault(std::string line);
  const std::vector<std::string>& lines() const { return lines_; }
  const std::vector<std::string>& faults() const { return faults_; }
  // The fault lines so far, which then no longer count as faults (the lines stay).
  std::vector<std::string> takeFaults() { return std::exchange(faults_, {}); }
  void clear() {
    lines_.clear();
    faults_.clear();
  }
  void setEcho(std::function<void(const std::string&)> echo) { echo_ = std::move(echo); }
  bool contains(const std::string& line) const;

 private:
  std::vector<std::string> lines_;
  std::vector<std::string> faults_;
  std::function<void(const std::string&)> echo_;
};

}  // namespace pelmora
