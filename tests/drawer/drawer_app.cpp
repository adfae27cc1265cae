/*
 * Gives the drawer tests their table rows, their pointer gestures and a way to find the parts of a
 * drawer on its screen. DrawerApp opens the screen for a row, asks a DrawerView for stage points
 * and hands them to DrawerSteps. The view holds only the screen pointer and looks each part up by
 * name on every call, so its points follow a scrolled panel, but it must not outlive the screen.
 * The steps refer to the test's runtime pointer itself, so they can be made before the runtime is,
 * but not used until then.
 */
#include "drawer/drawer_app.h"

#include <cmath>
#include <stdexcept>

#include "tables/lesson_runs.h"

namespace pelmora {
void PrintTo(const DrawerRow& row, std::ostream* os) { *os << "run " << row.run << " " << row.screen; }
}  // namespace pelmora

namespace pelmora::test {

std::vector<DrawerRow> allDrawerRows() {
  std::vector<DrawerRow> rows(drawerMembers().begin(), drawerMembers().end());
  // Both tables feed one list, so a run and screen may appear only once across the two if the list
  // is used with drawerRowName.
  rows.insert(rows.end(), drawerReuses().begin(), drawerReuses().end());
  return rows;
}

std::string drawerRowName(const ::testing::TestParamInfo<DrawerRow>& info) {
  return "run" + std::to_string(info.param.run) + "_" + std::string(info.param.screen);
}

::testing::AssertionResult samePoint(Point actual, Point expected) {
  // Both axes must be within the limit. A coordinate that is not a number fails too, since every
  // comparison with it is false.
  if (std::abs(actual.x - expected.x) < 1e-6 && std::abs(actual.y - expected.y) < 1e-6) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", " << expected.y
                                       << ")";
}

const DrawerRow& drawerRow(int run, std::string_view screen) {
  const DrawerRow* row = drawerRowOf(run, screen);
  if (!row) throw std::logic_error("no drawer row for run " + std::to_string(run));
  return *row;
}

void DrawerSteps::dragPointer(Point from, Point to, int steps) {
  rt_->move(from);
  rt_->press(from);
  // The last move is at the goal, before the release: 0 to 60 in 6 steps visits 10, 20, 30, 40, 50
  // and 60. With no steps the pointer would jump there on release.
  for (int k = 1; k <= steps; ++k) rt_->move({from.x + (to.x - from.x) * k / steps, from.y + (to.y - from.y) * k / steps});
  rt_->release(to);
  rt_->advance(0);
}

void DrawerSteps::clickAt(Point p) {
  rt_->move(p);
  rt_->press(p);
  rt_->release(p);
  rt_->advance(0);
}

void DrawerSteps::doubleClickAt(Point p) {
  rt_->move(p);
  // Nothing advances the runtime between the two clicks, so no time passes between them.
  for (int k = 0; k < 2; ++k) {
    rt_->press(p);
    rt_->release(p);
  }
  rt_->advance(0);
}

TeachingAidDrawer& DrawerView::logic() const {
  auto* d = dynamic_cast<TeachingAidDrawer*>(s->logic());
  if (!d) throw std::logic_error(s->path() + " is not a drawer");
  return *d;
}

Clip& DrawerView::panel() const { return *s->root().findAs<Clip>("jiaoju"); }

Clip& DrawerView::aid(int k) const {
  auto* a = panel().findAs<Clip>("a" + std::to_string(k));
  if (!a) throw std::logic_error(s->path() + " has no aid a" + std::to_string(k));
  return *a;
}

Point DrawerView::aidPoint(int k) const { return onStage(aid(k)); }

Point DrawerView::stripPoint() const { return panel().findAs<Clip>("tuodong")->bounds().centre(); }

double DrawerView::boundaryX() const { return onStage(*s->root().find("chouti")).x; }

Container& DrawerView::workLayer() const { return *s->root().findAs<Container>("sp"); }

std::vector<Clip*> DrawerView::copies() const {
  std::vector<Clip*> out;
  // A child that is not a Clip becomes a null entry, so the size still tells how many things lie
  // on the layer.
  for (const auto& c : workLayer().children()) out.push_back(dynamic_cast<Clip*>(c.get()));
  return out;
}

std::vector<Point> DrawerView::aidHomes() const {
  std::vector<Point> out;
  for (int k = 1; k <= aids(); ++k) out.push_back(aid(k).position());
  return out;
}

Screen* DrawerApp::openDrawer(const DrawerRow& row) {
  // Both kinds of row start at renzhi1, since the second page is reached only through its next
  // button.
  Screen* s = openScreen(row.run, "renzhi1");
  if (s && row.screen == "renzhi2") {
    press(s, "_next");
    s = screen(screenPath(row.run, "renzhi2"));
  }
  // Does not stop the test, so the caller must check the result for null.
  EXPECT_NE(s, nullptr) << screenPath(row.run, row.screen);
  return s;
}

void DrawerApp::takeOut(Screen* s, int k, Point to) { steps.dragPointer(view(s).aidPoint(k), to); }

void DrawerApp::scrollTo(Screen* s, int k) {
  DrawerView v = view(s);
  // An aid counts as reachable when the hit at its point is the aid or something inside it. One
  // hidden behind another object does not.
  auto reachable = [&] {
    DisplayObject* hit = rt->hitTarget(v.aidPoint(k));
    return hit == &v.aid(k) || v.aid(k).isAncestorOf(*hit);
  };
  for (int step = 0; step < 200 && !reachable(); ++step) {
    const Point strip = v.stripPoint();
    // An aid below the strip's centre is brought up by pulling the strip up one pixel, and one
    // above it by pulling down. Both points are read anew each time, and the loop gives up after
    // 200 steps.
    const double dy = v.aidPoint(k).y > strip.y ? -1 : 1;
    rt->move(strip);
    rt->press(strip);
    rt->move({strip.x, strip.y + dy});
    rt->release({strip.x, strip.y + dy});
  }
  // A fatal assertion leaves only this function, so the calling test goes on.
  ASSERT_TRUE(reachable()) << "a" << k << " never came into the window";
}

void DrawerApp::moveCopy(Clip& copy, Point to) { steps.dragPointer(copy.localToGlobal({0, 0}), to); }

}  // namespace pelmora::test
