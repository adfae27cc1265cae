#include "art.h"

#include "shell/screen_kinds.h"

namespace gen {

SoundDef clickTone(const std::string& name) { return tone(name, {{1200, 40}, {900, 50}}, 0.4); }

std::vector<Picture> backButton() {
  return {disc(0, 0, 62, 62, palette::blue, palette::white, 6),
          polygon({{-32, 0}, {4, -30}, {4, -12}, {30, -12}, {30, 12}, {4, 12}, {4, 30}}, palette::white)};
}

void background(ScreenBuilder& b, Colour top, Colour bottom) {
  b.draw(rect(0, 0, kStageW, kStageH, top));
  b.draw(rect(0, kStageH * 0.72, kStageW, kStageH * 0.28, bottom));
}

void cornerLabel(ScreenBuilder& b, const std::string& label) {
  const std::string name(pelmora::kCornerLabel);
  b.symbol(name, {frame({rect(8, kStageH - 40, 12 + 13.0 * label.size(), 32, rgb(0xFFFFFF, 0.7), 6),
                                 text(label, 14, kStageH - 40, 13.0 * label.size(), 32, 20, palette::ink)})});
  b.put(name, name, 0, 0).visible = false;
}

}  // namespace gen
