#include "pen/vector_ink.h"

#include <array>

#include "scene/runtime.h"

namespace pelmora {

namespace {

constexpr InkRemember WhileHeld = InkRemember::WhileHeld;
constexpr InkRemember WhenGatePasses = InkRemember::WhenGatePasses;
constexpr InkRemember EveryMove = InkRemember::EveryMove;
constexpr std::nullopt_t bySwatch = std::nullopt;

// run, screen, overlay, width, colour, remembered point
const std::array<InkVariant, 4> kVariants{{
    {10, "renzhi2", "sp", 3, 0xFF0000, WhileHeld},
    {7, "game3", "sp", 3, bySwatch, WhenGatePasses},
    {8, "game3", "sp", 3, 0xFF0000, WhileHeld},
    {16, "renzhi2", "sp2", 2, 0xFF0000, EveryMove},
}};

// By colour number 0 (no swatch yet) to 6; swatch a1 draws nothing either.
const std::array<std::optional<uint32_t>, 7> kSwatchInk{{std::nullopt, std::nullopt, 0x009900, 0x00CCFF, 0x0000CC, 0xFF0000, 0xCC00FF}};

}  // namespace

std::span<const InkVariant> inkVariants() { return kVariants; }

const InkVariant* inkVariantOf(int run, std::string_view screen) {
  for (const auto& v : kVariants)
    if (v.run == run && v.screen == screen) return &v;
  return nullptr;
}

std::optional<uint32_t> swatchInk(int n) {
  if (n < 0 || n >= static_cast<int>(kSwatchInk.size())) return std::nullopt;
  return kSwatchInk[static_cast<size_t>(n)];
}

VectorInk::VectorInk(ScreenLogic& owner, const InkVariant& variant)
    : sp(std::make_shared<Ink>()), owner_(owner), variant_(variant) {
  sp->setName(std::string(variant.overlay));
}

void VectorInk::attach() {
  Stage& stage = owner_.rt().stage();
  stage.on(PointerKind::Press, bind(this, &VectorInk::down2));
  stage.on(PointerKind::Release, bind(this, &VectorInk::up2));
  stage.on(PointerKind::Move, bind(this, &VectorInk::moveF));
}

void VectorInk::detach() {
  Stage& stage = owner_.rt().stage();
  stage.off(PointerKind::Press, this, &VectorInk::down2);
  stage.off(PointerKind::Release, this, &VectorInk::up2);
  stage.off(PointerKind::Move, this, &VectorInk::moveF);
}

void VectorInk::down2(const PointerEvent& e) {
  isDown = true;
  Point at = owner_.root().globalToLocal(e.stage);
  oldX = at.x;
  oldY = at.y;
}

void VectorInk::up2(const PointerEvent&) { isDown = false; }

std::optional<uint32_t> VectorInk::colour() const {
  if (variant_.rgb) return variant_.rgb;
  return swatchInk(colourNumber ? colourNumber() : 0);
}

void VectorInk::moveF(const PointerEvent& e) {
  Point at = owner_.root().globalToLocal(e.stage);
  bool pen = !held || held();
  bool gate = pen && isDown;
  if (gate) {
    if (auto rgb = colour()) {
      sp->lineStyle(variant_.width, *rgb);
      sp->moveTo({oldX, oldY});
      sp->lineTo(at);
    }
  }
  bool remember = variant_.remember == InkRemember::EveryMove || (variant_.remember == InkRemember::WhileHeld && pen) ||
                  (variant_.remember == InkRemember::WhenGatePasses && gate);
  if (remember) {
    oldX = at.x;
    oldY = at.y;
  }
}

void VectorInk::clear() { sp->clear(); }

}  // namespace pelmora
