/*
 * Fills one slot with the first picker at start; each tab click then empties the slot and loads a
 * picker by the tab's number.
 */
#include "shell/home.h"

#include <array>
#include <string_view>

#include "scene/names.h"
#include "scene/runtime.h"

namespace pelmora {

namespace {

constexpr std::string_view kClickSound = "s_dj";
constexpr std::array<std::string_view, 2> kTabs = {"a1", "a2"};
constexpr std::array<std::string_view, 2> kPickers = {"menu1", "menu2"};
constexpr std::string_view kExitButton = "back";
constexpr std::string_view kPickerSlot = "ld";

}  // namespace

void Home::start() {
  root().gotoAndStop(1);
  step([&] { click_ = sound(kClickSound); });
  picker_ = makeSlot();
  picker_->setName(std::string(kPickerSlot));
  // Set before the tabs are armed, so switchPicker has a path to load even when a tab's number is
  // out of range.
  pickerPath_ = kPickers[0];
  picker_->load(pickerPath_);
  root().addChild(picker_);
  for (std::string_view tab : kTabs) step([&] { need(tab).on(PointerKind::Click, bind(this, &Home::switchPicker)); });
  step([&] { need(kExitButton).on(PointerKind::Click, bind(this, &Home::quit)); });
}

void Home::playClick() { clickChannel_ = click_.play(); }

void Home::switchPicker(const PointerEvent& e) {
  playClick();
  // The number after the first letter chooses the picker: a2 gives 2 and so kPickers[1], menu2; a
  // name without a number counts as 0.
  int tab = numberAfter(e.currentTarget->name(), 1).value_or(0);
  picker_->unload();
  // Another number keeps the picker shown last.
  if (tab >= 1 && tab <= static_cast<int>(kPickers.size())) pickerPath_ = kPickers[static_cast<size_t>(tab - 1)];
  picker_->load(pickerPath_);
}

void Home::quit(const PointerEvent&) { rt().quit(); }

}  // namespace pelmora
