// The debug log: lines of text, kept for tests and echoed to a sink.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pelmora {

class DebugLog {
 public:
  void write(std::string line);
  const std::vector<std::string>& lines() const { return lines_; }
  void clear() { lines_.clear(); }
  void setEcho(std::function<void(const std::string&)> echo) { echo_ = std::move(echo); }
  bool contains(const std::string& line) const;

 private:
  std::vector<std::string> lines_;
  std::function<void(const std::string&)> echo_;
};

}  // namespace pelmora
