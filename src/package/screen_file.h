// The screen-file format: one JSON document per screen, holding its
// top-level timeline and its library of symbols and sounds.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pelmora::package {

inline constexpr std::string_view kFormat = "pelmora-screen/1";

// Limits that keep a hostile or broken file from exhausting memory or time.
inline constexpr int kMaxFrames = 5000;
inline constexpr int kMaxSymbols = 4000;
inline constexpr int kMaxPlacements = 2000;      // per symbol
inline constexpr int kMaxPictures = 2000;        // per frame
inline constexpr int kMaxPoints = 4000;          // per polygon or polyline
inline constexpr int kMaxNestingDepth = 24;      // symbol inside symbol
inline constexpr int kMaxInstances = 200000;     // one screen fully expanded
inline constexpr int kMaxSoundMs = 10 * 60 * 1000;
inline constexpr size_t kMaxSayChars = 1000;
inline constexpr double kMaxCoordinate = 1.0e6;

struct Vec2 {
  double x = 0;
  double y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Colour {
  uint32_t rgb = 0;     // 0xRRGGBB
  double alpha = 1.0;
  friend bool operator==(const Colour&, const Colour&) = default;
};

enum class PictureKind { Rect, Ellipse, Polygon, Polyline, Text, Image };

// One drawn primitive of a frame, in the symbol's own coordinates.
struct Picture {
  PictureKind kind = PictureKind::Rect;
  // Rect, Ellipse (its bounding box), Text (the box it is centred in), Image.
  double x = 0, y = 0, w = 0, h = 0;
  double radius = 0;                 // corner radius of a Rect
  std::vector<Vec2> points;          // Polygon, Polyline
  std::optional<Colour> fill;
  std::optional<Colour> stroke;
  double lineWidth = 0;
  std::string text;                  // Text
  double size = 0;                   // Text: font size in pixels
  bool bold = false;
  std::string file;                  // Image: a PNG beside the screen file
  friend bool operator==(const Picture&, const Picture&) = default;
};

enum class ActionKind { None, Stop, Play, GotoAndStop, GotoAndPlay, Call };

// A step of logic that runs when a timeline enters the frame that holds it.
struct FrameAction {
  ActionKind kind = ActionKind::None;
  int frame = 0;          // Goto*: target frame number, when no label is given
  std::string label;      // Goto*: target label
  std::string call;       // Call: name of a registered step
  friend bool operator==(const FrameAction&, const FrameAction&) = default;
};

struct Frame {
  std::string label;
  FrameAction action;
  std::vector<Picture> pictures;
  friend bool operator==(const Frame&, const Frame&) = default;
};

// A keyed pose of a placed instance; poses between keys are interpolated.
struct Key {
  int frame = 1;
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  friend bool operator==(const Key&, const Key&) = default;
};

// An instance of a library symbol placed on a range of frames of a timeline.
struct Placement {
  std::string name;
  std::string symbol;
  int from = 1;
  int to = 0;                         // 0: to the last frame
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool visible = true;
  std::vector<Key> keys;              // empty: the pose above stands on every frame
  friend bool operator==(const Placement&, const Placement&) = default;
};

// A rectangle in a symbol's own coordinates.
struct Area {
  double x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const Area&, const Area&) = default;
};

struct Symbol {
  std::string name;                   // the library class name
  std::vector<Frame> frames;          // at least one
  std::vector<Placement> placements;  // bottom to top
  // An instance shows, and takes the pointer, only inside this area: its
  // own pictures and everything placed in it.
  std::optional<Area> clip;
  friend bool operator==(const Symbol&, const Symbol&) = default;
};

struct Note {
  double hz = 0;                      // 0 is a rest
  int ms = 0;
  friend bool operator==(const Note&, const Note&) = default;
};

// A library sound: synthesized notes, words to speak, or a sound file beside
// the screen file (WAV, FLAC, Ogg Vorbis, Opus, MP3).
struct SoundDef {
  std::string name;
  std::vector<Note> notes;
  std::string say;
  std::string file;
  double volume = 0.5;
  int lengthMs = 0;                   // notes: their sum; words and files: known once made
  friend bool operator==(const SoundDef&, const SoundDef&) = default;
};

struct ScreenFile {
  Symbol root;
  std::map<std::string, Symbol, std::less<>> symbols;
  std::map<std::string, SoundDef, std::less<>> sounds;

  const Symbol* symbol(std::string_view name) const;
  const SoundDef* sound(std::string_view name) const;
  friend bool operator==(const ScreenFile&, const ScreenFile&) = default;
};

struct ParseError {
  std::string message;
};

// Reads a screen file from its JSON text. Any input gives either a screen
// or one error that says what is wrong and where.
std::variant<ScreenFile, ParseError> parse(std::string_view json);

// Writes a screen file as JSON; parse(serialize(s)) == s.
std::string serialize(const ScreenFile& screen);

// A path inside the application folder: segments of letters, digits, '_'
// and '-', and file names with one dot. Anything that could leave the
// folder or name a device is refused.
bool isSafeRelativePath(std::string_view path);

}  // namespace pelmora::package
