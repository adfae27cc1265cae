/*
 * Reads a text script of waits, pointer actions and frame captures, and plays it against the
 * runtime. parseScript() turns the text into steps and stops at the first bad line. runScript()
 * performs them in order, and only then looks up a step's @name target, so an instance that
 * appears during an earlier wait can be found. Names are resolved by findInstance(), and the
 * pointer goes to the centre of the instance's bounds.
 */
#include "backends/script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>

#include "rendering/renderer.h"
#include "scene/runtime.h"

namespace pelmora {

namespace {

// A finite number: "nan" and "inf" parse, but no step can use them.
std::optional<double> num(const std::string& s) {
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole word has to be the number: "12px" leaves "px" unread and is refused.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Reads "X Y" or "@name" from the words starting at i.
bool readPoint(const std::vector<std::string>& w, size_t& i, std::optional<Point>& at, std::string& target) {
  // On success `i` stands after the words used, so a drag can read its second point from there and
  // the caller can spot words left over. A lone "@" is refused.
  if (i < w.size() && !w[i].empty() && w[i][0] == '@') {
    target = w[i].substr(1);
    ++i;
    return !target.empty();
  }
  if (i + 1 < w.size()) {
    auto x = num(w[i]), y = num(w[i + 1]);
    if (x && y) {
      at = Point{*x, *y};
      i += 2;
      return true;
    }
  }
  return false;
}

void collectShown(DisplayObject& o, const std::string& name, DisplayObject*& best) {
  // A hidden container hides all that is below it, so its children are not searched.
  if (!o.visible()) return;
  if (o.name() == name) best = &o;   // later in drawing order is on top
  if (auto* c = dynamic_cast<Container*>(&o))
    for (const auto& child : c->children()) collectShown(*child, name, best);
}

// The named descendants of `o`, seen through unnamed containers.
void namedBelow(DisplayObject& o, const std::string& name, DisplayObject*& best) {
  auto* c = dynamic_cast<Container*>(&o);
  if (!c) return;
  for (const auto& child : c->children()) {
    // Children are visited in order and a later match replaces an earlier one. The search does not
    // enter a child with another name: that name has to be written as a part of the path.
    if (child->name() == name) best = child.get();
    else if (child->name().empty()) namedBelow(*child, name, best);
  }
}

}  // namespace

std::variant<std::vector<ScriptStep>, std::string> parseScript(const std::string& text) {
  std::vector<ScriptStep> steps;
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines count too, so that messages give the line number an editor shows.
    ++n;
    // A comment may start anywhere, even inside a word, so neither file names nor targets can
    // contain '#'.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream ws(line);
    std::vector<std::string> w;
    for (std::string word; ws >> word;) w.push_back(word);
    if (w.empty()) continue;
    ScriptStep s;
    s.line = n;
    const std::string& cmd = w[0];
    size_t i = 1;
    auto bad = [&](const std::string& why) { return "script line " + std::to_string(n) + ": " + why; };
    if (cmd == "wait") {
      auto ms = w.size() == 2 ? num(w[1]) : std::nullopt;
      if (!ms || *ms < 0) return bad("wait needs a number of milliseconds");
      // Tested while still a double, since converting one too large for int64_t is undefined.
      // Fractions are cut off below: "wait 1.9" waits 1 ms.
      if (*ms > kMaxScriptWaitMs) return bad("wait is longer than a day");
      s.kind = ScriptStep::Kind::Wait;
      s.ms = static_cast<int64_t>(*ms);
    } else if (cmd == "frame") {
      if (w.size() != 2) return bad("frame needs a file name");
      s.kind = ScriptStep::Kind::Frame;
      s.file = w[1];
    } else if (cmd == "press" || cmd == "release" || cmd == "move" || cmd == "click" || cmd == "dblclick") {
      s.kind = cmd == "press" ? ScriptStep::Kind::Press
               : cmd == "release" ? ScriptStep::Kind::Release
               : cmd == "move" ? ScriptStep::Kind::Move
               : cmd == "click" ? ScriptStep::Kind::Click
                                : ScriptStep::Kind::DoubleClick;
      // The test on `i` refuses surplus words: "move 10 20 30" reads two numbers, stops at index 3
      // and has 4 words.
      if (!readPoint(w, i, s.at, s.target) || i != w.size()) return bad(cmd + " needs X Y or @name");
    } else if (cmd == "drag") {
      s.kind = ScriptStep::Kind::Drag;
      if (!readPoint(w, i, s.at, s.target) || !readPoint(w, i, s.to, s.toTarget) || i != w.size())
        return bad("drag needs a start and an end, each X Y or @name");
    } else {
      return bad("unknown command '" + cmd + "'");
    }
    steps.push_back(std::move(s));
  }
  return steps;
}

std::optional<std::string> readScriptFile(const std::string& file, std::string* error) {
  auto fail = [&](const char* why) {
    *error = "cannot read script " + file + " (" + why + ")";
    return std::nullopt;
  };
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail(std::strerror(errno));
  // Closes the descriptor on every way out below. The failure messages are built before it runs,
  // so close() cannot change the errno they report.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return fail(std::strerror(errno));
  // Opening a directory for reading succeeds, so it is refused here by name and not left to the
  // first read.
  if (S_ISDIR(st.st_mode)) return fail(std::strerror(EISDIR));
  std::string text;
  char block[65536];
  for (;;) {
    const ssize_t got = ::read(fd, block, sizeof block);
    // A signal may interrupt a read before any data came; that is no failure, and the read is
    // tried again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return fail(std::strerror(errno));
    if (got == 0) return text;
    text.append(block, static_cast<size_t>(got));
  }
}

DisplayObject* findInstance(Runtime& rt, const std::string& target) {
  DisplayObject* found = nullptr;
  // A plain name is searched through the whole stage, among shown objects only, and the topmost
  // match wins. A path such as "menu/play" goes down one part at a time from the stage, does not
  // test visibility, and gives null as soon as a part is missing.
  if (target.find('/') == std::string::npos) {
    collectShown(rt.stage(), target, found);
  } else {
    DisplayObject* at = &rt.stage();
    std::istringstream parts(target);
    for (std::string part; std::getline(parts, part, '/') && at;) {
      DisplayObject* next = nullptr;
      namedBelow(*at, part, next);
      at = next;
    }
    found = at;
  }
  return found;
}

std::optional<Point> locate(Runtime& rt, const std::string& target) {
  DisplayObject* found = findInstance(rt, target);
  if (!found) return std::nullopt;
  return found->bounds().centre();
}

bool runScript(Runtime& rt, Renderer& renderer, const std::vector<ScriptStep>& steps, std::ostream& err) {
  for (const auto& s : steps) {
    // The application ending by itself is a success: the remaining steps are skipped and not
    // reported.
    if (rt.quitRequested()) return true;
    // Coordinates win over a name. A name not found is reported with its script line, and the
    // caller stops the script.
    auto where = [&](const std::optional<Point>& at, const std::string& target) -> std::optional<Point> {
      if (at) return at;
      auto p = locate(rt, target);
      if (!p) err << "script line " << s.line << ": no instance '" << target << "' on the stage\n";
      return p;
    };
    using K = ScriptStep::Kind;
    switch (s.kind) {
      case K::Wait: rt.advance(s.ms); break;
      case K::Frame:
        // Advances by no time at all, so taking a frame does not shift the virtual clock for later
        // steps.
        rt.advance(0);
        renderer.render(rt.stage(), true);
        if (!renderer.writePng(s.file)) {
          err << "script line " << s.line << ": cannot write " << s.file << "\n";
          return false;
        }
        break;
      case K::Drag: {
        // Both ends are found before the press, so a missing target never leaves the pointer down,
        // and the end stays where it was even if the drag moves that instance.
        auto from = where(s.at, s.target);
        if (!from) return false;
        auto to = where(s.to, s.toTarget);
        if (!to) return false;
        rt.move(*from);
        rt.press(*from);
        const int steps = 8;
        // Intermediate moves let the application see a path, not a jump. From (0, 0) to (80, 40)
        // the first is (10, 5), and the eighth is the end itself.
        for (int k = 1; k <= steps; ++k)
          rt.move({from->x + (to->x - from->x) * k / steps, from->y + (to->y - from->y) * k / steps});
        rt.release(*to);
        break;
      }
      default: {
        auto p = where(s.at, s.target);
        if (!p) return false;
        // Press, release, click and double click all move the pointer there first; a move step
        // does no more than this.
        rt.move(*p);
        if (s.kind == K::Press) rt.press(*p);
        if (s.kind == K::Release) rt.release(*p);
        if (s.kind == K::Click || s.kind == K::DoubleClick) {
          rt.press(*p);
          rt.release(*p);
        }
        // The second press and release follow with no virtual time between the two clicks.
        if (s.kind == K::DoubleClick) {
          rt.press(*p);
          rt.release(*p);
        }
        break;
      }
    }
  }
  return true;
}

}  // namespace pelmora
