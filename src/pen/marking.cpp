/*
 * Lets the held pen mark clips by moving them to frame 2, and judges the board by comparing every
 * item's frame with a pattern built once in the constructor. The marks live only in the clips'
 * frames, so judging and resetting both go through the item list. Word buttons run beside this and
 * do not depend on the pen.
 */
#include "pen/marking.h"

#include <algorithm>

#include "scene/names.h"

namespace pelmora {

namespace {

constexpr std::string_view kWordPrefix = "s_hw";
constexpr std::string_view kWordButtonPrefix = "c";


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
  // Stops at the first clip on another frame; an empty pattern passes.
  return std::all_of(pattern.begin(), pattern.end(),
                     [&](const auto& entry) { return owner.need(entry.first).currentFrame() == entry.second; });
}

Marking::Marking(Screen& screen, int run, ScreenKind kind, const MarkingMember& row, const PenVariant& variant)
    : PenFrame(screen, run, kind, RearmPolicy::RestartOnly, variant), row_(row), items_(expandNames(row.items)) {
  std::vector<std::string> answer = expandNames(row.answer);
  // Each item gets its wanted frame: with items b1..b3 and answer b1, the pattern is b1 on 2, b2
  // and b3 on 1. An extra mark therefore fails just as a missing one does.
  for (const auto& name : items_)
    pattern_.emplace_back(name, std::find(answer.begin(), answer.end(), name) != answer.end() ? 2 : 1);
  pen.armItems = [this] { armItems(); };
  pen.disarmItems = [this] { disarmItems(); };
  judge.rule = [this] { return rightPattern(); };
}

void Marking::startBoard() {
  pen.start();
  // One element more than the word count, so that a button's number is its index: three words use
  // 1 to 3 of four elements.
  words_.assign(static_cast<size_t>(row_.words) + 1, Sound());
  for (int k = 1; k <= row_.words; ++k) {
    words_[static_cast<size_t>(k)] = sound(std::string(kWordPrefix) + std::to_string(k));
    need(std::string(kWordButtonPrefix) + std::to_string(k)).on(PointerKind::Click, bind(this, &Marking::sayWord));
  }
}

void Marking::armItems() {
  for (const auto& name : items_) need(name).on(PointerKind::Click, bind(this, &Marking::markItem));
}

void Marking::disarmItems() {
  for (const auto& name : items_) need(name).off(PointerKind::Click, this, &Marking::markItem);
}

void Marking::markItem(const PointerEvent& e) {
  if (!pen.acts()) return;
  // Sets the frame rather than toggling it, so a second click leaves the item marked.
  if (auto* item = dynamic_cast<Clip*>(e.currentTarget)) item->gotoAndStop(2);
}

void Marking::sayWord(const PointerEvent& e) {
  int n = numberAfter(e.currentTarget->name(), 1).value_or(0);
  // Rejects 0, which also stands for a name without a number, and anything past the last word.
  if (n < 1 || n >= static_cast<int>(words_.size())) return;
  setVoice(playAsked(words_[static_cast<size_t>(n)]));
}

bool Marking::rightPattern() const { return framePattern(*this, pattern_); }

void Marking::resetPenBoard() {
  for (const auto& name : items_) need(name).gotoAndStop(1);
}

}  // namespace pelmora
