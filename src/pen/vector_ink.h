// Vector ink: a press anywhere starts a stroke at the pointer, each move
// with the button down and a pen in hand draws a straight segment from the
// remembered point to the pointer on the overlay, a release ends the
// stroke. The overlay keeps every segment until it is cleared. The screen
// puts the overlay where its layers go and attaches the stage handlers as
// its pen's arming form says.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "scene/ink.h"
#include "scene/screen.h"

namespace pelmora {

// When a move makes the pointer the remembered point.
enum class InkRemember {
  WhileHeld,        // every move while a pen is held, drawn or not
  WhenGatePasses,   // every move that passes the gate, also when its colour draws nothing
  EveryMove,        // every move that the handler hears
};

struct InkVariant {
  int run;
  std::string_view screen;
  std::string_view overlay;      // the overlay's instance name
  double width;
  std::optional<uint32_t> rgb;   // none: by the colour number (swatchInk)
  InkRemember remember;
};

std::span<const InkVariant> inkVariants();
const InkVariant* inkVariantOf(int run, std::string_view screen);
// The ink of a colour number on the swatch screen; none where it draws nothing.
std::optional<uint32_t> swatchInk(int colourNumber);

class VectorInk {
 public:
  VectorInk(ScreenLogic& owner, const InkVariant& variant);
  VectorInk(const VectorInk&) = delete;
  VectorInk& operator=(const VectorInk&) = delete;

  // The pen's share of the gate: whether a pen is held.
  std::function<bool()> held;
  // The colour number, where the colour goes by it.
  std::function<int()> colourNumber;

  void attach();   // the three stage handlers
  void detach();
  void startStroke(const PointerEvent& e);
  void endStroke(const PointerEvent& e);
  void drawSegment(const PointerEvent& e);
  void clear();

  const InkVariant& variant() const { return variant_; }
  const Scope& scope() const { return owner_.scope(); }

  const std::shared_ptr<Ink>& overlay() const { return overlay_; }

 private:
  std::optional<uint32_t> colour() const;
  ScreenLogic& owner_;
  const InkVariant& variant_;
  std::shared_ptr<Ink> overlay_;
  bool stroking_ = false;
  Point remembered_;
};

}  // namespace pelmora
