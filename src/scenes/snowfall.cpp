#include "scenes/snowfall.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "scene/runtime.h"

namespace pelmora {

void Snowfall::start(Container& host, std::optional<size_t> stackPosition) {
  for (size_t k = 0; k < templates_.size(); ++k) {
    templates_[k] = owner_.screen().createInstance("m" + std::to_string(k + 1));
    templates_[k]->setName("b" + std::to_string(k + 1));
  }
  layer_ = std::make_shared<Container>();
  layer_->setName("sp");
  // Flakes fall over the buttons; they must never take a click from them.
  layer_->setPointerEnabled(false);
  if (stackPosition) host.addChildAt(layer_, *stackPosition);
  else host.addChild(layer_);
  flakes_.clear();
  speeds_.clear();
  owner_.setInterval(kMakeEveryMs, [this] { makeFlake(); });
  owner_.rt().ticker().add(*layer_, bind(this, &Snowfall::moveFlakes));
}

void Snowfall::makeFlake() {
  Runtime& rt = owner_.rt();
  auto u = [&rt] { return rt.random(); };
  const size_t k = static_cast<size_t>(std::floor(4 * u() + 0.5));
  ClipRef flake = owner_.screen().createInstance(templates_[k]->className());
  layer_->addChild(flake);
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
  flakes_.push_back(flake);
  speeds_.push_back(speed);
}

void Snowfall::moveFlakes() {
  for (size_t i = 0; i < flakes_.size(); ++i) {
    flakes_[i]->rotateBy(kTurnPerFrame);
    flakes_[i]->moveBy(0, speeds_[i]);
  }
  size_t kept = 0;
  for (size_t i = 0; i < flakes_.size(); ++i) {
    if (flakes_[i]->y() >= kGoneAtY) {
      layer_->removeChild(*flakes_[i]);
      continue;
    }
    flakes_[kept] = flakes_[i];
    speeds_[kept] = speeds_[i];
    ++kept;
  }
  flakes_.resize(kept);
  speeds_.resize(kept);
}

}  // namespace pelmora
