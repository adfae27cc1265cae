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
  pen.onPickUp = [this] { log(std::to_string(pen.penNum)); };
}

void BitmapPainting::startBoard() {
  linesize = row_.linesize;
  isDown = false;
  main = std::make_shared<Container>();
  main->setName("main");
  main->setPointerEnabled(false);
  root().addChild(main);
  makeBitmap();
  pen.start();
}

void BitmapPainting::makeBitmap() {
  // Measured while no bitmap is shown: the region that everything else on the stage occupies.
  Rect extent = rt().stage().contentExtent();
  bmd = std::make_shared<Bitmap>(static_cast<int>(std::floor(extent.w)), static_cast<int>(std::floor(extent.h)));
  bm = std::make_shared<BitmapView>(bmd);
  bm->setName("bm");
  bm->setPointerEnabled(false);
  main->addChild(bm);
}

void BitmapPainting::attach() {
  Stage& stage = rt().stage();
  stage.on(PointerKind::Press, bind(this, &BitmapPainting::onDown));
  stage.on(PointerKind::Release, bind(this, &BitmapPainting::onUp));
  stage.on(PointerKind::Move, bind(this, &BitmapPainting::onMove));
}

void BitmapPainting::onDown(const PointerEvent& e) {
  isDown = true;
  Point at = root().globalToLocal(e.stage);
  oldX = at.x;
  oldY = at.y;
  shape.clear();
}

void BitmapPainting::onUp(const PointerEvent&) { isDown = false; }

void BitmapPainting::onMove(const PointerEvent& e) {
  if (!pen.isPen || !isDown) return;
  const PaintPen& held = row_.pens.at(static_cast<size_t>(pen.penNum));
  Point at = root().globalToLocal(e.stage);
  // Only the newest segment is stamped: the bitmap holds the rest already,
  // and stamping the whole stroke again would make every move slower than
  // the last (and harden the edges it stamps over and over).
  shape.clear();
  shape.lineStyle(held.width.value_or(linesize), held.rgb);
  shape.moveTo({oldX, oldY});
  shape.lineTo(at);
  bmd->stamp(shape, held.blend);
  oldX = at.x;
  oldY = at.y;
}

void BitmapPainting::resetPenBoard() {
  main->removeChild(*bm);
  bm.reset();
  bmd.reset();
  makeBitmap();
}

}  // namespace pelmora
