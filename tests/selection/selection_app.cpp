/*
 * Turns what stands on a selection screen into plain values that a test can compare: presses go in
 * by instance name, and line end points or item names come out. The line readers all go through
 * overlay(), so a screen without the instance `sp` throws there and is not mistaken for one with
 * no lines drawn.
 */
#include "selection/selection_app.h"

#include <sstream>

#include "tables/lesson_runs.h"

namespace pelmora::test {

void SelectionApp::clickAll(Screen* s, const std::vector<std::string>& names) {
  for (const auto& n : names) press(s, n);
}

Ink& SelectionApp::overlay(Screen* s) {
  auto* ink = dynamic_cast<Ink*>(s->root().find("sp"));
  if (!ink) throw std::runtime_error(s->path() + " has no line overlay");
  return *ink;
}

std::vector<std::pair<Point, Point>> SelectionApp::segments(Screen* s) {
  std::vector<std::pair<Point, Point>> out;
  for (const auto& seg : overlay(s).segments()) out.emplace_back(seg.from, seg.to);
  return out;
}

bool SelectionApp::joined(Screen* s, const std::string& from, const std::string& to) {
  Point a = item(s, from).position(), b = item(s, to).position();
  for (const auto& [p, q] : segments(s))
    if ((p == a && q == b) || (p == b && q == a)) return true;
  return false;
}

std::vector<std::string> SelectionApp::glowing(Screen* s, const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (const auto& n : names)
    if (!item(s, n).filters().empty()) out.push_back(n);
  return out;
}

std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

std::vector<std::string> range(char prefix, int from, int to) {
  std::vector<std::string> out;
  // Both ends count: range('a', 0, 2) gives a0, a1, a2, and a `to` below `from` gives an empty
  // list.
  for (int k = from; k <= to; ++k) out.push_back(prefix + std::to_string(k));
  return out;
}

}  // namespace pelmora::test
