// The real application on a pen screen, with the steps a child takes there:
// taking a pen from its tray, clicking with it in hand, putting it back,
// drawing strokes. Every click lands on a point of its target's picture
// that the real pointer dispatch reaches.
#pragma once

#include <string>
#include <vector>

#include "judge/judge_app.h"
#include "pen/pen_frame.h"

namespace pelmora::test {

class PenApp : public JudgeApp {
 protected:
  // A point of the instance's picture where a click reaches it (or one of its parts).
  Point spot(Screen* s, const std::string& name);
  // A click there, then the turn ends.
  void tap(Screen* s, const std::string& name);
  // Takes the pen from the tray, then lets a frame pass so that it follows the pointer.
  void pickUp(Screen* s, const std::string& pen);
  void putDown(Screen* s) { tap(s, "kuang"); }
  // Press at the first point, moves through the others, release at the last.
  void stroke(const std::vector<Point>& points);
  void frame() { advance(rt->frameMs()); }

  PenFrame& penScreen(Screen* s);
  // The pen tool of any screen that carries one: the pen screens', the drawer's, the click-order game's.
  PenTool& tool(Screen* s);
  // The name of pen k of a variant's row (the single pen's name for a single pen).
  static std::string penName(const PenVariant& v, int k);
  // Every pen of a variant, in number order.
  static std::vector<std::string> penNames(const PenVariant& v);
  // The restart button of a screen kind.
  static const char* restartButton(const Screen* s);
};

}  // namespace pelmora::test
