#include "art.h"

namespace gen {

SoundDef clickTone(const std::string& name) { return tone(name, {{1200, 40}, {900, 50}}, 0.4); }

void background(ScreenBuilder& b, Colour top, Colour bottom) {
  b.draw(rect(0, 0, kStageW, kStageH, top));
  b.draw(rect(0, kStageH * 0.72, kStageW, kStageH * 0.28, bottom));
}

void cornerLabel(ScreenBuilder& b, const std::string& label) {
  b.draw(rect(8, kStageH - 40, 12 + 13.0 * label.size(), 32, rgb(0xFFFFFF, 0.7), 6));
  b.draw(text(label, 14, kStageH - 40, 13.0 * label.size(), 32, 20, palette::ink));
}

}  // namespace gen
