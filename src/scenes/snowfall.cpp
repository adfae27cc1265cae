#include "scenes/snowfall.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "scene/runtime.h"

namespace pelmora {

void Snowfall::start(Container& host, std::optional<size_t> stackPosition) {
  for (size_t k = 0; k < b.size(); ++k) {
    b[k] = owner_.screen().createInstance("m" + std::to_string(k + 1));
    b[k]->setName("b" + std::to_string(k + 1));
  }
  sp = std::make_shared<Container>();
  sp->setName("sp");
  // Flakes fall over the buttons; they must never take a click from them.
  sp->setPointerEnabled(false);
  if (stackPosition) host.addChildAt(sp, *stackPosition);
  else host.addChild(sp);
  rongqi.clear();
  speedYArr.clear();
  tt = owner_.setInterval(kMakeEveryMs, [this] { xuehua(); });
  owner_.rt().ticker().add(*sp, bind(this, &Snowfall::jiance));
}

void Snowfall::xuehua() {
  Runtime& rt = owner_.rt();
  auto u = [&rt] { return rt.random(); };
  const size_t k = static_cast<size_t>(std::floor(4 * u() + 0.5));
  ClipRef flake = owner_.screen().createInstance(b[k]->className());
  sp->addChild(flake);
  flake->setX(std::floor(1920 * u() + 0.5));
  flake->setY(kBornAtY);
  // The display has no depth: z and its scale are drawn, so that every later
  // draw keeps its place in the sequence, and then dropped.
  (void)std::floor(3 * u() + 0.5);
  flake->setScale(0.3 * u());
  (void)u();
  flake->setAlpha(u());
  // ceil(15u) is 0 for u = 0, and a flake that never falls is never taken away.
  const int speed = std::max(1, static_cast<int>(std::ceil(kMaxSpeed * u())));
  rongqi.push_back(flake);
  speedYArr.push_back(speed);
}

void Snowfall::jiance() {
  for (size_t i = 0; i < rongqi.size(); ++i) {
    rongqi[i]->rotateBy(kTurnPerFrame);
    rongqi[i]->moveBy(0, speedYArr[i]);
  }
  size_t kept = 0;
  for (size_t i = 0; i < rongqi.size(); ++i) {
    if (rongqi[i]->y() >= kGoneAtY) {
      sp->removeChild(*rongqi[i]);
      continue;
    }
    rongqi[kept] = rongqi[i];
    speedYArr[kept] = speedYArr[i];
    ++kept;
  }
  rongqi.resize(kept);
  speedYArr.resize(kept);
}

}  // namespace pelmora
