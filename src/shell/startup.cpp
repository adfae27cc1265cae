#include "shell/startup.h"

namespace pelmora {

void Startup::start() {
  t = setTimeout(2000, [this] { yichu(); });
  ld = makeSlot();
  ld->setName("ld");
}

void Startup::yichu() {
  ld->load("main");
  root().addChild(ld);
}

}  // namespace pelmora
