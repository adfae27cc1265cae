/*
 * Records upward clicks along numbered dots and reveals segments as they are reached. The pen arms
 * the dots, clickDot passes a dot's number to step, and stepsRight compares the count of recorded
 * steps with the row.
 */
#include "pen/dot_stepping.h"

#include <array>

#include "scene/names.h"

namespace pelmora {

namespace {

const std::array<DotMember, 1> kMembers{{
    {13, "game2", 7, 6},
}};

}  // namespace

std::span<const DotMember> dotMembers() { return kMembers; }

DotStepping::DotStepping(Screen& screen, int run, ScreenKind kind, const DotMember& row, const PenVariant& variant)
    : PenFrame(screen, run, kind, RearmPolicy::RestartOnly, variant), row_(row) {
  pen.armItems = [this] {
    for (int k = 1; k <= row_.dots; ++k) need("a" + std::to_string(k)).on(PointerKind::Click, bind(this, &DotStepping::clickDot));
  };
  judge.rule = [this] { return stepsRight(); };
}

void DotStepping::startBoard() {
  startChosen_ = false;
  steps_.clear();
  hideSegments();
  pen.start();
}

void DotStepping::hideSegments() {
  for (int k = 2; k <= row_.dots; ++k) need("b" + std::to_string(k)).setAlpha(0);
}

void DotStepping::clickDot(const PointerEvent& e) {
  // The number starts after one letter, so a3 gives 3; a name that yields no number counts as dot
  // 0.
  if (pen.acts()) step(numberAfter(e.currentTarget->name(), 1).value_or(0));
  // The count of steps is traced at every dot click, with or without the pen.
  log(std::to_string(steps_.size()));
}

void DotStepping::step(int dot) {
  if (!startChosen_) {
    startDot_ = dot;
    lastDot_ = dot;
    startChosen_ = true;
    return;
  }
  // A click on the same or a lower dot records nothing but still becomes lastDot_: clicks 1, 3, 2,
  // 3 record 3 twice.
  if (lastDot_ < dot) {
    steps_.push_back(dot);
    // Counted from the start dot, not from the dot clicked before.
    for (int k = startDot_ + 1; k <= dot; ++k) need("b" + std::to_string(k)).setAlpha(1);
  }
  lastDot_ = dot;
}

// Only the count matters. Starting on dot 1 and clicking 2 to 7 in turn records six steps; a
// seventh would fail.
bool DotStepping::stepsRight() const { return static_cast<int>(steps_.size()) == row_.steps; }

void DotStepping::resetPenBoard() {
  // startDot_ needs no reset, because the next click with the pen sets it before it is read.
  startChosen_ = false;
  hideSegments();
  steps_.clear();
  lastDot_ = 0;
}

}  // namespace pelmora
