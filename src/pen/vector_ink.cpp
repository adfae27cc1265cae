/*
 * Draws freehand lines as straight segments on an overlay, from press, move and release events of
 * the stage. A press sets the remembered point, and each later move may draw from there to the
 * pointer and then advance it, as the variant's remember rule says. The screen supplies the pen
 * state and the colour number through two callbacks. Points are converted to the root's
 * coordinates before they are stored or drawn.
 */
#include "pen/vector_ink.h"

#include <array>

#include "scene/runtime.h"

namespace pelmora {

namespace {

constexpr InkRemember WhileHeld = InkRemember::WhileHeld;
constexpr InkRemember WhenGatePasses = InkRemember::WhenGatePasses;
constexpr InkRemember EveryMove = InkRemember::EveryMove;
// An empty colour in a row makes colour() ask swatchInk instead.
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

// Numbers outside the table count as having no ink, so any colour number may be passed.
std::optional<uint32_t> swatchInk(int n) {
  if (n < 0 || n >= static_cast<int>(kSwatchInk.size())) return std::nullopt;
  return kSwatchInk[static_cast<size_t>(n)];
}

VectorInk::VectorInk(ScreenLogic& owner, const InkVariant& variant)
    : owner_(owner), variant_(variant), overlay_(std::make_shared<Ink>()) {
  overlay_->setName(std::string(variant.overlay));
}

void VectorInk::attach() {
  Stage& stage = owner_.rt().stage();
  stage.on(PointerKind::Press, bind(this, &VectorInk::startStroke));
  stage.on(PointerKind::Release, bind(this, &VectorInk::endStroke));
  stage.on(PointerKind::Move, bind(this, &VectorInk::drawSegment));
}

// Takes off the same object and method pairs that attach put on, so the two lists must stay in
// step.
void VectorInk::detach() {
  Stage& stage = owner_.rt().stage();
  stage.off(PointerKind::Press, this, &VectorInk::startStroke);
  stage.off(PointerKind::Release, this, &VectorInk::endStroke);
  stage.off(PointerKind::Move, this, &VectorInk::drawSegment);
}

void VectorInk::startStroke(const PointerEvent& e) {
  stroking_ = true;
  // Set even when no pen is held; drawSegment alone asks about the pen.
  remembered_ = owner_.root().globalToLocal(e.stage);
}

void VectorInk::endStroke(const PointerEvent&) { stroking_ = false; }

std::optional<uint32_t> VectorInk::colour() const {
  // Tests whether a colour is present, not its value, so black (0x000000) would count as a fixed
  // colour.
  if (variant_.rgb) return variant_.rgb;
  return swatchInk(colourNumber ? colourNumber() : 0);
}

void VectorInk::drawSegment(const PointerEvent& e) {
  Point at = owner_.root().globalToLocal(e.stage);
  // Without a held callback the pen counts as held.
  bool pen = !held || held();
  bool gate = pen && stroking_;
  if (gate) {
    if (auto rgb = colour()) {
      overlay_->lineStyle(variant_.width, *rgb);
      overlay_->moveTo(remembered_);
      overlay_->lineTo(at);
    }
  }
  // The rules differ when a pen is taken up during a press. Press at x 0 with no pen, move to 50,
  // take the pen, move to 60: EveryMove draws from 50 to 60, the other two from 0 to 60.
  bool remember = variant_.remember == InkRemember::EveryMove || (variant_.remember == InkRemember::WhileHeld && pen) ||
                  (variant_.remember == InkRemember::WhenGatePasses && gate);
  // Must follow the drawing; set earlier, the segment would start and end at the same point.
  if (remember) remembered_ = at;
}

void VectorInk::clear() { overlay_->clear(); }

}  // namespace pelmora
