// The application's one click sound, owned by the home screen. A screen
// reaches it through the chain of slots that holds it, so a screen that is
// no longer in the tree cannot play it.
#pragma once

namespace pelmora {

class Screen;

class ClickSound {
 public:
  virtual ~ClickSound() = default;
  virtual void playClick() = 0;

  // Plays the click sound for a screen at any depth below the home screen.
  static void playFor(const Screen& screen);
};

}  // namespace pelmora
