// The application's icon: counting dots, one, two and three, rising as
// steps on a sky tile, as on the start-up screen. It lies in a 256 x 256
// box; the build draws it at each size the icon theme holds, and the window
// shows it too. Dots this large stay apart even at 16 pixels.
#include "art.h"
#include "screens.h"

namespace gen {

void writeIcon(const std::filesystem::path& out) {
  ScreenBuilder b;
  b.draw(box(8, 8, 240, 240, palette::sky, palette::blue, 12, 52));
  // A strip of grass along the bottom, rounded as the tile's inside is.
  b.draw(rect(14, 150, 228, 92, palette::grass, 46));
  b.draw(rect(14, 150, 228, 46, palette::sky));
  b.draw(frameRect(8, 8, 240, 240, palette::blue, 12, 52));
  const Colour colours[] = {palette::red, palette::orange, palette::green};
  for (int column = 0; column < 3; ++column)
    for (int dot = 0; dot <= column; ++dot)
      b.draw(disc(68 + column * 60, 196 - 30 - dot * 56, 25, 25, colours[column], palette::white, 6));
  b.write(out, "icon");
}

}  // namespace gen
