// The look of the kind symbols: one shape and one colour per kind number,
// so that a child sees which pieces belong together. No number is drawn on
// a piece: in a counting lesson a child would read it as a quantity. Each
// screen of a lesson makes its kinds into things of another family (shape
// friends, fish, balloons, ...), each built on its kind's shape and colour.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "art.h"

namespace gen {

// The families of things a screen's kinds are drawn as.
enum class PieceLook { Shapes, Friends, Fish, Balloons, Cars, Blocks, Cookies, Lollipops };
inline constexpr int kPieceLooks = 8;

// The family of a lesson screen: the screens of one lesson each have
// another, and a family moves on from lesson to lesson.
PieceLook pieceLookOf(int run, std::string_view screen);
// While it lives, the kinds are drawn in `look`; the screen being written holds one.
class PieceLookScope {
 public:
  explicit PieceLookScope(PieceLook look);
  ~PieceLookScope();
  PieceLookScope(const PieceLookScope&) = delete;
  PieceLookScope& operator=(const PieceLookScope&) = delete;

 private:
  PieceLook before_;
};
// Whether the family shows which way is up without an arrow (a face, a string).
bool pieceShowsUp();

Colour kindColour(int kind, double alpha = 1);
// The outline of kind's shape, centred on (cx, cy), `size` across.
std::vector<Vec2> kindOutline(int kind, double cx, double cy, double size);
// The shape filled, with an optional stroke.
Picture kindShape(int kind, double cx, double cy, double size, Colour fill, Colour stroke, double width);

// A piece of the kind as the screen's family draws it, centred on the origin, about `size` across.
std::vector<Picture> kindPiece(int kind, double size);

// What a child calls a kind's look, as its voices say it: "red circle".
std::string kindName(int kind);
// What the voices call the pieces of a family: "fish", "balloons"; "balloon" for one.
std::string pieceWord(PieceLook look, bool one = false);

// Symbol names: "mc7" -> 7, "md3" -> 3, "mb2" -> 2.
int kindOfSymbol(const std::string& symbol);

// Defines a kind symbol on the screen, `size` across: pieces ("mc", "md")
// are things of the screen's family, "md" with dots, "mb" is a slot.
void kindSymbol(ScreenBuilder& b, const std::string& symbol, double size);

// The one look of a slot on every drag-and-match board: its kind's shape,
// as large as the piece that goes there, a strong outline in a darker
// shade of the kind's colour on a light tint of it.
Picture slotLook(int kind, double cx, double cy, double size);
// That look on the board's background, where a slot waits.
void slotTarget(ScreenBuilder& b, int kind, double cx, double cy, double size);
// A slot that is an instance of a piece's own symbol: the slot's look is
// drawn beneath it, `size` across; a slot the screen keeps visible lies
// faint over it, a hidden one is made transparent by the logic.
Placement& putSlot(ScreenBuilder& b, const std::string& name, const std::string& symbol, Vec2 at, double scale, double size,
                   bool visible);

}  // namespace gen
