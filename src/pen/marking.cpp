#include "pen/marking.h"

#include <algorithm>

#include "scene/names.h"

namespace pelmora {

namespace {

// run, screen, items in judging order, answer, spoken words
const std::array<MarkingMember, 4> kMembers{{
    {4, "baobao", "b1..b3", "b1", 3},
    {4, "game2", "b1..b12", "b5", 0},
    {20, "game1", "b1..b3 a1..a3", "a1 a2 a3", 0},
    {23, "game4", "b1..b4", "b3", 0},
}};

}  // namespace

std::span<const MarkingMember> markingMembers() { return kMembers; }

bool framePattern(const ScreenLogic& owner, const std::vector<std::pair<std::string, int>>& pattern) {
  return std::all_of(pattern.begin(), pattern.end(),
                     [&](const auto& entry) { return owner.need(entry.first).currentFrame() == entry.second; });
}

Marking::Marking(Screen& screen, int run, ScreenKind kind, const MarkingMember& row, const PenVariant& variant)
    : PenFrame(screen, run, kind, RearmPolicy::RestartOnly, variant), items(expandNames(row.items)), row_(row) {
  std::vector<std::string> answer = expandNames(row.answer);
  for (const auto& name : items)
    pattern_.emplace_back(name, std::find(answer.begin(), answer.end(), name) != answer.end() ? 2 : 1);
  pen.armItems = [this] { armItems(); };
  pen.disarmItems = [this] { disarmItems(); };
  judge.rule = [this] { return rightPattern(); };
}

void Marking::startBoard() {
  pen.start();
  hw.assign(static_cast<size_t>(row_.words) + 1, Sound());
  for (int k = 1; k <= row_.words; ++k) {
    hw[static_cast<size_t>(k)] = sound("s_hw" + std::to_string(k));
    need("c" + std::to_string(k)).on(PointerKind::Click, bind(this, &Marking::cFun));
  }
}

void Marking::armItems() {
  for (const auto& name : items) need(name).on(PointerKind::Click, bind(this, &Marking::xuanze));
}

void Marking::disarmItems() {
  for (const auto& name : items) need(name).off(PointerKind::Click, this, &Marking::xuanze);
}

void Marking::xuanze(const PointerEvent& e) {
  if (!pen.acts()) return;
  if (auto* item = dynamic_cast<Clip*>(e.currentTarget)) item->gotoAndStop(2);
}

void Marking::cFun(const PointerEvent& e) {
  n = numberAfter(e.currentTarget->name(), 1).value_or(0);
  if (n < 1 || n >= static_cast<int>(hw.size())) return;
  sc = playAsked(hw[static_cast<size_t>(n)]);
}

bool Marking::rightPattern() const { return framePattern(*this, pattern_); }

void Marking::resetPenBoard() {
  for (const auto& name : items) need(name).gotoAndStop(1);
}

}  // namespace pelmora
