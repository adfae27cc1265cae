// The real application headless, with the steps a child takes on a judged
// screen: open it through the picker, the menu and the chain, drag pieces
// with real pointer events at the positions of its screen file, press
// buttons, and wait for a feedback to go.
#pragma once

#include <string>
#include <vector>

#include "support/app_fixture.h"

namespace pelmora::test {

class JudgeApp : public AppFixture {
 protected:
  // The lesson menu of a run, opened from the home screen; its title has been spoken and has ended.
  Screen* openMenu(int run);
  // A lesson screen opened as a child would from its menu (and `_next` along the game chain).
  Screen* openScreen(int run, const std::string& name);
  // The same, and a second teaching page through its first.
  Screen* open(int run, const std::string& name);

  Clip& item(Screen* s, const std::string& name);
  // Presses and releases on the centre of one of the screen's instances.
  void press(Screen* s, const std::string& name);
  // Grabs a piece at its registration point and lets go at `to`.
  void dragTo(Screen* s, const std::string& piece, Point to);

  // The feedback animation shown on top of a screen, if there is one.
  Screen* feedbackOn(Screen* s);
  // The feedback slot on top of a screen (loading or showing), if there is one.
  LoaderSlot* feedbackSlotOn(Screen* s);
  void waitForFeedbackEnd(Screen* s);
  // What plays now, the click sounds left out.
  std::vector<std::string> voicesPlaying();

  Counters menuBaseline;
};

}  // namespace pelmora::test
