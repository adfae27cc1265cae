#include "pen_art.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "kind_art.h"
#include "tables/lesson_runs.h"

namespace gen {

namespace {

struct Named {
  uint32_t rgb;
  const char* name;
};
const Named kFrameColours[] = {{0xE53935, "red"},    {0xFDD835, "yellow"}, {0x1E88E5, "blue"},
                               {0x43A047, "green"},  {0xFB8C00, "orange"}, {0x8E24AA, "purple"},
                               {0x8D6E63, "brown"},  {0xF06292, "pink"}};

Colour darker(Colour c) {
  auto ch = [&](int shift) { return static_cast<uint32_t>(((c.rgb >> shift) & 0xff) * 0.7) << shift; };
  return rgb(ch(16) | ch(8) | ch(0));
}

}  // namespace

Colour frameColour(int frame) {
  if (frame <= 1) return palette::white;
  return rgb(kFrameColours[static_cast<size_t>(frame - 2) % std::size(kFrameColours)].rgb);
}

std::string frameName(int frame) {
  if (frame <= 1) return "white";
  return kFrameColours[static_cast<size_t>(frame - 2) % std::size(kFrameColours)].name;
}

namespace {

// A crayon's outline, its tip at (0, 0): a cone, then the body, kPenW wide.
constexpr double kPenW = 64, kConeH = 30, kPenH = 100, kPenPitch = 100;
std::vector<Vec2> crayonOutline() {
  const double w = kPenW / 2;
  return {{0, 0}, {-w + 8, -kConeH}, {-w, -kConeH}, {-w, -kPenH}, {w, -kPenH}, {w, -kConeH}, {w - 8, -kConeH}};
}

// The tray's dark wood, against which every pen shows by the white rim round it.
const Colour kTrayWood = rgb(0x4E342E);

}  // namespace

void crayonSymbol(ScreenBuilder& b, const std::string& name, const std::vector<Colour>& colours) {
  std::vector<Frame> frames;
  for (const Colour& c : colours) {
    Colour edge = c == palette::white ? palette::grey : darker(c);
    frames.push_back(frame({outline(crayonOutline(), palette::white, palette::white, 12), outline(crayonOutline(), c, edge, 3),
                            rect(-kPenW / 2 + 2, -84, kPenW - 4, 36, rgb(0xFFFFFF, 0.5)),
                            line({{-20, -76}, {20, -76}}, edge, 4), line({{-20, -56}, {20, -56}}, edge, 4)},
                           "", stop()));
  }
  b.symbol(name, std::move(frames));
}

void eraserSymbol(ScreenBuilder& b, const std::string& name) {
  b.symbol(name, {frame({box(-38, -96, 76, 92, palette::white, palette::white, 12, 12),
                         box(-32, -90, 64, 86, rgb(0xF8BBD0), rgb(0xC2185B), 3, 8),
                         box(-32, -90, 64, 38, palette::blue, rgb(0x0D47A1), 3, 8)},
                        "", stop())});
}

std::vector<Vec2> tray(ScreenBuilder& b, int n, double cx) {
  const double w = kPenPitch * n + 60;
  std::vector<Vec2> tips;
  for (int i = 0; i < n; ++i) tips.push_back({cx + (i - (n - 1) / 2.0) * kPenPitch, kTrayY - 45});
  // A dark stand that the pens stand in, poking out at its top, with a light slot for each:
  // where a pen is away, its empty slot shows where a click puts it back. The stand's
  // lower part, beneath the tips, is free to click whichever pens are home.
  std::vector<Picture> pics = {rect(-w / 2 + 6, -114, w, 190, palette::shadow, 22), box(-w / 2, -120, w, 190, kTrayWood, rgb(0x3E2723), 5, 22)};
  for (const Vec2& tip : tips) pics.push_back(box(tip.x - cx - 42, -116, 84, 88, rgb(0x6D4C41), rgb(0xD7CCC8), 4, 16));
  b.symbol("tray", {frame(pics, "", stop())});
  b.put("kuang", "tray", cx, kTrayY);
  return tips;
}

void cellSymbol(ScreenBuilder& b, const std::string& name, int kind, int right, int frames, double size) {
  std::vector<Frame> fs;
  for (int f = 1; f <= frames; ++f) {
    std::vector<Picture> pics{kindShape(kind, 0, 0, size, frameColour(f), palette::ink, 5)};
    // The dot says which colour the cell wants, big enough to see on the
    // smallest cell; a cell that stays white has none.
    const double dot = std::max(size * 0.11, 22.0);
    // Ringed in ink, so that a pale colour's dot still stands out on the white cell.
    if (right > 1) pics.push_back(disc(0, 0, dot, dot, frameColour(right), palette::ink, 3));
    std::string label = f == right ? "dui" : f > 1 ? frameName(f) : "";
    fs.push_back(frame(pics, label, stop()));
  }
  b.symbol(name, std::move(fs));
}

void markSymbol(ScreenBuilder& b, const std::string& name, int kind, double size) {
  Picture shape = kindShape(kind, 0, 0, size, kindColour(kind), palette::ink, 4);
  b.symbol(name, {frame({shape}, "", stop()),
                  frame({shape, ring(0, 0, size * 0.62, size * 0.62, palette::red, 9),
                         line({{-size * 0.2, 0}, {-size * 0.05, size * 0.16}, {size * 0.24, -size * 0.2}}, palette::white, 10)},
                        "", stop())});
}

void swatchSymbol(ScreenBuilder& b, const std::string& name, Colour c) {
  b.symbol(name, {frame({rect(-46, -20, 92, 64, palette::shadow, 14), box(-50, -26, 100, 64, palette::grey, palette::ink, 4, 14),
                         ellipse(0, -24, 50, 18, c), ring(0, -24, 50, 18, palette::ink, 4)},
                        "", stop())});
}

std::vector<Vec2> grid(int n, int columns, double x, double y, double w, double h) {
  int rows = (n + columns - 1) / columns;
  double pitchX = w / columns, pitchY = h / rows;
  std::vector<Vec2> out;
  for (int i = 0; i < n; ++i) {
    int r = i / columns, c = i % columns;
    int inRow = std::min(columns, n - r * columns);
    // A short last row stands in the middle.
    double left = x + (w - inRow * pitchX) / 2;
    out.push_back({std::round(left + (c + 0.5) * pitchX), std::round(y + (r + 0.5) * pitchY)});
  }
  return out;
}

const pelmora::PenVariant& penOf(int run, std::string_view screen) {
  const pelmora::PenVariant* v = pelmora::penVariantOf(run, screen);
  if (!v) throw std::logic_error("no pen row for " + pelmora::screenPath(run, screen));
  return *v;
}

void redPenOnTray(ScreenBuilder& b, int run, std::string_view screen) {
  const pelmora::PenSet& pens = penOf(run, screen).pens;
  if (!pens.single()) throw std::logic_error("more than one pen on " + pelmora::screenPath(run, screen));
  crayonSymbol(b, "pen_red", {rgb(0xFF0000)});
  const Vec2 tip = tray(b, 1).front();
  b.put(std::string(pens.prefix), "pen_red", tip.x, tip.y);
}

}  // namespace gen
