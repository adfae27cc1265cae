#include "pen/colouring.h"

#include <array>

#include "runtime/names.h"

namespace pelmora {

namespace {

constexpr ColourFrame Own = ColourFrame::PenNumber;
constexpr ColourFrame Next = ColourFrame::PenNumberPlusOne;
constexpr RearmPolicy AF = RearmPolicy::AfterFeedback;
constexpr RearmPolicy AFR = RearmPolicy::AfterFeedbackAndRestart;
constexpr RearmPolicy RO = RearmPolicy::RestartOnly;
constexpr std::nullopt_t never = std::nullopt;
constexpr CellTest Labels = CellTest::Labels;
constexpr CellTest Coloured = CellTest::ColouredThenLabels;
constexpr bool trace = true, quiet = false;

// run, screen, cells, colour frames, policy, test, trace
const std::array<ColouringMember, 13> kMembers{{
    {1, "game3", "b1..b8", Next, AFR, Labels, quiet},
    {3, "baobao", "b1..b49", Own, AFR, Labels, quiet},
    {6, "game1", "b1..b3", Own, RO, Labels, trace},
    {10, "game3", "b1..b16", Own, never, Labels, quiet},
    {12, "game1", "b1..b6", Next, AF, Coloured, quiet},
    {13, "game4", "b1..b7", Own, never, Labels, quiet},
    {14, "baobao", "b1..b3", Next, never, Labels, quiet},
    {15, "game1", "b1..b5", Next, RO, Labels, quiet},
    {16, "baobao", "b1..b3", Next, RO, Labels, quiet},
    {21, "game1", "a1..a8", Next, RO, Labels, quiet},
    {21, "game4", "b1..b5", Next, RO, Labels, quiet},
    {22, "game1", "b1..b25", Next, AF, Labels, quiet},
    {22, "game2", "b1..b18", Next, AF, Labels, quiet},
}};

const std::array<ColouringMember, 2> kReuses{{
    {21, "game3", "b1..b8", Next, AFR, Labels, quiet},   // as run 1 game3
    {21, "baobao", "b1..b3", Next, RO, Labels, quiet},   // as run 16 baobao
}};

}  // namespace

std::span<const ColouringMember> colouringMembers() { return kMembers; }
std::span<const ColouringMember> colouringReuses() { return kReuses; }

Colouring::Colouring(Screen& screen, int run, ScreenKind kind, const ColouringMember& row, const PenVariant& variant)
    : PenFrame(screen, run, kind, row.policy.value_or(RearmPolicy::RestartOnly), variant),
      cells(*this, pen, expandNames(row.cells), row.frames),
      row_(row) {
  pen.armItems = [this] { cells.arm(); };
  pen.disarmItems = [this] { cells.disarm(); };
  if (row.policy) judge.rule = [this] { return panduan(); };
}

void Colouring::startBoard() { pen.start(); }

bool Colouring::panduan() {
  flag = !(row_.test == CellTest::ColouredThenLabels && cells.anyUncoloured()) && cells.labelsRight(row_.missTrace ? "bb" : "");
  return flag;
}

void Colouring::resetPenBoard() { cells.reset(); }

}  // namespace pelmora
