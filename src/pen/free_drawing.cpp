#include "pen/free_drawing.h"

#include <array>

namespace pelmora {

namespace {

const std::array<FreeDrawingMember, 2> kMembers{{
    {10, "renzhi2"},
    {7, "game3"},
}};

}  // namespace

std::span<const FreeDrawingMember> freeDrawingMembers() { return kMembers; }

FreeDrawing::FreeDrawing(Screen& screen, int run, ScreenKind kind, const PenVariant& pens, const InkVariant& inkRow)
    : PenFrame(screen, run, kind, RearmPolicy::RestartOnly, pens), ink(*this, inkRow) {
  ink.held = [this] { return pen.held(); };
  ink.colourNumber = [this] { return pen.number(); };
  pen.armItems = [this] { ink.attach(); };
  pen.disarmItems = [this] { ink.detach(); };
}

void FreeDrawing::startBoard() {
  // Above every placed picture, and above the next slot where there is one.
  root().addChild(ink.overlay());
  pen.start();
}

void FreeDrawing::resetPenBoard() { ink.clear(); }

void FreeDrawing::beforeNext() {
  // The ink lies above the next screen: it goes before that screen opens.
  ink.clear();
  PenFrame::beforeNext();
}

}  // namespace pelmora
