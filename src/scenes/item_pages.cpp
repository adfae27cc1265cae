/*
 * Runs a teaching page from the lists of steps in its row, which are performed at the start, on an
 * item click and at the end of a sound. A click stores the item's number in lastItem_, which then
 * decides which steps apply, which word is spoken and what '#' in a clip name becomes. A step that
 * plays a sound passes its channel to follow(), whose end handler performs a further list, so one
 * click can lead through several sounds. The background runs beside this, in second_ or loop_.
 */
#include "scenes/item_pages.h"

#include "scene/names.h"
#include "scene/runtime.h"

namespace pelmora {

namespace {

constexpr std::string_view kItemSound = "sond";
constexpr std::string_view kLoopSound = "sond";
constexpr std::string_view kBackground = "s_bj";
constexpr std::string_view kWordPrefix = "s_hw";

}  // namespace

ItemPage::ItemPage(Screen& screen, int run, const ItemPageRow& row)
    : ActivityFrame(screen, run, ScreenKind::FirstTeaching), row_(row) {}

void ItemPage::startItems() {
  if (row_.itemSound) itemSound_ = sound(kItemSound);
  for (int k = 1; k <= row_.words; ++k) words_.push_back(sound(std::string(kWordPrefix) + std::to_string(k)));
  switch (row_.background) {
    case PageBackground::None: break;
    case PageBackground::TwoPasses:
      background_ = sound(kBackground);
      second_ = background_.play();
      if (second_) second_->onComplete([this] { playBackgroundAgain(); });
      break;
    case PageBackground::LoopAfterIntro:
      background_ = sound(kLoopSound);
      // Prepared here but not started; soundEnded() starts it.
      loop_.make(background_);
      break;
  }
  // Until the first click lastItem_ is 0, so of these steps just those with item 0 run.
  perform(row_.atStart);
  for (int k = 1; k <= row_.items; ++k)
    need("a" + std::to_string(k)).on(PointerKind::Click, bind(this, &ItemPage::clickItem));
}

void ItemPage::clickItem(const PointerEvent& e) {
  auto number = numberAfter(e.currentTarget->name(), 1);
  if (!number) return;
  lastItem_ = *number;
  perform(row_.click);
}

// On a loop page this is also the loop's own callback, so the `over` steps run again with each
// restart of the loop.
void ItemPage::soundEnded() {
  if (row_.background == PageBackground::LoopAfterIntro) loop_.restart(0, [this] { soundEnded(); });
  perform(row_.over);
}

// The second pass has no end step: the background is heard twice, then never again.
void ItemPage::playBackgroundAgain() { second_ = background_.play(); }

void ItemPage::startIntro() {
  ChannelRef c = playIntro();
  // Also when the frame has just stopped the intro: a stopped voice never ends.
  if (row_.background == PageBackground::LoopAfterIntro && c) c->onComplete([this] { soundEnded(); });
}

void ItemPage::toggleNarration(const PointerEvent& e) {
  if (row_.background == PageBackground::LoopAfterIntro) narrationSilencesLoop(*this, loop_, [this] { soundEnded(); });
  else ActivityFrame::toggleNarration(e);
}

void ItemPage::beforeNext() {
  switch (row_.background) {
    case PageBackground::None: break;
    // second_ holds whichever pass was started last; stopping the first one also keeps the second
    // from starting, as a stopped sound never ends.
    case PageBackground::TwoPasses: stopChannel(second_); break;
    case PageBackground::LoopAfterIntro: loop_.stop(); break;
  }
}

// After a click on item 3, steps with item 0 or 3 run and one with item 2 is skipped. Steps do not
// wait for a sound started before them.
void ItemPage::perform(const std::vector<Step>& steps) {
  for (const Step& s : steps)
    if (s.item == 0 || s.item == lastItem_) apply(s);
}

void ItemPage::apply(const Step& s) {
  switch (s.act) {
    case Act::StopVoice: stopVoice(); return;
    case Act::ItemSound:
      setVoice(itemSound_.play());
      follow(voice(), s.then);
      return;
    case Act::Word: {
      // With 4 words, items 1 to 4 pass; 0 or 5 plays nothing, and the step's `then` is dropped
      // too.
      if (lastItem_ < 1 || lastItem_ > static_cast<int>(words_.size())) return;
      // Also when it follows the item sound: the click asked for it.
      ChannelRef c = playAsked(words_[static_cast<size_t>(lastItem_ - 1)]);
      if (s.on == On::Voice) setVoice(c);
      else second_ = c;
      follow(c, s.then);
      return;
    }
    case Act::Log: log(s.target); return;
    case Act::Hide: target(s.target).setVisible(false); return;
    case Act::Show: target(s.target).setVisible(true); return;
    case Act::ToFrame: target(s.target).gotoAndStop(s.frame); return;
    case Act::ToItemFrame: target(s.target).gotoAndStop(lastItem_ + 1); return;
    case Act::PlayFrom: target(s.target).gotoAndPlay(s.frame); return;
  }
}

// With item 3 clicked last, "p#/q#" becomes "p3/q3": q3 is looked up inside p3. Only the first
// slash splits the name.
Clip& ItemPage::target(const std::string& name) const {
  std::string resolved = name;
  for (size_t at = resolved.find('#'); at != std::string::npos; at = resolved.find('#'))
    resolved.replace(at, 1, std::to_string(lastItem_));
  auto slash = resolved.find('/');
  if (slash == std::string::npos) return need(resolved);
  return need(need(resolved.substr(0, slash)), resolved.substr(slash + 1));
}

// Without a channel the chain ends here. The lists read lastItem_ when the sound ends, not when it
// starts.
void ItemPage::follow(const ChannelRef& channel, Then then) {
  if (!channel) return;
  switch (then) {
    case Then::Nothing: return;
    case Then::Over: channel->onComplete([this] { soundEnded(); }); return;
    case Then::Over1: channel->onComplete([this] { perform(row_.over1); }); return;
    case Then::Over2: channel->onComplete([this] { perform(row_.over2); }); return;
  }
}

}  // namespace pelmora
