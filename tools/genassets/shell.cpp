// The start-up screen, the home screen and the two lesson pickers.
#include "art.h"
#include "screens.h"

namespace gen {

namespace {

void startup(const std::filesystem::path& out) {
  ScreenBuilder b;
  background(b, palette::sky, palette::grass);
  b.draw(ellipse(1600, 220, 120, 120, palette::sun));
  b.draw(text("pelmora", 0, 330, kStageW, 200, 150, palette::ink, true));
  b.draw(text("1 2 3", 0, 560, kStageW, 120, 90, palette::orange, true));
  // Counting dots under the title: one, two and three.
  double x = 700;
  for (int group = 1; group <= 3; ++group) {
    for (int i = 0; i < group; ++i) b.draw(ellipse(x + i * 50, 760, 20, 20, group == 1 ? palette::red : group == 2 ? palette::green : palette::blue));
    x += group * 50 + 90;
  }
  b.write(out, "pelmora");
}

void home(const std::filesystem::path& out) {
  ScreenBuilder b;
  // The light panel reaches below the pickers' last row of lesson buttons.
  b.draw(rect(0, 0, kStageW, kStageH, palette::cream));
  b.draw(rect(0, 960, kStageW, kStageH - 960, rgb(0xFFE0B2)));
  b.draw(rect(0, 0, kStageW, 150, rgb(0xFFCC80)));
  // The tabs show the numbers of the lessons their pickers hold.
  for (int n = 1; n <= 2; ++n) {
    std::string name = "tab" + std::to_string(n);
    Colour c = n == 1 ? palette::blue : palette::purple;
    b.symbol(name, {frame({box(-170, -55, 340, 110, c, palette::white, 6, 24),
                           text(n == 1 ? "1 - 12" : "13 - 24", -170, -55, 340, 110, 56, palette::white, true)})});
    b.put("a" + std::to_string(n), name, 230 + (n - 1) * 380, 75);
  }
  // The exit button: a red disc with a white cross.
  b.symbol("exit", {frame({disc(0, 0, 55, 55, palette::red, palette::white, 6),
                           line({{-24, -24}, {24, 24}}, palette::white, 12),
                           line({{24, -24}, {-24, 24}}, palette::white, 12)})});
  b.put("back", "exit", kStageW - 90, 75);
  b.sound(clickTone("s_dj"));
  b.write(out, "main");
}

// A lesson picker: one button per lesson, showing the lesson's number and as many dots.
void picker(const std::filesystem::path& out, int first) {
  ScreenBuilder b;
  const Colour colours[] = {palette::red, palette::orange, palette::green, palette::blue, palette::purple, rgb(0x00897B)};
  for (int i = 0; i < 12; ++i) {
    int lesson = first + i;
    std::string sym = "lesson" + std::to_string(lesson);
    Colour c = colours[i % 6];
    b.symbol(sym, {frame({box(-120, -95, 240, 190, c, palette::white, 6, 30),
                          text(std::to_string(lesson), -120, -95, 240, 150, 96, palette::white, true),
                          text("lesson", -120, 40, 240, 50, 30, palette::white)})});
    int col = i % 4, row = i / 4;
    b.put("a" + std::to_string(lesson), sym, 420 + col * 360, 320 + row * 250);
  }
  b.write(out, first == 1 ? "menu1" : "menu2");
}

}  // namespace

void writeShell(const std::filesystem::path& out) {
  startup(out);
  home(out);
  picker(out, 1);
  picker(out, 13);
}

}  // namespace gen
