#include "pen/bitmap_painting.h"

#include <cmath>

#include "scene/runtime.h"

namespace pelmora {

namespace {

constexpr std::nullopt_t lineSize = std::nullopt;

// run, screen, line size, pens a0 (the eraser), a1, a2
const std::array<PaintingMember, 1> kMembers{{
    {15, "game4", 3, {{{50, 0xFFFFFF, Blend::Erase}, {lineSize, 0xFF0000, Blend::Normal}, {lineSize, 0x0066FF, Blend::Normal}}}},
}};

}  // namespace

std::span<const PaintingMember> paintingMembers() { return kMembers; }

BitmapPainting::BitmapPainting(Screen& screen, int run, ScreenKind kind, const PaintingMember& row, const PenVariant& variant)
    : PenFrame(screen, run, kind, RearmPolicy::RestartOnly, variant), row_(row) {
  pen.armItems = [this] { attach(); };
  pen.onPickUp = [this] { log(std::to_string(pen.number())); };
}

void BitmapPainting::startBoard() {
  stroking_ = false;
  layer_ = std::make_shared<Container>();
  layer_->setName("main");
  layer_->setPointerEnabled(false);
  root().addChild(layer_);
  makeBitmap();
  pen.start();
}

void BitmapPainting::makeBitmap() {
  // Measured while no bitmap is shown: the region that everything else on the stage occupies.
  Rect extent = rt().stage().contentExtent();
  bitmap_ = std::make_shared<Bitmap>(static_cast<int>(std::floor(extent.w)), static_cast<int>(std::floor(extent.h)));
  view_ = std::make_shared<BitmapView>(bitmap_);
  view_->setName("bm");
  view_->setPointerEnabled(false);
  layer_->addChild(view_);
}

void BitmapPainting::attach() {
  Stage& stage = rt().stage();
  stage.on(PointerKind::Press, bind(this, &BitmapPainting::startStroke));
  stage.on(PointerKind::Release, bind(this, &BitmapPainting::endStroke));
  stage.on(PointerKind::Move, bind(this, &BitmapPainting::paintSegment));
}

void BitmapPainting::startStroke(const PointerEvent& e) {
  stroking_ = true;
  last_ = root().globalToLocal(e.stage);
  segment_.clear();
}

void BitmapPainting::endStroke(const PointerEvent&) { stroking_ = false; }

void BitmapPainting::paintSegment(const PointerEvent& e) {
  if (!pen.held() || !stroking_) return;
  const PaintPen& held = row_.pens.at(static_cast<size_t>(pen.number()));
  Point at = root().globalToLocal(e.stage);
  // Only the newest segment is stamped: the bitmap holds the rest already,
  // and stamping the whole stroke again would make every move slower than
  // the last (and harden the edges it stamps over and over).
  segment_.clear();
  segment_.lineStyle(held.width.value_or(row_.lineWidth), held.rgb);
  segment_.moveTo(last_);
  segment_.lineTo(at);
  bitmap_->stamp(segment_, held.blend);
  last_ = at;
}

void BitmapPainting::resetPenBoard() {
  layer_->removeChild(*view_);
  view_.reset();
  bitmap_.reset();
  makeBitmap();
}

}  // namespace pelmora
