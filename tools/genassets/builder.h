// Small helpers for writing screen files: pictures, frames, symbols,
// placements and tones, so that each screen's layout reads as a few lines.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "package/screen_file.h"

namespace gen {

using namespace pelmora::package;

inline constexpr int kStageW = 1920;
inline constexpr int kStageH = 1080;

Colour rgb(uint32_t hex, double alpha = 1.0);

Picture rect(double x, double y, double w, double h, Colour fill, double radius = 0);
Picture frameRect(double x, double y, double w, double h, Colour stroke, double width, double radius = 0);
Picture box(double x, double y, double w, double h, Colour fill, Colour stroke, double width, double radius = 0);
Picture ellipse(double cx, double cy, double rx, double ry, Colour fill);
Picture ring(double cx, double cy, double rx, double ry, Colour stroke, double width);
Picture disc(double cx, double cy, double rx, double ry, Colour fill, Colour stroke, double width);
Picture polygon(std::vector<Vec2> points, Colour fill);
Picture outline(std::vector<Vec2> points, Colour fill, Colour stroke, double width);
Picture line(std::vector<Vec2> points, Colour colour, double width);
// Text centred in the box (x, y, w, h).
Picture text(const std::string& s, double x, double y, double w, double h, double size, Colour colour, bool bold = false);
// A regular star of n points centred on (cx, cy).
Picture star(double cx, double cy, double outer, double inner, int points, Colour fill);

Frame frame(std::vector<Picture> pictures, std::string label = {}, FrameAction action = {});
FrameAction stop();
FrameAction call(std::string step);
FrameAction gotoAndStop(int frame);

Placement place(std::string name, std::string symbol, double x, double y, double scale = 1);
// A pose of a placed instance at a frame of its timeline.
Key key(int frame, double x, double y, double scale = 1, double rotation = 0, double alpha = 1);

SoundDef tone(std::string name, std::initializer_list<Note> notes, double volume = 0.5);
// A voice: English words for the application to speak. Short sentences in
// words a four-year-old knows.
SoundDef speech(std::string name, std::string words);
// "zero" to "ninety-nine".
std::string numberWord(int n);
// "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string>& items);
// The judge button as a child sees it, for the voices that ask for it.
inline constexpr const char* kPressTick = "Then press the tick.";

class ScreenBuilder {
 public:
  // The top-level clip has one frame by default.
  ScreenBuilder();
  ScreenFile& file() { return sf_; }
  Symbol& root() { return sf_.root; }
  Symbol& symbol(const std::string& name, std::vector<Frame> frames, std::vector<Placement> placements = {});
  bool hasSymbol(const std::string& name) const { return sf_.symbols.count(name) > 0; }
  void sound(SoundDef s);
  // Places an instance on the top-level clip, above what was placed before.
  Placement& put(std::string name, const std::string& symbol, double x, double y, double scale = 1);
  // A picture on the top-level clip's first frame, beneath every placed instance.
  void draw(Picture p);
  // What the screen's intro and narration voices say: set by the board that
  // shows what they talk about, spoken by the activity frame.
  void introduce(std::string words) { intro_ = std::move(words); }
  void narrate(std::string words) { narration_ = std::move(words); }
  const std::string& intro() const { return intro_; }
  const std::string& narration() const { return narration_; }
  // Writes the file to dir/<path>.json.
  void write(const std::filesystem::path& dir, const std::string& path) const;

 private:
  ScreenFile sf_;
  std::string intro_, narration_;
};

}  // namespace gen
