// Walks the real window as a child would: the home screen, the first
// picker, lesson 1's menu, its first game, a drag and a judgement, with
// real X pointer events (XTest). A headless runtime takes the same steps
// beside it, and every picture the window shows is checked against the
// headless frame of that moment scaled into the window.
//
//   pelmora_window_check PELMORA APPDIR WxH OUTDIR [--load]   (on an X display)
//
// With --load it checks nothing: it takes the window to a still screen and
// to screens that animate for ever, and prints the share of a core the
// program uses there and the frames a second the window shows.
//
// Pictures at rest are awaited until they match or a deadline passes (a
// window that shows a stale or partly updated frame keeps showing it). While
// the judgement's feedback plays, each capture must match one of the
// headless frames of the animation. A failure writes the window's picture,
// the expected one and a note to OUTDIR.
#include <algorithm>
#include <chrono>
#include <climits>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <iostream>
#include <sstream>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/app.h"
#include "backends/icon.h"
#include "backends/script.h"
#include "frame_compare.h"
#include "rendering/renderer.h"

// Last: Xlib's macros (None, Status, Bool) would clash with names above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

namespace pelmora {

namespace {

// The window scales the stage with the very code fitToWindow uses, so the
// pictures are equal; where SDL puts a 3D renderer behind the window's
// surface they may differ by a level. Two levels leave room for that and
// nothing more: a stale or half-updated region differs by tens of levels,
// and a picture one pixel off by far more at every edge.
constexpr int kTolerance = 2;
constexpr auto kRestDeadline = std::chrono::seconds(10);

using Clock = std::chrono::steady_clock;

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

enum class Do {
  Wait,     // let ms pass in both
  Click,    // click the centre of an instance
  Drag,     // press on one instance, move to another in steps, release there
  Rest,     // the window comes to rest on the headless frame, which the steps before changed
  Back,     // ... on the picture of the last rest again: what came between left nothing behind
  Watch,    // click, then for ms every capture is one of the headless frames of the while
  Measure,  // for ms, the program's share of a core and the window's frames a second
};

struct Step {
  Do what;
  const char* name;   // the instance (Click, Drag, Watch) or the picture (Rest, Back)
  const char* to;     // Drag: the instance to drop on; Watch: the pictures' name
  int ms;
};

// The home screen comes 2000 ms after the start, showing the first picker.
// Every click is made on a screen at rest, so the two clocks need not agree
// to the millisecond.
const Step kWalk[] = {
    {Do::Wait, "", "", 2500},
    {Do::Rest, "home", "", 0},
    {Do::Click, "window/ld/a2", "", 0},          // the tab of lessons 13-24: only the picker changes
    {Do::Wait, "", "", 1000},
    {Do::Rest, "picker2", "", 0},
    {Do::Click, "window/ld/a1", "", 0},          // back to lessons 1-12
    {Do::Wait, "", "", 1000},
    {Do::Rest, "picker1", "", 0},
    {Do::Click, "window/ld/ld/a1", "", 0},       // lesson 1
    {Do::Wait, "", "", 3000},
    {Do::Rest, "lesson-menu", "", 0},
    {Do::Click, "window/ld/ld/ld/a3", "", 0},    // play: the first game, pieces into zones
    {Do::Wait, "", "", 3000},
    {Do::Rest, "activity", "", 0},
    {Do::Drag, "b1", "a1", 0},                   // an apple into the basket
    {Do::Wait, "", "", 1000},
    {Do::Rest, "dragged", "", 0},
    {Do::Watch, "jiangli", "judging", 1400},     // judge: one apple is not all, so "try again"
    {Do::Wait, "", "", 2500},
    {Do::Back, "judged", "", 0},
};

// From the home screen to a still screen and to the screens that never stop moving.
const Step kLoad[] = {
    {Do::Wait, "", "", 3000},
    {Do::Measure, "home screen, still", "", 10000},
    {Do::Click, "window/ld/a2", "", 0},
    {Do::Wait, "", "", 1000},
    {Do::Click, "window/ld/ld/a13", "", 0},
    {Do::Wait, "", "", 2000},
    {Do::Click, "window/ld/ld/ld/a1", "", 0},     // lesson 13's scene: it snows over the meadow
    {Do::Wait, "", "", 6000},
    {Do::Measure, "lesson 13 scene, snowing", "", 10000},
    {Do::Click, "back", "", 0},
    {Do::Wait, "", "", 1000},
    {Do::Click, "window/ld/ld/ld/a2", "", 0},     // its first teaching page, snowing too
    {Do::Wait, "", "", 6000},
    {Do::Measure, "lesson 13 first page, snowing", "", 10000},
    {Do::Click, "back", "", 0},
    {Do::Wait, "", "", 1000},
    {Do::Click, "window/ld/ld/ld/back", "", 0},
    {Do::Wait, "", "", 1000},
    {Do::Click, "window/ld/a1", "", 0},
    {Do::Wait, "", "", 1000},
    {Do::Click, "window/ld/ld/a1", "", 0},
    {Do::Wait, "", "", 2000},
    {Do::Click, "window/ld/ld/ld/a1", "", 0},     // lesson 1's scene
    {Do::Wait, "", "", 4000},
    {Do::Measure, "lesson 1 scene", "", 10000},
};

class Walk {
 public:
  Walk(std::string program, std::filesystem::path appDir, int w, int h, std::filesystem::path out)
      : program_(std::move(program)), appDir_(std::move(appDir)), ww_(w), wh_(h), out_(std::move(out)),
        rt_(makeRuntime(appDir_, 1)), stage_(rt_->stage().width(), rt_->stage().height()) {}
  ~Walk() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (dpy_) XCloseDisplay(dpy_);
  }

  bool run(bool load) {
    dpy_ = XOpenDisplay(nullptr);
    if (!dpy_) return fail("cannot open the X display");
    // Windows come and go while the program starts (SDL makes and drops
    // helpers of its own): one gone between the listing and the reading of
    // its properties is an error Xlib would end this program for. Every
    // call here checks what it got, so the error is let pass.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    // The pointer waits outside the window, so the window hears no move the script did not make.
    XTestFakeMotionEvent(dpy_, -1, 0, 0, CurrentTime);
    XSync(dpy_, False);
    if (!start() || !findWindow() || (!load && !checkIcon())) return false;
    rt_->boot(kRootScreen);
    if (load) {
      int damage = 0, error = 0;
      if (!XDamageQueryExtension(dpy_, &damage, &error)) return fail("the X display has no DAMAGE extension");
      damageEvent_ = damage + XDamageNotify;
      XDamageCreate(dpy_, win_, XDamageReportRawRectangles);
      for (const Step& s : kLoad)
        if (!take(s)) return false;
      std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
      for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) std::cout << ww_ << "x" << wh_ << " peak memory: " << line.substr(6) << "\n";
      return true;
    }
    for (const Step& s : kWalk)
      if (!take(s)) return false;
    return finish();
  }

 private:
  bool fail(const std::string& why) {
    std::cerr << "FAIL (" << ww_ << "x" << wh_ << "): " << why << "\n";
    return false;
  }

  bool start() {
    std::filesystem::create_directories(out_);
    pid_ = fork();
    if (pid_ < 0) return fail("cannot fork");
    if (pid_ == 0) {
      std::string size = std::to_string(ww_) + "x" + std::to_string(wh_);
      freopen((out_ / "window-stdout.txt").c_str(), "w", stdout);
      freopen((out_ / "window-stderr.txt").c_str(), "w", stderr);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      execl(program_.c_str(), program_.c_str(), "--size", size.c_str(), "--seed", "1", "--assets", appDir_.c_str(),
            "--log", static_cast<char*>(nullptr));
      _exit(127);
    }
    return true;
  }

  // The program's own top-level window, once it is shown at the size asked.
  bool findWindow() {
    Atom pidAtom = XInternAtom(dpy_, "_NET_WM_PID", False);
    auto deadline = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < deadline) {
      Window root = DefaultRootWindow(dpy_), parent = 0, *children = nullptr;
      unsigned n = 0;
      if (XQueryTree(dpy_, root, &root, &parent, &children, &n)) {
        for (unsigned i = 0; i < n && !win_; ++i) {
          Atom type;
          int format;
          unsigned long items, after;
          unsigned char* data = nullptr;
          if (XGetWindowProperty(dpy_, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                                 &data) == Success && data && items == 1 &&
              static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid_) {
            XWindowAttributes a;
            if (XGetWindowAttributes(dpy_, children[i], &a) && a.map_state == IsViewable && a.width == ww_ &&
                a.height == wh_)
              win_ = children[i];
          }
          if (data) XFree(data);
        }
        if (children) XFree(children);
      }
      if (win_) {
        Window child;
        XTranslateCoordinates(dpy_, win_, DefaultRootWindow(dpy_), 0, 0, &rootX_, &rootY_, &child);
        return true;
      }
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        return fail("the program ended before it showed a window; see " + (out_ / "window-stderr.txt").string());
      }
      sleepMs(50);
    }
    return fail("no window of " + std::to_string(ww_) + "x" + std::to_string(wh_) + " appeared");
  }

  // The window carries the application's icon, pixel for pixel (it is
  // given once the window is up, so it may come a moment later).
  bool checkIcon() {
    Atom iconAtom = XInternAtom(dpy_, "_NET_WM_ICON", False);
    Atom type;
    int format;
    unsigned long items = 0, after;
    unsigned char* data = nullptr;
    auto deadline = Clock::now() + std::chrono::seconds(10);
    while (XGetWindowProperty(dpy_, win_, iconAtom, 0, LONG_MAX, False, XA_CARDINAL, &type, &format, &items, &after,
                              &data) != Success || !data || items < 2) {
      if (data) XFree(data);
      data = nullptr;
      if (Clock::now() > deadline) return fail("the window has no icon");
      sleepMs(50);
    }
    // Format 32 comes as longs, whatever their width.
    const auto* v = reinterpret_cast<const unsigned long*>(data);
    std::string error;
    auto icon = drawIcon(appDir_, static_cast<int>(v[0]), &error);
    bool same = icon && v[0] == v[1] && items == 2 + v[0] * v[1];
    if (same) {
      auto pixels = icon->straight();
      for (size_t i = 0; i < pixels.size() && same; ++i) same = (v[2 + i] & 0xffffffffu) == pixels[i];
    }
    XFree(data);
    return same ? true : fail("the window's icon is not the application's " + error);
  }

  Image capture() {
    Image img;
    img.width = ww_;
    img.height = wh_;
    img.px.resize(size_t(ww_) * wh_);
    XImage* x = XGetImage(dpy_, win_, 0, 0, ww_, wh_, AllPlanes, ZPixmap);
    if (!x) return img;
    for (int y = 0; y < wh_; ++y)
      for (int xx = 0; xx < ww_; ++xx) {
        unsigned long p = XGetPixel(x, xx, y);
        img.px[size_t(y) * ww_ + xx] = static_cast<uint32_t>(((p & x->red_mask) >> 16 << 16 & 0xff0000) |
                                                             (p & x->green_mask & 0xff00) | (p & x->blue_mask & 0xff));
      }
    XDestroyImage(x);
    return img;
  }

  Image expected() {
    rt_->advance(0);
    stage_.render(rt_->stage(), true);
    return fitToWindow(stage_.surface(), ww_, wh_);
  }

  // The window pixel of a stage point, and the stage point the window makes of it.
  struct Aim {
    int x, y;
    Point stage;
  };
  Aim aim(Point p) const {
    Letterbox v = letterbox(rt_->stage().width(), rt_->stage().height(), ww_, wh_);
    int x = v.x + static_cast<int>(std::lround(p.x * v.w / rt_->stage().width()));
    int y = v.y + static_cast<int>(std::lround(p.y * v.h / rt_->stage().height()));
    return {x, y, {double(x - v.x) * rt_->stage().width() / v.w, double(y - v.y) * rt_->stage().height() / v.h}};
  }

  void moveTo(const Aim& a) {
    XTestFakeMotionEvent(dpy_, -1, rootX_ + a.x, rootY_ + a.y, CurrentTime);
    XSync(dpy_, False);
  }
  void button(bool down) {
    XTestFakeButtonEvent(dpy_, 1, down ? True : False, CurrentTime);
    XSync(dpy_, False);
  }

  bool headless(ScriptStep s) {
    std::ostringstream err;
    if (!runScript(*rt_, stage_, {s}, err)) return fail(err.str());
    return true;
  }

  bool take(const Step& s) {
    switch (s.what) {
      case Do::Wait: {
        ScriptStep w;
        w.ms = s.ms;
        sleepMs(s.ms);
        return headless(w);
      }
      case Do::Click: return click(s.name);
      case Do::Drag: {
        auto from = locate(*rt_, s.name), to = locate(*rt_, s.to);
        if (!from || !to) return fail(std::string("no instance ") + s.name + " or " + s.to + " in the headless run");
        Aim a = aim(*from), b = aim(*to);
        moveTo(a);
        sleepMs(40);
        button(true);
        for (int k = 1; k <= 8; ++k) {
          sleepMs(30);
          moveTo(aim({from->x + (to->x - from->x) * k / 8, from->y + (to->y - from->y) * k / 8}));
        }
        moveTo(b);
        button(false);
        ScriptStep d;
        d.kind = ScriptStep::Kind::Drag;
        d.at = a.stage;
        d.to = b.stage;
        return headless(d);
      }
      case Do::Rest: return rest(s.name, true);
      case Do::Back: return rest(s.name, false);
      case Do::Watch: return watch(s.name, s.to, s.ms);
      case Do::Measure: return measure(s.name, s.ms);
    }
    return false;
  }

  bool click(const std::string& target) {
    auto p = locate(*rt_, target);
    if (!p) return fail("no instance " + target + " in the headless run");
    Aim a = aim(*p);
    moveTo(a);
    sleepMs(40);
    button(true);
    button(false);
    ScriptStep c;
    c.kind = ScriptStep::Kind::Click;
    c.at = a.stage;
    return headless(c);
  }

  bool rest(const std::string& name, bool changed) {
    Image want = expected();
    // A walk whose steps changed nothing would check nothing.
    if ((compare(want, lastRest_, 0).pixels > 0) != changed)
      return fail(name + (changed ? ": the steps before it changed nothing" : ": the steps before it left a change"));
    lastRest_ = want;
    auto deadline = Clock::now() + kRestDeadline;
    Image got;
    Difference d;
    do {
      got = capture();
      d = compare(got, want, kTolerance);
      if (d.pixels == 0) {
        std::cout << ww_ << "x" << wh_ << " " << name << ": matches\n";
        return true;
      }
      sleepMs(100);
    } while (Clock::now() < deadline);
    return mismatch(name, got, want, d);
  }

  // Clicks, then captures for `ms` while the headless run steps frame by
  // frame through the same while (and a little past it, as the window may
  // lag); each capture must match its nearest headless frame, the frame
  // before the click included, and the captures must show the picture moving.
  bool watch(const std::string& target, const std::string& name, int ms) {
    Image before = expected();
    if (!click(target)) return false;
    std::vector<Image> got;
    const auto began = Clock::now();
    auto until = began + std::chrono::milliseconds(ms);
    while (Clock::now() < until) {
      got.push_back(capture());
      sleepMs(60);
    }
    struct Best {
      double mean = 1e9;
      int frame = -1;
      Image image;
    };
    std::vector<Best> best(got.size());
    for (size_t i = 0; i < got.size(); ++i) best[i] = {meanDifference(got[i], before), -1, before};
    const int frames = ms / rt_->frameMs() + 25;
    for (int f = 0; f <= frames; ++f) {
      Image want = expected();
      for (size_t i = 0; i < got.size(); ++i) {
        double m = meanDifference(got[i], want);
        if (m < best[i].mean) best[i] = {m, f, want};
      }
      rt_->advance(rt_->frameMs());
    }
    // The window's clock catches up with the headless one.
    std::this_thread::sleep_until(began + std::chrono::milliseconds((frames + 1) * rt_->frameMs()));
    std::vector<int> seen;
    for (size_t i = 0; i < got.size(); ++i) {
      Difference d = compare(got[i], best[i].image, kTolerance);
      if (d.pixels) return mismatch(name + "-" + std::to_string(i), got[i], best[i].image, d);
      if (best[i].frame >= 0 && std::find(seen.begin(), seen.end(), best[i].frame) == seen.end())
        seen.push_back(best[i].frame);
    }
    std::cout << ww_ << "x" << wh_ << " " << name << ": " << got.size() << " captures match " << seen.size()
              << " different headless frames\n";
    if (seen.size() < 3) return fail(name + ": the window did not show the animation moving");
    return true;
  }

  // The program's own processor time over `ms` of real time, and the frames
  // the window shows: each sends its changed regions to the display in one
  // burst of drawing, which the display reports a rectangle at a time.
  bool measure(const std::string& name, int ms) {
    auto cpuTicks = [&] {
      std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
      std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      std::istringstream rest(all.substr(all.rfind(')') + 2));
      std::string field;
      unsigned long long user = 0, system = 0;
      for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) user = std::stoull(field);
        if (i == 15) system = std::stoull(field);
      }
      return user + system;
    };
    while (XPending(dpy_)) {
      XEvent ev;
      XNextEvent(dpy_, &ev);
    }
    const auto began = Clock::now();
    const unsigned long long before = cpuTicks();
    int frames = 0;
    auto last = began - std::chrono::seconds(1);
    while (Clock::now() < began + std::chrono::milliseconds(ms)) {
      while (XPending(dpy_)) {
        XEvent ev;
        XNextEvent(dpy_, &ev);
        if (ev.type != damageEvent_) continue;
        const auto now = Clock::now();
        if (now - last > std::chrono::milliseconds(8)) ++frames;
        last = now;
      }
      sleepMs(1);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    const double cpu = double(cpuTicks() - before) / double(sysconf(_SC_CLK_TCK)) / seconds;
    std::cout << ww_ << "x" << wh_ << " " << name << ": " << std::fixed << std::setprecision(1) << 100 * cpu
              << "% of a core, " << frames / seconds << " frames a second\n";
    return true;
  }

  bool mismatch(const std::string& name, const Image& got, const Image& want, const Difference& d) {
    got.writePng((out_ / (name + "-window.png")).string());
    want.writePng((out_ / (name + "-expected.png")).string());
    d.picture(got).writePng((out_ / (name + "-diff.png")).string());
    return fail(name + ": the window differs from the headless frame: " + d.describe() + "; see " +
                (out_ / (name + "-window.png")).string());
  }

  // The window ends cleanly on a polite request, having logged what the headless run logged.
  bool finish() {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return fail("the window did not end cleanly");
    std::ifstream in(out_ / "window-stdout.txt");
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    if (lines != rt_->log().lines()) {
      std::ofstream(out_ / "headless-log.txt") << [&] {
        std::string all;
        for (const auto& l : rt_->log().lines()) all += l + "\n";
        return all;
      }();
      return fail("the window logged otherwise than the headless run; compare window-stdout.txt and headless-log.txt in " +
                  out_.string());
    }
    // Graphics libraries may chatter there; the program's own complaints and sanitizers' reports fail.
    std::ifstream errs(out_ / "window-stderr.txt");
    for (std::string l; std::getline(errs, l);)
      if (l.rfind("pelmora:", 0) == 0 || l.find("Sanitizer") != std::string::npos || l.find("runtime error") != std::string::npos)
        return fail("the window complained: " + l);
    std::cout << ww_ << "x" << wh_ << ": ended cleanly; " << lines.size() << " log lines as headless\n";
    return true;
  }

  std::string program_;
  std::filesystem::path appDir_;
  int ww_, wh_;
  std::filesystem::path out_;
  std::unique_ptr<Runtime> rt_;
  Renderer stage_;
  Display* dpy_ = nullptr;
  Window win_ = 0;
  int rootX_ = 0, rootY_ = 0;
  pid_t pid_ = 0;
  int damageEvent_ = 0;
  Image lastRest_;
};

}  // namespace

}  // namespace pelmora

int main(int argc, char** argv) {
  int w = 0, h = 0;
  const bool load = argc == 6 && std::string(argv[5]) == "--load";
  if ((argc != 5 && !load) || std::sscanf(argv[3], "%dx%d", &w, &h) != 2) {
    std::cerr << "usage: pelmora_window_check PELMORA APPDIR WxH OUTDIR [--load]\n";
    return 2;
  }
  pelmora::Walk walk(argv[1], argv[2], w, h, argv[4]);
  return walk.run(load) ? 0 : 1;
}
