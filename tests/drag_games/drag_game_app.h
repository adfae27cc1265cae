// The real application headless, opened at one of this folder's screens
// as a child opens it, with the steps a child takes there: drags that grab
// a piece where it stands and let go at a stage point, double clicks, and
// presses on buttons; and the checks every screen shares.
#pragma once

#include <string>
#include <vector>

#include "judge/judge_app.h"

namespace pelmora::test {

class DragGameApp : public JudgeApp {
 protected:
  // Two clicks on the instance's registration point, within the double-click time.
  void doubleClick(Screen* s, const std::string& name);
  // Grabs the piece where it stands and lets go with its registration point at `to`.
  void drop(Screen* s, const std::string& piece, Point to) { dragTo(s, piece, to); }
  // The centre of an instance's box on the stage.
  Point centre(Screen* s, const std::string& name) { return item(s, name).bounds().centre(); }

  std::vector<Point> positions(Screen* s, const std::string& prefix, int count);
  std::vector<std::string> logSince(size_t mark);
  int clicksPlaying() { return playingCount("s_dj"); }

  // Back returns to the lesson menu and everything the screen started has ended.
  void expectBackLeavesNothing(Screen* s);
};

}  // namespace pelmora::test
