// The item pages: first teaching pages on which a click on an item plays
// the item sound and switches, shows or starts the item's pictures, and on
// four of them also speaks a word for the item, at once or when the item
// sound ends. Each page is a row of steps (item_page_table.cpp); this class
// runs them.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "scenes/background_loop.h"
#include "shell/activity_frame.h"

namespace pelmora {

enum class Act {
  StopVoice,    // stops the current voice, if there is one
  ItemSound,    // plays the item sound as the current voice
  Word,         // plays the word of the item clicked last
  Log,          // writes `target` to the debug log
  Hide,
  Show,
  ToFrame,      // jumps to `frame` and stops there
  ToItemFrame,  // jumps to the frame that shows the item clicked last (its number + 1) and stops there
  PlayFrom,     // jumps to `frame` and plays on
};

// What follows the end of a sound that a step plays.
enum class Then { Nothing, Over, Over1, Over2 };
// Where a word plays: as the current voice, or on the page's second channel.
enum class On { Voice, Second };

struct Step {
  Act act;
  // An instance on the page, or "picture/inner" for a clip inside a picture;
  // '#' stands for the number of the item clicked last.
  std::string target = {};
  int item = 0;   // 0: whatever the item; k: only after a click on item k
  int frame = 1;
  Then then = Then::Nothing;
  On on = On::Voice;
};

enum class PageBackground {
  None,
  TwoPasses,        // s_bj at once, once more when it ends, then silence
  LoopAfterIntro,   // `sond` after the intro, silenced by the narration
};

struct ItemPageRow {
  int run = 0;
  int items = 0;                   // a1..aN are armed
  int words = 0;                   // s_hw1..s_hwN
  bool itemSound = true;           // the item sound `sond`
  PageBackground background = PageBackground::None;
  std::vector<Step> atStart = {};
  std::vector<Step> click = {};    // a click on an item
  std::vector<Step> over = {}, over1 = {}, over2 = {};   // at the end of a sound, as its step says
  std::vector<Step> restart = {};  // before the restart's click sound
};

// The sixteen item pages, by lesson run.
std::span<const ItemPageRow> itemPages();

class ItemPage : public ActivityFrame {
 public:
  ItemPage(Screen& screen, int run, const ItemPageRow& row);

  void clickItem(const PointerEvent& e);
  void soundEnded();             // runs the `over` steps, and starts the loop again where there is one
  void playBackgroundAgain();
  void startIntro() override;
  void toggleNarration(const PointerEvent& e) override;

 protected:
  void startItems() override;
  void resetBoard() override { perform(row_.restart); }
  void beforeNext() override;

 private:
  void perform(const std::vector<Step>& steps);
  void apply(const Step& step);
  Clip& target(const std::string& name) const;
  void follow(const ChannelRef& channel, Then then);
  const ItemPageRow& row_;
  Sound itemSound_;
  std::vector<Sound> words_;     // s_hw1 first
  Sound background_;             // the background of the pages that have one
  BackgroundLoop loop_;          // its loop (run 20)
  ChannelRef second_;            // the words, or the two passes of the background
  int lastItem_ = 0;             // the item clicked last
};

}  // namespace pelmora
