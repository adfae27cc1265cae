#include "scene/clip.h"

#include <algorithm>

#include "scene/errors.h"
#include "scene/pictures.h"
#include "scene/runtime.h"

namespace pelmora {

namespace {
// Frame actions can jump to frames with actions of their own; a chain this
// deep can only be a loop in the file.
constexpr int kMaxActionChain = 32;
int actionDepth = 0;

struct Pose {
  double x, y, sx, sy, rot, alpha;
};

void applyPose(DisplayObject& o, const Pose& p) {
  o.setPosition({p.x, p.y});
  o.setScaleX(p.sx);
  o.setScaleY(p.sy);
  o.setRotation(p.rot);
  o.setAlpha(p.alpha);
}

Pose poseAt(const package::Placement& p, int frame) {
  if (p.keys.empty()) return {p.x, p.y, p.scaleX, p.scaleY, p.rotation, p.alpha};
  const auto& ks = p.keys;
  auto pose = [](const package::Key& k) { return Pose{k.x, k.y, k.scaleX, k.scaleY, k.rotation, k.alpha}; };
  if (frame <= ks.front().frame) return pose(ks.front());
  if (frame >= ks.back().frame) return pose(ks.back());
  for (size_t i = 0; i + 1 < ks.size(); ++i) {
    const auto& a = ks[i];
    const auto& b = ks[i + 1];
    if (frame >= a.frame && frame <= b.frame) {
      double t = double(frame - a.frame) / double(b.frame - a.frame);
      auto mix = [t](double u, double v) { return u + (v - u) * t; };
      return {mix(a.x, b.x), mix(a.y, b.y), mix(a.scaleX, b.scaleX), mix(a.scaleY, b.scaleY),
              mix(a.rotation, b.rotation), mix(a.alpha, b.alpha)};
    }
  }
  return pose(ks.back());
}
}  // namespace

Clip::Clip(std::shared_ptr<const ClipContext> ctx, const package::Symbol& symbol)
    : ctx_(std::move(ctx)), symbol_(&symbol), drawn_(&symbol.frames.front()), placed_(symbol.placements.size()), active_(symbol.placements.size()) {}

std::shared_ptr<Clip> Clip::create(std::shared_ptr<const ClipContext> ctx, const package::Symbol& symbol) {
  std::shared_ptr<Clip> clip(new Clip(std::move(ctx), symbol));
  if (symbol.clip) clip->setClipRect(Rect{symbol.clip->x, symbol.clip->y, symbol.clip->w, symbol.clip->h, false});
  clip->frame_ = 1;
  clip->syncPlacements();
  clip->runAction();
  return clip;
}

int Clip::clampFrame(int f) const { return std::clamp(f, 1, totalFrames()); }

std::string Clip::currentLabel() const {
  for (int f = frame_; f >= 1; --f) {
    const auto& l = symbol_->frames[static_cast<size_t>(f - 1)].label;
    if (!l.empty()) return l;
  }
  return {};
}

int Clip::frameOfLabel(std::string_view label) const {
  for (size_t i = 0; i < symbol_->frames.size(); ++i)
    if (symbol_->frames[i].label == label) return static_cast<int>(i + 1);
  return 0;
}

// Going to the frame already shown recreates nothing, but its step runs
// again: a picture that holds itself on frame 1 stays at rest when sent there.
void Clip::gotoAndStop(int f) {
  playing_ = false;
  f = clampFrame(f);
  if (f != frame_) enter(f);
  else runAction();
}

void Clip::gotoAndPlay(int f) {
  playing_ = true;
  f = clampFrame(f);
  if (f != frame_) enter(f);
  else runAction();
}

void Clip::gotoAndStop(std::string_view label) {
  int f = frameOfLabel(label);
  if (f == 0) throw MissingAsset(ctx_->assets ? ctx_->assets->path : "", "frame label '" + std::string(label) + "' of " + className());
  gotoAndStop(f);
}

void Clip::gotoAndPlay(std::string_view label) {
  int f = frameOfLabel(label);
  if (f == 0) throw MissingAsset(ctx_->assets ? ctx_->assets->path : "", "frame label '" + std::string(label) + "' of " + className());
  gotoAndPlay(f);
}

void Clip::advance() {
  if (!playing_ || totalFrames() <= 1) return;
  enter(frame_ == totalFrames() ? 1 : frame_ + 1);
}

void Clip::enter(int f) {
  frame_ = f;
  syncPlacements();
  // Timelines often hold one picture over many frames.
  if (frame().pictures != drawn_->pictures) {
    drawn_ = &frame();
    contentChanged();
  }
  runAction();
}

void Clip::syncPlacements() {
  const auto& pls = symbol_->placements;
  for (size_t i = 0; i < pls.size(); ++i) {
    const auto& p = pls[i];
    int to = p.to == 0 ? totalFrames() : p.to;
    bool inRange = frame_ >= p.from && frame_ <= to;
    bool wasInRange = active_[i];
    active_[i] = inRange;
    ObjectRef child = placed_[i].lock();
    bool ours = child && child->parent() == this;
    // Only entering a range places an instance: one that code has taken away
    // stays away until the timeline leaves its frames and comes back.
    if (inRange && !wasInRange) {
      const package::Symbol* sym = ctx_->assets ? ctx_->assets->file.symbol(p.symbol) : nullptr;
      if (!sym) continue;   // the reader has checked this; a clip made from a bare symbol may lack it
      auto made = Clip::create(ctx_, *sym);
      made->setName(p.name);
      made->setVisible(p.visible);
      applyPose(*made, poseAt(p, frame_));
      // Keep placement order: after the last placed child of a lower index.
      size_t at = 0;
      for (size_t j = 0; j < i; ++j) {
        ObjectRef below = placed_[j].lock();
        if (below && below->parent() == this) at = std::max(at, static_cast<size_t>(childIndex(*below)) + 1);
      }
      insertAt(made, at);
      placed_[i] = made;
    } else if (!inRange && wasInRange) {
      if (ours) removeChild(*child);
      placed_[i].reset();
    } else if (inRange && ours && !p.keys.empty()) {
      // Keyed placements follow their timeline; others keep whatever code gave them.
      applyPose(*child, poseAt(p, frame_));
    }
  }
}

void Clip::runAction() {
  const auto& a = frame().action;
  if (a.kind == package::ActionKind::None) return;
  if (actionDepth >= kMaxActionChain) return;
  ++actionDepth;
  struct Leave {
    ~Leave() { --actionDepth; }
  } leave;
  switch (a.kind) {
    case package::ActionKind::Stop: playing_ = false; break;
    case package::ActionKind::Play: playing_ = true; break;
    case package::ActionKind::GotoAndStop:
      if (a.label.empty()) gotoAndStop(a.frame); else gotoAndStop(std::string_view(a.label));
      break;
    case package::ActionKind::GotoAndPlay:
      if (a.label.empty()) gotoAndPlay(a.frame); else gotoAndPlay(std::string_view(a.label));
      break;
    case package::ActionKind::Call:
      if (ctx_->runtime) ctx_->runtime->runFrameStep(*this, a.call);
      break;
    case package::ActionKind::None: break;
  }
}

Rect Clip::ownBounds() const { return picturesBounds(frame().pictures); }
Drawing Clip::drawing() const {
  Drawing d = Container::drawing();
  d.kind = Drawing::Kind::Pictures;
  d.pictures = &frame().pictures;
  d.assets = ctx_->assets.get();
  d.rasterKey = drawn_;
  d.rasterOwner = ctx_;
  return d;
}

bool Clip::ownHit(Point local) const { return picturesHit(frame().pictures, local); }

}  // namespace pelmora
