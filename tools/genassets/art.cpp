/*
 * Works out colours and draws the controls that screens share. Tints, shades and darkened colours
 * go through one channel-by-channel blend; the legibility choice tries ink first and otherwise
 * darkens the fill until white stands out enough. Some functions return pictures and others add
 * them straight to a builder, where call order decides what lies beneath, so the background goes
 * in first.
 */
#include "art.h"

#include <algorithm>
#include <cmath>

#include "tables/screen_kinds.h"

namespace gen {

namespace {
// Moves each channel towards one grey level: with keep 0.62 towards 0, 255 gives 158.1 and is
// stored as 158.
uint32_t mix(uint32_t rgb, double keep, double towards) {
  auto ch = [&](int shift) {
    const double v = ((rgb >> shift) & 0xff) * keep + towards * (1 - keep);
    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 255.0))) << shift;
  };
  return ch(16) | ch(8) | ch(0);
}
}  // namespace

Colour tint(Colour c) { return rgb(mix(c.rgb, 0.25, 255)); }
Colour shade(Colour c) { return rgb(mix(c.rgb, 0.62, 0)); }

double contrast(Colour a, Colour b) {
  auto lum = [](uint32_t rgb) {
    auto ch = [&](int shift) {
      const double c = ((rgb >> shift) & 0xff) / 255.0;
      return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * ch(16) + 0.7152 * ch(8) + 0.0722 * ch(0);
  };
  const double la = lum(a.rgb), lb = lum(b.rgb);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Alpha is carried over but plays no part in the contrast. If no 2% step reaches `least`, the
// result is black.
Colour darkenedAgainst(Colour c, Colour other, double least) {
  for (double keep = 1; keep > 0; keep -= 0.02) {
    const Colour d = rgb(mix(c.rgb, keep, 0), c.alpha);
    if (contrast(d, other) >= least) return d;
  }
  return rgb(0x000000, c.alpha);
}

Legible legibleOn(Colour fill) {
  if (contrast(palette::ink, fill) >= kLegible) return {fill, palette::ink};
  return {darkenedAgainst(fill, palette::white), palette::white};
}

bool pale(Colour c) {
  const double r = (c.rgb >> 16) & 0xff, g = (c.rgb >> 8) & 0xff, b = c.rgb & 0xff;
  return 0.299 * r + 0.587 * g + 0.114 * b > 205;
}

SoundDef clickTone(const std::string& name) { return tone(name, {{1200, 40}, {900, 50}}, 0.4); }

std::vector<Picture> backButton() {
  // In a row, as the menu sets them out; a square of four would be the play button's picture.
  std::vector<Picture> p = {disc(0, 0, 62, 62, palette::white, palette::blue, 8)};
  const Colour tiles[] = {palette::blue, palette::orange, palette::green, palette::purple};
  // Tiles 24 wide at a pitch of 27 leave gaps of 3 and span -52 to 53.
  for (int i = 0; i < 4; ++i) p.push_back(rect(-52 + i * 27, -22, 24, 44, tiles[i], 6));
  return p;
}

void background(ScreenBuilder& b, Colour top, Colour bottom) {
  b.draw(rect(0, 0, kStageW, kStageH, top));
  b.draw(rect(0, kStageH * 0.72, kStageW, kStageH * 0.28, bottom));
}

void cornerLabel(ScreenBuilder& b, const std::string& label) {
  const std::string name(pelmora::kCornerLabel);
  // The plate allows 13 pixels per byte of label plus 12, so "game3" gets 77.
  b.symbol(name, {frame({rect(8, kStageH - 40, 12 + 13.0 * label.size(), 32, rgb(0xFFFFFF, 0.7), 6),
                                 text(label, 14, kStageH - 40, 13.0 * label.size(), 32, 20, palette::ink)})});
  b.put(name, name, 0, 0).visible = false;
}

}  // namespace gen
