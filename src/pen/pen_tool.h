// The pen tool: a click picks a pen up, the pen's tip follows the pointer at
// every frame tick, and a click on the tray `kuang` puts it back at its home.
// Of a row of pens exactly one is held, known by its number. While a pen
// follows, its own pointer events are off, so that a click made with it
// reaches the cell, item, dot or tray under its tip; the pen is a click
// target again once it lies at home.
//
// Each screen's pen differs only in the points of its variant row; what the
// held pen does to the screen's items is the screen's, given to the tool as
// the arming steps that the row's arming form runs.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "scene/screen.h"
#include "tables/pen_variants.h"

namespace pelmora {

// A pen's number: its instance name after the letters, read as a whole number ("a3" 3, "pen2" 2).
int penNumber(std::string_view instanceName);

class PenTool {
 public:
  PenTool(ScreenLogic& owner, const PenVariant& variant);
  PenTool(const PenTool&) = delete;
  PenTool& operator=(const PenTool&) = delete;

  // The screen's steps for its items, run as the arming form says.
  std::function<void()> armItems;
  std::function<void()> disarmItems;
  // A screen's own step at the end of every pick-up.
  std::function<void()> onPickUp;

  // Homes recorded, pens, tray and swatches armed, held flag cleared, items armed where gated.
  void start();
  void clickPen(const PointerEvent& e);       // pick-up
  void clickTray(const PointerEvent& e);      // put-down
  void chooseColour(const PointerEvent& e);   // click on a swatch: the colour number
  void follow();                              // every frame tick while a pen is held

  void pickUp(Clip& pen);
  // Follow stopped, every pen home, held flag cleared, items disarmed where armed while held.
  void putDown();
  // Restart's and next's share, as the row says.
  void restart();
  void beforeNext();

  // Whether a click on an armed item acts now: gated forms need the held flag.
  bool acts() const;
  bool following() const;
  // The pen that follows while one is held: the single pen, or the row's pen of the held number.
  Clip& heldPen() const;
  std::vector<Clip*> pens() const;

  const PenVariant& variant() const { return variant_; }
  const Scope& scope() const { return owner_.scope(); }

  // The number of the pen picked last; on swatch screens the colour number.
  int number() const { return number_; }
  // The held flag, on screens that keep one.
  bool held() const { return held_; }
  // A single pen's home.
  Point home() const { return singleHome_; }

 private:
  const DisplayObject& tickTarget() const;
  void sendHome();

  ScreenLogic& owner_;
  const PenVariant& variant_;
  int number_ = 0;
  bool held_ = false;
  std::vector<Point> homes_;   // a row's homes by pen number
  Point singleHome_;
};

}  // namespace pelmora
