// A clip: an instance of a library symbol with a timeline of numbered
// frames (from 1), labels, pictures per frame and children placed on
// ranges of frames.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "audio/scope.h"
#include "package/assets.h"
#include "scene/container.h"

namespace pelmora {

class Runtime;

// What every clip of one screen shares.
struct ClipContext {
  std::shared_ptr<const Assets> assets;
  Runtime* runtime = nullptr;
  Scope scope;
};

class Clip : public Container {
 public:
  // Builds an instance of `symbol` with its placed children, on frame 1,
  // playing unless frame 1 says stop.
  static std::shared_ptr<Clip> create(std::shared_ptr<const ClipContext> ctx, const package::Symbol& symbol);

  const std::string& className() const { return symbol_->name; }
  const ClipContext& context() const { return *ctx_; }
  const std::shared_ptr<const ClipContext>& contextRef() const { return ctx_; }

  int currentFrame() const { return frame_; }
  int totalFrames() const { return static_cast<int>(symbol_->frames.size()); }
  // The label of the current frame or, where it has none, of the nearest earlier labelled frame.
  std::string currentLabel() const;
  int frameOfLabel(std::string_view label) const;   // 0 when unknown
  bool isPlaying() const { return playing_; }

  void gotoAndStop(int frame);
  void gotoAndPlay(int frame);
  // Unknown labels are a missing asset of the screen.
  void gotoAndStop(std::string_view label);
  void gotoAndPlay(std::string_view label);
  void play() { playing_ = true; }
  void stop() { playing_ = false; }

  // One frame of the timeline: a playing clip moves on, wrapping from the last frame to the first.
  void advance();

  const package::Frame& frame() const { return symbol_->frames[static_cast<size_t>(frame_ - 1)]; }

  Rect ownBounds() const override;
  bool ownHit(Point local) const override;
  // Its frame's pictures; every instance of a symbol on one screen draws a frame alike.
  Drawing drawing() const override;

 private:
  Clip(std::shared_ptr<const ClipContext> ctx, const package::Symbol& symbol);
  void enter(int frame);
  void syncPlacements();
  void runAction();
  int clampFrame(int f) const;

  std::shared_ptr<const ClipContext> ctx_;
  const package::Symbol* symbol_;
  int frame_ = 1;
  // The first frame entered since the pictures last changed: frames that
  // draw alike are drawn, and kept as a raster, as one.
  const package::Frame* drawn_;
  bool playing_ = true;
  std::vector<std::weak_ptr<DisplayObject>> placed_;   // by placement index
  std::vector<bool> active_;                           // whether the last frame entered lay in its range
};

using ClipRef = std::shared_ptr<Clip>;

}  // namespace pelmora
