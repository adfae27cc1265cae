#include "scenes/item_pages.h"

#include "scene/names.h"
#include "scene/runtime.h"

namespace pelmora {

ItemPage::ItemPage(Screen& screen, int run, const ItemPageRow& row)
    : ActivityFrame(screen, run, ScreenKind::FirstTeaching), row_(row) {}

void ItemPage::startItems() {
  if (row_.itemSound) sd = sound("sond");
  for (int k = 1; k <= row_.words; ++k) hw.push_back(sound("s_hw" + std::to_string(k)));
  switch (row_.background) {
    case PageBackground::None: break;
    case PageBackground::TwoPasses:
      bj = sound("s_bj");
      sc2 = bj.play();
      if (sc2) sc2->onComplete([this] { bjF(); });
      break;
    case PageBackground::LoopAfterIntro:
      bj = sound("sond");
      loop.make(bj);
      break;
  }
  perform(row_.atStart);
  for (int k = 1; k <= row_.items; ++k)
    need("a" + std::to_string(k)).on(PointerKind::Click, bind(this, &ItemPage::aFun));
}

void ItemPage::aFun(const PointerEvent& e) {
  auto number = numberAfter(e.currentTarget->name(), 1);
  if (!number) return;
  n = *number;
  perform(row_.click);
}

void ItemPage::over() {
  if (row_.background == PageBackground::LoopAfterIntro) loop.restart(0, [this] { over(); });
  perform(row_.over);
}

// The second pass has no end step: the background is heard twice, then never again.
void ItemPage::bjF() { sc2 = bj.play(); }

void ItemPage::bf() {
  ChannelRef c = playIntro();
  // Also when the frame has just stopped the intro: a stopped voice never ends.
  if (row_.background == PageBackground::LoopAfterIntro && c) c->onComplete([this] { over(); });
}

void ItemPage::yindaoF(const PointerEvent& e) {
  if (row_.background == PageBackground::LoopAfterIntro) narrationSilencesLoop(*this, loop, [this] { over(); });
  else ActivityFrame::yindaoF(e);
}

void ItemPage::beforeNext() {
  switch (row_.background) {
    case PageBackground::None: break;
    case PageBackground::TwoPasses: stopChannel(sc2); break;
    case PageBackground::LoopAfterIntro: loop.stop(); break;
  }
}

void ItemPage::perform(const std::vector<Step>& steps) {
  for (const Step& s : steps)
    if (s.item == 0 || s.item == n) apply(s);
}

void ItemPage::apply(const Step& s) {
  switch (s.act) {
    case Act::StopVoice: stopVoice(); return;
    case Act::ItemSound:
      sc = sd.play();
      follow(sc, s.then);
      return;
    case Act::Word: {
      if (n < 1 || n > static_cast<int>(hw.size())) return;
      // Also when it follows the item sound: the click asked for it.
      ChannelRef c = playAsked(hw[static_cast<size_t>(n - 1)]);
      if (s.on == On::Sc) sc = c;
      else sc2 = c;
      follow(c, s.then);
      return;
    }
    case Act::Log: log(s.target); return;
    case Act::Hide: target(s.target).setVisible(false); return;
    case Act::Show: target(s.target).setVisible(true); return;
    case Act::ToFrame: target(s.target).gotoAndStop(s.frame); return;
    case Act::ToItemFrame: target(s.target).gotoAndStop(n + 1); return;
    case Act::PlayFrom: target(s.target).gotoAndPlay(s.frame); return;
  }
}

Clip& ItemPage::target(const std::string& name) const {
  std::string resolved = name;
  for (size_t at = resolved.find('#'); at != std::string::npos; at = resolved.find('#'))
    resolved.replace(at, 1, std::to_string(n));
  auto slash = resolved.find('/');
  if (slash == std::string::npos) return need(resolved);
  return need(need(resolved.substr(0, slash)), resolved.substr(slash + 1));
}

void ItemPage::follow(const ChannelRef& channel, Then then) {
  if (!channel) return;
  switch (then) {
    case Then::Nothing: return;
    case Then::Over: channel->onComplete([this] { over(); }); return;
    case Then::Over1: channel->onComplete([this] { over1(); }); return;
    case Then::Over2: channel->onComplete([this] { over2(); }); return;
  }
}

}  // namespace pelmora
