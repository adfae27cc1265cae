/*
 * Turns JSON text into a ScreenFile by recursive descent, with a method per kind of value. Reader
 * keeps the path to the current value in `where`; Scope pushes a step and pops it again, and
 * fail() throws that path and a message as a ParseError. The small readers check type, range and
 * length, and the larger ones add rules that span several fields. screen() reads the root, the
 * symbols and the sounds first and checks the references between symbols last, when all are known.
 * parse() catches what is thrown and returns it as a value.
 */
#include "package/screen_file.h"

#include <cmath>
#include <functional>
#include <set>

#include <nlohmann/json.hpp>

namespace pelmora::package {

using nlohmann::json;

namespace {

// Parsing walks the JSON with a path of where it is, so that every error
// names the field at fault.
struct Reader {
  // The steps from the document down to the value being read. Joined with dots they give a path
  // such as root.frames.3.action.
  std::vector<std::string> where;

  [[noreturn]] void fail(const std::string& what) const {
    std::string at;
    for (const auto& w : where) at += (at.empty() ? "" : ".") + w;
    throw ParseError{(at.empty() ? std::string("document") : at) + ": " + what};
  }

  // Keeps a step on the path for as long as it lives. The destructor also runs when fail() throws,
  // but by then the path has been copied into the error.
  struct Scope {
    Reader& r;
    Scope(Reader& reader, std::string name) : r(reader) { r.where.push_back(std::move(name)); }
    ~Scope() { r.where.pop_back(); }
  };

  // The reference points into the parsed document, so it holds only as long as that does.
  const json& field(const json& obj, const char* name) {
    if (!obj.is_object()) fail("expected an object");
    auto it = obj.find(name);
    if (it == obj.end()) fail(std::string("missing field '") + name + "'");
    return *it;
  }

  // Only an absent key gives null. A key whose value is a JSON null counts as present, and the
  // typed reader it is handed to refuses it.
  const json* optional(const json& obj, const char* name) {
    if (!obj.is_object()) fail("expected an object");
    auto it = obj.find(name);
    return it == obj.end() ? nullptr : &*it;
  }

  // Every number read as a double passes through here, so the limit binds scales, angles and line
  // widths as well as positions.
  double number(const json& v, const char* name) {
    Scope s(*this, name);
    if (!v.is_number()) fail("expected a number");
    double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > kMaxCoordinate) fail("number out of range");
    return d;
  }

  // Here `obj` is the object that holds the field, while the form without a default takes the
  // field's own value. The integer and string readers are paired in the same way.
  double number(const json& obj, const char* name, double dflt) {
    const json* v = optional(obj, name);
    return v ? number(*v, name) : dflt;
  }

  int integer(const json& v, const char* name, int lo, int hi) {
    Scope s(*this, name);
    // 3.0 is refused as well as 3.5, because the JSON library stores a number written with a
    // fraction as floating point.
    if (!v.is_number_integer()) fail("expected a whole number");
    auto i = v.get<int64_t>();
    if (i < lo || i > hi) fail("whole number out of range " + std::to_string(lo) + ".." + std::to_string(hi));
    return static_cast<int>(i);
  }

  int integer(const json& obj, const char* name, int dflt, int lo, int hi) {
    const json* v = optional(obj, name);
    return v ? integer(*v, name, lo, hi) : dflt;
  }

  std::string string(const json& v, const char* name, size_t maxLen = 256) {
    Scope s(*this, name);
    if (!v.is_string()) fail("expected a string");
    auto str = v.get<std::string>();
    // The size is in bytes, so a hundred two-byte letters already fill a limit of 200.
    if (str.size() > maxLen) fail("string too long");
    return str;
  }

  std::string string(const json& obj, const char* name, const std::string& dflt) {
    const json* v = optional(obj, name);
    return v ? string(*v, name) : dflt;
  }

  bool boolean(const json& obj, const char* name, bool dflt) {
    const json* v = optional(obj, name);
    if (!v) return dflt;
    Scope s(*this, name);
    if (!v->is_boolean()) fail("expected true or false");
    return v->get<bool>();
  }

  const json& array(const json& v, const char* name, size_t maxSize) {
    Scope s(*this, name);
    if (!v.is_array()) fail("expected an array");
    // Tested before any entry is read, so an oversized list is turned away without building its
    // entries.
    if (v.size() > maxSize) fail("too many entries");
    return v;
  }

  Colour colour(const json& v, const char* name) {
    Scope s(*this, name);
    std::string text;
    if (!v.is_string()) fail("expected a colour such as \"#ff8800\" or \"#ff880080\"");
    text = v.get<std::string>();
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') fail("expected #rrggbb or #rrggbbaa");
    uint32_t value = 0;
    for (size_t i = 1; i < text.size(); ++i) {
      char c = text[i];
      int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                                              : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
      if (d < 0) fail("bad hexadecimal digit in colour");
      // Eight digits fill the 32 bits exactly, so the longest form accepted cannot overflow.
      value = value * 16 + static_cast<uint32_t>(d);
    }
    Colour col;
    if (text.size() == 7) {
      col.rgb = value;
    } else {
      // "#ff880080" gives rgb 0xff8800 and alpha 128/255, about 0.5. The form with six digits has
      // no alpha byte, so alpha keeps its default of 1.
      col.rgb = value >> 8;
      col.alpha = (value & 0xff) / 255.0;
    }
    return col;
  }

  std::string name(const json& v, const char* field) {
    std::string n = string(v, field, 64);
    // string() has already taken its own step off the path, so the field is named again for the
    // checks below.
    Scope s(*this, field);
    if (n.empty()) fail("empty name");
    for (char c : n) {
      bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
      if (!ok) fail("name '" + n + "' may hold only letters, digits and '_'");
    }
    return n;
  }

  // Judges only the form of the path; nothing is looked up on disk.
  std::string file(const json& v, const char* field) {
    std::string f = string(v, field, 256);
    Scope s(*this, field);
    if (!isSafeRelativePath(f)) fail("file '" + f + "' is not a plain path inside the application folder");
    return f;
  }

  Vec2 point(const json& v) {
    if (!v.is_array() || v.size() != 2) fail("expected a point [x, y]");
    return {number(v[0], "x"), number(v[1], "y")};
  }

  Picture picture(const json& v) {
    if (!v.is_object()) fail("expected an object");
    Picture p;
    std::string kind = string(field(v, "kind"), "kind");
    if (kind == "rect") p.kind = PictureKind::Rect;
    else if (kind == "ellipse") p.kind = PictureKind::Ellipse;
    else if (kind == "polygon") p.kind = PictureKind::Polygon;
    else if (kind == "polyline") p.kind = PictureKind::Polyline;
    else if (kind == "text") p.kind = PictureKind::Text;
    else if (kind == "image") p.kind = PictureKind::Image;
    else fail("unknown picture kind '" + kind + "'");
    p.x = number(v, "x", 0);
    p.y = number(v, "y", 0);
    p.w = number(v, "w", 0);
    p.h = number(v, "h", 0);
    if (p.w < 0 || p.h < 0) fail("negative size");
    p.radius = number(v, "radius", 0);
    if (const json* pts = optional(v, "points")) {
      const json& arr = array(*pts, "points", kMaxPoints);
      Scope s(*this, "points");
      for (const auto& pt : arr) p.points.push_back(point(pt));
    }
    // Points are read for a picture of any kind, but only these two kinds must have them.
    if ((p.kind == PictureKind::Polygon || p.kind == PictureKind::Polyline) && p.points.size() < 2)
      fail("a polygon or polyline needs at least two points");
    if (const json* f = optional(v, "fill")) p.fill = colour(*f, "fill");
    if (const json* s = optional(v, "stroke")) p.stroke = colour(*s, "stroke");
    // The default depends on the stroke, so this has to follow the line that reads it: 1 with a
    // stroke, 0 without.
    p.lineWidth = number(v, "lineWidth", p.stroke ? 1 : 0);
    if (p.lineWidth < 0) fail("negative line width");
    // Fields that belong to another kind are passed over: a rect with a "text" loads, and its
    // p.text stays empty.
    if (p.kind == PictureKind::Text) {
      p.text = string(field(v, "text"), "text", 200);
      p.size = number(v, "size", 24);
      if (p.size <= 0) fail("text size must be positive");
      p.bold = boolean(v, "bold", false);
    }
    if (p.kind == PictureKind::Image) {
      p.file = file(field(v, "file"), "file");
      // w and h default to 0, so this also catches an image that leaves them out.
      if (p.w <= 0 || p.h <= 0) fail("an image needs its width and height");
    }
    return p;
  }

  // A goto's target label; an empty one would read as "no label" and send the timeline to frame 0.
  std::string label(const json& v) {
    std::string l = string(v, "label", 64);
    Scope s(*this, "label");
    if (l.empty()) fail("empty label");
    return l;
  }

  FrameAction action(const json& v) {
    FrameAction a;
    if (v.is_string()) {
      std::string s = v.get<std::string>();
      if (s == "stop") a.kind = ActionKind::Stop;
      else if (s == "play") a.kind = ActionKind::Play;
      else fail("unknown action '" + s + "'");
      return a;
    }
    if (!v.is_object()) fail("expected \"stop\", \"play\" or an object");
    // The keys are tried in this order and the first one found decides; any others in the object
    // are ignored.
    if (const json* g = optional(v, "gotoAndStop")) {
      a.kind = ActionKind::GotoAndStop;
      Scope s(*this, "gotoAndStop");
      if (g->is_string()) a.label = label(*g);
      else a.frame = integer(*g, "frame", 1, kMaxFrames);
    } else if (const json* gp = optional(v, "gotoAndPlay")) {
      a.kind = ActionKind::GotoAndPlay;
      Scope s(*this, "gotoAndPlay");
      if (gp->is_string()) a.label = label(*gp);
      else a.frame = integer(*gp, "frame", 1, kMaxFrames);
    } else if (const json* c = optional(v, "call")) {
      a.kind = ActionKind::Call;
      a.call = name(*c, "call");
    } else {
      fail("an action object needs gotoAndStop, gotoAndPlay or call");
    }
    return a;
  }

  Key key(const json& v) {
    Key k;
    k.frame = integer(field(v, "frame"), "frame", 1, kMaxFrames);
    k.x = number(v, "x", 0);
    k.y = number(v, "y", 0);
    // "scale" sets both axes and is itself overridden per axis: scale 2 with scaleX 3 gives scaleX
    // 3 and scaleY 2.
    double scale = number(v, "scale", 1);
    k.scaleX = number(v, "scaleX", scale);
    k.scaleY = number(v, "scaleY", scale);
    k.rotation = number(v, "rotation", 0);
    k.alpha = number(v, "alpha", 1);
    return k;
  }

  Placement placement(const json& v) {
    Placement p;
    // A placement may go without a name, but one given as an empty string is refused by name().
    p.name = optional(v, "name") ? name(*optional(v, "name"), "name") : std::string();
    p.symbol = name(field(v, "symbol"), "symbol");
    p.from = integer(v, "from", 1, 1, kMaxFrames);
    p.to = integer(v, "to", 0, 0, kMaxFrames);
    // 0 is the open end and not a frame, so it is exempt. From 5 to 5 stands on a single frame;
    // from 5 to 4 fails.
    if (p.to != 0 && p.to < p.from) fail("'to' lies before 'from'");
    p.x = number(v, "x", 0);
    p.y = number(v, "y", 0);
    double scale = number(v, "scale", 1);
    p.scaleX = number(v, "scaleX", scale);
    p.scaleY = number(v, "scaleY", scale);
    p.rotation = number(v, "rotation", 0);
    p.alpha = number(v, "alpha", 1);
    p.visible = boolean(v, "visible", true);
    if (const json* ks = optional(v, "keys")) {
      const json& arr = array(*ks, "keys", kMaxFrames);
      Scope s(*this, "keys");
      // Starting at 0 lets the first key stand on frame 1. Equal frames fail as well, so no two
      // keys share one.
      int last = 0;
      for (size_t i = 0; i < arr.size(); ++i) {
        Scope si(*this, std::to_string(i));
        Key k = key(arr[i]);
        if (k.frame <= last) fail("keys must stand in rising frame order");
        last = k.frame;
        p.keys.push_back(k);
      }
    }
    return p;
  }

  Symbol symbol(const json& v, std::string symbolName) {
    Symbol s;
    s.name = std::move(symbolName);
    const json& frames = array(field(v, "frames"), "frames", kMaxFrames);
    if (frames.empty()) fail("a symbol needs at least one frame");
    {
      Scope sc(*this, "frames");
      for (size_t i = 0; i < frames.size(); ++i) {
        // Frames are numbered from 1 in error paths, as goto targets number them; pictures and
        // placements are numbered from 0.
        Scope si(*this, std::to_string(i + 1));
        const json& f = frames[i];
        if (!f.is_object()) fail("expected an object");
        Frame fr;
        fr.label = string(f, "label", std::string());
        if (const json* a = optional(f, "action")) {
          Scope sa(*this, "action");
          fr.action = action(*a);
        }
        if (const json* pics = optional(f, "pictures")) {
          const json& arr = array(*pics, "pictures", kMaxPictures);
          Scope sp(*this, "pictures");
          for (size_t j = 0; j < arr.size(); ++j) {
            Scope sj(*this, std::to_string(j));
            fr.pictures.push_back(picture(arr[j]));
          }
        }
        s.frames.push_back(std::move(fr));
      }
    }
    if (const json* pl = optional(v, "placements")) {
      const json& arr = array(*pl, "placements", kMaxPlacements);
      Scope sc(*this, "placements");
      for (size_t i = 0; i < arr.size(); ++i) {
        Scope si(*this, std::to_string(i));
        Placement p = placement(arr[i]);
        // This bound needs the number of frames, which is why they are read before the placements.
        if (p.from > static_cast<int>(s.frames.size())) fail("placed after the symbol's last frame");
        s.placements.push_back(std::move(p));
      }
    }
    if (const json* c = optional(v, "clip")) {
      Scope sc(*this, "clip");
      // x and y may be left out and default to 0, but w and h must be given.
      Area a{number(*c, "x", 0), number(*c, "y", 0), number(field(*c, "w"), "w"), number(field(*c, "h"), "h")};
      if (a.w < 0 || a.h < 0) fail("a clip needs a width and height of zero or more");
      s.clip = a;
    }
    // Goto targets must exist, so that a timeline can never jump off its end.
    for (size_t i = 0; i < s.frames.size(); ++i) {
      // This waits until all frames are read, because a goto may point forward to a later frame or
      // label.
      const FrameAction& a = s.frames[i].action;
      if (a.kind != ActionKind::GotoAndStop && a.kind != ActionKind::GotoAndPlay) continue;
      // The scopes of the reading loop are gone by now, so the path to the frame is built again
      // for the error.
      Scope sc(*this, "frames");
      Scope si(*this, std::to_string(i + 1));
      // action() refuses an empty label, so an empty one here means a target given by number,
      // which integer() has already held to 1 or more.
      if (a.label.empty()) {
        if (a.frame > static_cast<int>(s.frames.size())) fail("goes to a frame past the last one");
      } else {
        bool found = false;
        for (const auto& f : s.frames) found = found || f.label == a.label;
        if (!found) fail("goes to an unknown label '" + a.label + "'");
      }
    }
    return s;
  }

  SoundDef sound(const json& v, std::string soundName) {
    SoundDef d;
    d.name = std::move(soundName);
    d.volume = number(v, "volume", 0.5);
    if (d.volume < 0 || d.volume > 1) fail("volume must lie in 0..1");
    const json* f = optional(v, "file");
    const json* say = optional(v, "say");
    // Counts how many of the three are present. With none, the code falls through to the notes,
    // where field() reports them missing.
    if (int(f != nullptr) + int(say != nullptr) + int(optional(v, "notes") != nullptr) > 1)
      fail("a sound is one of notes, words to say or a file");
    if (f) {
      d.file = file(*f, "file");
      // The sound file is not opened here, so the length is 0 unless "ms" states it.
      d.lengthMs = integer(v, "ms", 0, 0, kMaxSoundMs);
    } else if (say) {
      d.say = string(*say, "say", kMaxSayChars);
      if (d.say.empty()) fail("nothing to say");
    } else {
      const json& notes = array(field(v, "notes"), "notes", 1000);
      Scope s(*this, "notes");
      int64_t total = 0;
      for (size_t i = 0; i < notes.size(); ++i) {
        Scope si(*this, std::to_string(i));
        const json& n = notes[i];
        if (!n.is_array() || n.size() != 2) fail("expected a note [hz, ms]");
        Note note{number(n[0], "hz"), integer(n[1], "ms", 1, kMaxSoundMs)};
        if (note.hz < 0 || note.hz > 20000) fail("pitch out of range");
        total += note.ms;
        d.notes.push_back(note);
      }
      if (d.notes.empty()) fail("a sound needs at least one note");
      // At most 1000 notes of 600000 ms each add up to 600000000, so the sum is exact when it is
      // tested, and the cast below loses nothing.
      if (total > kMaxSoundMs) fail("sound too long");
      d.lengthMs = static_cast<int>(total);
    }
    return d;
  }

  // Every placed symbol must exist, no symbol may contain itself, and the
  // fully expanded screen must stay of a sane size.
  void checkReferences(const ScreenFile& sf) {
    // A symbol's total is kept once known, so ten placements of one symbol walk its contents once
    // and add the same number ten times.
    std::map<std::string, int64_t, std::less<>> expanded;  // instances one instance of a symbol makes
    // The symbols on the way down to the current one; meeting one of them again means a cycle,
    // which would otherwise recurse until the depth limit.
    std::set<std::string, std::less<>> visiting;
    auto called = [](const Symbol& s) { return s.name.empty() ? std::string("the top-level clip") : "'" + s.name + "'"; };
    std::function<int64_t(const Symbol&, int)> count = [&](const Symbol& s, int depth) -> int64_t {
      if (depth > kMaxNestingDepth) fail("symbols nest too deep at " + called(s));
      // The root has an empty name, which name() refuses for library symbols, so its total is
      // never stored or taken for one of theirs.
      if (auto it = expanded.find(s.name); it != expanded.end() && !s.name.empty()) return it->second;
      if (!visiting.insert(s.name).second) fail("symbol '" + s.name + "' contains itself");
      // The 1 is the instance itself: a symbol that places two leaves counts 3, and one that
      // places that symbol twice counts 7.
      int64_t total = 1;
      for (const auto& p : s.placements) {
        const Symbol* child = sf.symbol(p.symbol);
        if (!child) fail(called(s) + " places unknown symbol '" + p.symbol + "'");
        total += count(*child, depth + 1);
        // Tested after each addition. A child's total is within the limit when it returns, so the
        // sum stays far from overflowing.
        if (total > kMaxInstances) fail("the screen expands to too many instances");
      }
      visiting.erase(s.name);
      if (!s.name.empty()) expanded[s.name] = total;
      return total;
    };
    count(sf.root, 0);
    // Symbols that the root never reaches are checked too, so an unused one with a bad reference
    // still fails the whole file.
    for (const auto& [n, s] : sf.symbols) count(s, 0);
  }

  // The object `key` of `doc`, if there, read into `into`: each entry named
  // by its key and read by `read(value, name)`.
  template <class Table, class Read>
  void namedTable(const json& doc, const char* key, Table& into, Read read) {
    const json* table = optional(doc, key);
    if (!table) return;
    Scope s(*this, key);
    if (!table->is_object()) fail("expected an object");
    // One limit serves both tables, the symbols and the sounds.
    if (table->size() > kMaxSymbols) fail(std::string("too many ") + key);
    for (auto it = table->begin(); it != table->end(); ++it) {
      Scope si(*this, it.key());
      // The key is wrapped as a JSON string so that name() applies the same length and character
      // rules to it as to names used in placements.
      std::string n = name(json(it.key()), "name");
      into.emplace(n, read(it.value(), n));
    }
  }

  ScreenFile screen(const json& doc) {
    if (!doc.is_object()) fail("expected a JSON object");
    std::string format = string(field(doc, "format"), "format");
    // Tested before anything else is read, so a file of another format is refused for its format
    // and not for some field it lacks.
    if (format != kFormat) fail("unknown format '" + format + "'");
    ScreenFile sf;
    {
      Scope s(*this, "root");
      sf.root = symbol(field(doc, "root"), "");
    }
    namedTable(doc, "symbols", sf.symbols, [&](const json& v, const std::string& n) { return symbol(v, n); });
    namedTable(doc, "sounds", sf.sounds, [&](const json& v, const std::string& n) { return sound(v, n); });
    // A placement may name a symbol that comes later in the table, so references can be checked
    // only when the tables are complete.
    checkReferences(sf);
    return sf;
  }
};

}  // namespace

std::variant<ScreenFile, ParseError> parse(std::string_view text) {
  // The last two arguments mean no callback and no exceptions: text that is not JSON comes back as
  // a discarded value instead.
  json doc = json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded()) return ParseError{"not valid JSON"};
  try {
    Reader r;
    return r.screen(doc);
  } catch (const ParseError& e) {
    return e;
  } catch (const json::exception& e) {
    return ParseError{std::string("malformed: ") + e.what()};
  }
}

}  // namespace pelmora::package
