/*
 * Turns instance names into pointer input at points the runtime's own hit test can reach, and
 * finds the pen tool behind the different kinds of screen that carry one. Clicks and strokes end
 * with advance(0), which finishes the turn without letting time pass; pickUp adds one frame on
 * top.
 */
#include "pen/pen_app.h"

#include "drawer/teaching_aid_drawer.h"
#include "selection/click_order.h"
#include "tables/lesson_runs.h"
#include "tour.h"

namespace pelmora::test {

Point PenApp::spot(Screen* s, const std::string& name) {
  Clip& target = item(s, name);
  if (auto p = tour::spotOf(*rt, target)) return *p;
  // A target out of reach fails the test but does not stop it: the click goes to the centre of its
  // bounds instead.
  ADD_FAILURE() << name << " on " << s->path() << " cannot be clicked";
  return target.bounds().centre();
}

void PenApp::tap(Screen* s, const std::string& name) {
  clickAt(spot(s, name));
  advance(0);
}

void PenApp::pickUp(Screen* s, const std::string& pen) {
  tap(s, pen);
  frame();
}

// Needs at least one point; a single point gives a press and a release with no move between.
void PenApp::stroke(const std::vector<Point>& points) {
  rt->move(points.front());
  rt->press(points.front());
  for (size_t i = 1; i < points.size(); ++i) rt->move(points[i]);
  rt->release(points.back());
  advance(0);
}

PenFrame& PenApp::penScreen(Screen* s) {
  auto* logic = dynamic_cast<PenFrame*>(s->logic());
  if (!logic) throw std::runtime_error(s->path() + " is not a pen screen");
  return *logic;
}

PenTool& PenApp::tool(Screen* s) {
  if (auto* logic = dynamic_cast<PenFrame*>(s->logic())) return logic->pen;
  if (auto* drawer = dynamic_cast<TeachingAidDrawer*>(s->logic()); drawer && drawer->pen) return *drawer->pen;
  if (auto* dots = dynamic_cast<ClickOrder*>(s->logic()); dots && dots->pen) return *dots->pen;
  throw std::runtime_error(s->path() + " carries no pen");
}

// A single pen has no number in its name, so k is ignored; otherwise prefix "pen" and k = 3 give
// "pen3".
std::string PenApp::penName(const PenVariant& v, int k) {
  return v.pens.single() ? std::string(v.pens.prefix) : std::string(v.pens.prefix) + std::to_string(k);
}

std::vector<std::string> PenApp::penNames(const PenVariant& v) {
  if (v.pens.single()) return {std::string(v.pens.prefix)};
  std::vector<std::string> out;
  for (int k = v.pens.first; k <= v.pens.last; ++k) out.push_back(penName(v, k));
  return out;
}

const char* PenApp::restartButton(const Screen* s) {
  return s->path().ends_with("renzhi2") ? "restart" : "fanhui";
}

}  // namespace pelmora::test
