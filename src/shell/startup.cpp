/*
 * Makes the home slot at once, but loads it and adds it to the tree only when the timer fires.
 */
#include "shell/startup.h"

#include "tables/screen_kinds.h"

namespace pelmora {

namespace {

constexpr std::string_view kHomeScreen = "main";

}  // namespace

void Startup::start() {
  setTimeout(2000, [this] { openHome(); });
  home_ = makeSlot();
  home_->setName(std::string(kFirstSlot));
}

void Startup::openHome() {
  home_->load(std::string(kHomeScreen));
  root().addChild(home_);
}

}  // namespace pelmora
