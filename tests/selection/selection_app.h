// The real application headless, with the steps a child takes on a
// selection screen: open it as a child would, click items at the places
// its screen file gives them, and read what the line overlay holds.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "judge/judge_app.h"
#include "scene/ink.h"

namespace pelmora::test {

class SelectionApp : public JudgeApp {
 protected:
  // Clicks each instance in turn, at the centre of its picture.
  void clickAll(Screen* s, const std::vector<std::string>& names);

  // The screen's line overlay, `sp`.
  Ink& overlay(Screen* s);
  // The overlay's segments as pairs of end points.
  std::vector<std::pair<Point, Point>> segments(Screen* s);
  // A line joins the registration points of the two items, drawn either way.
  bool joined(Screen* s, const std::string& from, const std::string& to);
  // Names of the listed items that wear a filter.
  std::vector<std::string> glowing(Screen* s, const std::vector<std::string>& names);
};

// "a1 b2 a3" as {"a1", "b2", "a3"}.
std::vector<std::string> words(const std::string& text);
// prefix<from>..prefix<to>.
std::vector<std::string> range(char prefix, int from, int to);

}  // namespace pelmora::test
