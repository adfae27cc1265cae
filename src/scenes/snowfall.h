// Falling, turning flakes of the five library symbols m1..m5, made every
// 100 ms and taken away once they have fallen to y 1000. The effect runs
// until the screen that started it is unloaded; it takes no input, and its
// layer lets the pointer through to the controls beneath.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "scene/clip.h"
#include "scene/screen.h"

namespace pelmora {

class Snowfall {
 public:
  static constexpr int kMakeEveryMs = 100;
  static constexpr double kGoneAtY = 1000;
  static constexpr double kBornAtY = -30;
  static constexpr double kTurnPerFrame = 3;
  static constexpr int kMaxSpeed = 15;

  explicit Snowfall(ScreenLogic& owner) : owner_(owner) {}
  Snowfall(const Snowfall&) = delete;
  Snowfall& operator=(const Snowfall&) = delete;

  // Starts the effect on `host`: the layer goes on top of everything the
  // host shows now, or at `stackPosition` (0 the lowest), below what stands there.
  void start(Container& host, std::optional<size_t> stackPosition = std::nullopt);

  void makeFlake();
  void moveFlakes();   // moves and turns the flakes, then takes away those that are down

  const Scope& scope() const { return owner_.scope(); }
  // The flake layer; null before the start.
  Container* layer() const { return layer_.get(); }
  // Live flakes, oldest first, and their speeds in pixels per frame.
  const std::vector<ClipRef>& flakes() const { return flakes_; }
  const std::vector<int>& speeds() const { return speeds_; }

 private:
  ScreenLogic& owner_;
  std::array<ClipRef, 5> templates_;   // of m1..m5, never shown
  std::shared_ptr<Container> layer_;
  std::vector<ClipRef> flakes_;
  std::vector<int> speeds_;
};

}  // namespace pelmora
