// The drawer screens in the real application, reached as a child reaches
// them, with the pointer steps a child takes on them: grabbing an aid at its
// registration point, pulling it out, dragging on the strip, double clicks.
#pragma once

#include <string>
#include <vector>

#include "drawer/teaching_aid_drawer.h"
#include "judge/judge_app.h"
#include "tables/drawer_members.h"

namespace pelmora {
void PrintTo(const DrawerRow& row, std::ostream* os);
}  // namespace pelmora

namespace pelmora::test {

std::vector<DrawerRow> allDrawerRows();
// Points met through the panel's transform agree to far below a pixel, not to the last bit.
::testing::AssertionResult samePoint(Point actual, Point expected);
std::string drawerRowName(const ::testing::TestParamInfo<DrawerRow>& info);
const DrawerRow& drawerRow(int run, std::string_view screen);

// Stage steps that any drawer test takes.
class DrawerSteps {
 public:
  explicit DrawerSteps(std::unique_ptr<Runtime>& rt) : rt_(rt) {}
  // Presses at `from`, moves there in `steps` steps, releases at `to`.
  void dragPointer(Point from, Point to, int steps = 6);
  void clickAt(Point p);
  void doubleClickAt(Point p);

 private:
  std::unique_ptr<Runtime>& rt_;
};

// Where the pieces of a drawer screen are, and what lies on its work layer.
struct DrawerView {
  Screen* s;
  TeachingAidDrawer& logic() const;
  Clip& panel() const;
  Clip& aid(int k) const;
  // An aid's registration point on the stage.
  Point aidPoint(int k) const;
  Point stripPoint() const;
  double boundaryX() const;   // on the stage
  Container& workLayer() const;
  std::vector<Clip*> copies() const;
  // The aids that the logic took from the panel, a1 to a<aids()>.
  int aids() const { return static_cast<int>(logic().aids().size()); }
  std::vector<Point> aidHomes() const;   // in the panel's coordinates
  Point onStage(const DisplayObject& o) const { return o.localToGlobal({0, 0}); }
};

class DrawerApp : public JudgeApp {
 protected:
  // A second teaching page is opened by its first teaching page's next button.
  Screen* openDrawer(const DrawerRow& row);
  Screen* openDrawer(int run, std::string_view screen) { return openDrawer(drawerRow(run, screen)); }
  DrawerView view(Screen* s) { return {s}; }
  // Grabs aid k at its registration point and lets go at `to`.
  void takeOut(Screen* s, int k, Point to);
  // Scrolls by the strip, a step at a time, until aid k can be grabbed at its registration point.
  void scrollTo(Screen* s, int k);
  // The copy made last, grabbed at its registration point, let go at `to`.
  void moveCopy(Clip& copy, Point to);

  DrawerSteps steps{rt};
};

}  // namespace pelmora::test
