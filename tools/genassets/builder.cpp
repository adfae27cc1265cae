/*
 * Turns short calls into the records of a screen file and gathers them into one screen. The free
 * functions fill in single pictures, frames, actions, placements, keys and sounds, and hold no
 * state between calls. ScreenBuilder collects these in its ScreenFile: symbols and sounds are
 * stored by name, while instances and background pictures keep the order of the calls. Writing
 * comes last: the text is parsed back and compared with the screen in memory before a file is
 * opened, and failures are thrown as runtime errors.
 */
#include "builder.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

namespace gen {

// Alpha is kept to what two hexadecimal digits hold, so that files read back exactly.
Colour rgb(uint32_t hex, double alpha) { return Colour{hex, std::round(alpha * 255) / 255}; }

Picture rect(double x, double y, double w, double h, Colour fill, double radius) {
  Picture p;
  p.kind = PictureKind::Rect;
  p.x = x; p.y = y; p.w = w; p.h = h;
  p.fill = fill;
  p.radius = radius;
  return p;
}

Picture frameRect(double x, double y, double w, double h, Colour stroke, double width, double radius) {
  Picture p = rect(x, y, w, h, stroke, radius);
  // rect() has filled the shape with the stroke colour; clearing the fill leaves the outline
  // alone.
  p.fill.reset();
  p.stroke = stroke;
  p.lineWidth = width;
  return p;
}

Picture box(double x, double y, double w, double h, Colour fill, Colour stroke, double width, double radius) {
  Picture p = rect(x, y, w, h, fill, radius);
  p.stroke = stroke;
  p.lineWidth = width;
  return p;
}

Picture ellipse(double cx, double cy, double rx, double ry, Colour fill) {
  Picture p;
  p.kind = PictureKind::Ellipse;
  // Stored as a bounding box, not a centre: centre (3, 5) with radii 56 becomes x -53, y -51 and
  // 112 each way.
  p.x = cx - rx; p.y = cy - ry; p.w = 2 * rx; p.h = 2 * ry;
  p.fill = fill;
  return p;
}

Picture ring(double cx, double cy, double rx, double ry, Colour stroke, double width) {
  // The stroke colour stands in as the fill that ellipse() requires, and is cleared at once.
  Picture p = ellipse(cx, cy, rx, ry, stroke);
  p.fill.reset();
  p.stroke = stroke;
  p.lineWidth = width;
  return p;
}

Picture disc(double cx, double cy, double rx, double ry, Colour fill, Colour stroke, double width) {
  Picture p = ellipse(cx, cy, rx, ry, fill);
  p.stroke = stroke;
  p.lineWidth = width;
  return p;
}

Picture polygon(std::vector<Vec2> points, Colour fill) {
  Picture p;
  p.kind = PictureKind::Polygon;
  p.points = std::move(points);
  p.fill = fill;
  return p;
}

Picture outline(std::vector<Vec2> points, Colour fill, Colour stroke, double width) {
  Picture p = polygon(std::move(points), fill);
  p.stroke = stroke;
  p.lineWidth = width;
  return p;
}

Picture line(std::vector<Vec2> points, Colour colour, double width) {
  Picture p;
  p.kind = PictureKind::Polyline;
  p.points = std::move(points);
  p.stroke = colour;
  p.lineWidth = width;
  return p;
}

Picture text(const std::string& s, double x, double y, double w, double h, double size, Colour colour, bool bold) {
  Picture p;
  p.kind = PictureKind::Text;
  p.text = s;
  p.x = x; p.y = y; p.w = w; p.h = h;
  p.size = size;
  p.fill = colour;
  p.bold = bold;
  return p;
}

Picture star(double cx, double cy, double outer, double inner, int points, Colour fill) {
  std::vector<Vec2> pts;
  for (int i = 0; i < 2 * points; ++i) {
    // Starts straight up, since y grows downwards, and alternates outer and inner corners. Five
    // points give ten corners 36 degrees apart.
    double a = -M_PI / 2 + i * M_PI / points;
    double r = (i % 2 == 0) ? outer : inner;
    // Rounded to a tenth of a pixel so that the written files stay short and stable.
    pts.push_back({std::round((cx + r * std::cos(a)) * 10) / 10, std::round((cy + r * std::sin(a)) * 10) / 10});
  }
  return polygon(std::move(pts), fill);
}

Frame frame(std::vector<Picture> pictures, std::string label, FrameAction action) {
  Frame f;
  f.pictures = std::move(pictures);
  f.label = std::move(label);
  f.action = std::move(action);
  return f;
}

FrameAction stop() {
  FrameAction a;
  a.kind = ActionKind::Stop;
  return a;
}
FrameAction call(std::string step) {
  FrameAction a;
  a.kind = ActionKind::Call;
  a.call = std::move(step);
  return a;
}
FrameAction gotoAndStop(int f) {
  FrameAction a;
  a.kind = ActionKind::GotoAndStop;
  a.frame = f;
  return a;
}

Placement place(std::string name, std::string symbol, double x, double y, double scale) {
  Placement p;
  p.name = std::move(name);
  p.symbol = std::move(symbol);
  p.x = x;
  p.y = y;
  p.scaleX = p.scaleY = scale;
  return p;
}

Key key(int f, double x, double y, double scale, double rotation, double alpha) {
  Key k;
  k.frame = f;
  k.x = x;
  k.y = y;
  k.scaleX = k.scaleY = scale;
  k.rotation = rotation;
  k.alpha = alpha;
  return k;
}

SoundDef tone(std::string name, std::initializer_list<Note> notes, double volume) {
  SoundDef s;
  s.name = std::move(name);
  s.notes = notes;
  s.volume = volume;
  // The length is summed from the notes, so it follows when a note is added or changed.
  for (const auto& n : s.notes) s.lengthMs += n.ms;
  return s;
}

// Carries words in place of notes, and leaves the length at its default because nothing here
// measures the speech.
SoundDef speech(std::string name, std::string words) {
  SoundDef s;
  s.name = std::move(name);
  s.say = std::move(words);
  s.volume = 1;
  return s;
}

std::string numberWord(int n) {
  static const char* words[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
                                "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen",
                                "nineteen"};
  static const char* tens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
  // The tables end at ninety-nine, so this check must come before any lookup.
  if (n < 0 || n > 99) throw std::runtime_error("no word for the number " + std::to_string(n));
  if (n < 20) return words[n];
  // 42 gives "forty-two" and 40 just "forty". The two empty entries in `tens` are not reached, as
  // numbers below 20 have already returned.
  return std::string(tens[n / 10]) + (n % 10 ? std::string("-") + words[n % 10] : "");
}

std::string listed(const std::vector<std::string>& items) {
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) {
    // With three items, i = 1 adds a comma and i = 2, the last, adds "and". An empty list gives an
    // empty string.
    if (i > 0) out += i + 1 == items.size() ? " and " : ", ";
    out += items[i];
  }
  return out;
}

// draw() takes the front frame without checking, so the root needs this frame from the start.
ScreenBuilder::ScreenBuilder() { sf_.root.frames.push_back(Frame{}); }

// A second symbol of the same name replaces the first entirely; callers that want to keep the
// first ask hasSymbol() beforehand. The reference is to the stored symbol, so changes made through
// it, such as the aid panel's clip, reach the written file.
Symbol& ScreenBuilder::symbol(const std::string& name, std::vector<Frame> frames, std::vector<Placement> placements) {
  Symbol s;
  s.name = name;
  s.frames = std::move(frames);
  s.placements = std::move(placements);
  sf_.symbols[name] = std::move(s);
  return sf_.symbols[name];
}

// Filed under its own name; a later sound with that name replaces it.
void ScreenBuilder::sound(SoundDef s) {
  std::string n = s.name;
  sf_.sounds[n] = std::move(s);
}

// The reference points into a vector that the next put() may reallocate, so use it straight away,
// as cornerLabel() does to hide its instance.
Placement& ScreenBuilder::put(std::string name, const std::string& symbol, double x, double y, double scale) {
  sf_.root.placements.push_back(place(std::move(name), symbol, x, y, scale));
  return sf_.root.placements.back();
}

void ScreenBuilder::draw(Picture p) { sf_.root.frames.front().pictures.push_back(std::move(p)); }

void ScreenBuilder::write(const std::filesystem::path& dir, const std::string& path) const {
  std::string text = serialize(sf_);
  // What the generator writes must read back as the same screen.
  auto back = parse(text);
  // Both checks run before the output is opened, so a screen that fails them leaves an earlier
  // file on disk as it was.
  if (auto* err = std::get_if<ParseError>(&back))
    throw std::runtime_error(path + ": written file does not read back: " + err->message);
  // Equality covers the whole screen, so a value that the text form cannot hold exactly stops the
  // write. This is why rgb() rounds alpha: 0.85 is 216.75 of 255 and is kept as 217/255.
  if (!(std::get<ScreenFile>(back) == sf_)) throw std::runtime_error(path + ": written file reads back differently");
  // `path` may contain folders, which are created next; ".json" is appended to the whole string,
  // so a dot in the name is kept.
  std::filesystem::path file = dir / (path + ".json");
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << text;
  // This also catches a file that could not be opened, because output to such a stream leaves it
  // failed.
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace gen
