/*
 * Reaches a stop by booting a new runtime and sending pointer input to points that hit testing
 * confirms, so a covered button stops the way there. Lesson screens are opened by clicks from
 * picker to menu to screen; after a click the expected path is looked up among the live screens,
 * and a missing one ends the way with null. The motions then work on the screen that was reached,
 * and they can leave the pointer pressed for the caller to release.
 */
#include "tour.h"

#include <algorithm>

#include "app/app.h"
#include "backends/script.h"
#include "pen/bitmap_painting.h"
#include "tables/lesson_runs.h"

namespace pelmora::tour {

namespace {

const std::vector<std::string> kFeedback = {"Fenlo/dui1", "Fenlo/dui2", "Fenlo/dui3",
                                            "Fenlo/dui4", "Fenlo/cuo1", "Fenlo/cuo2"};

Screen* shown(Runtime& rt, const std::string& path) {
  for (Screen* s : rt.liveScreens())
    if (s->path() == path) return s;
  return nullptr;
}

void clickAt(Runtime& rt, Point p) {
  rt.move(p);
  rt.press(p);
  rt.release(p);
  rt.advance(0);
}

// True means that a click was sent, not that anything opened; callers find that out through
// shown().
bool clickOn(Runtime& rt, Screen& s, const std::string& name) {
  DisplayObject* o = s.root().find(name);
  auto p = o ? spotOf(rt, *o) : std::nullopt;
  if (p) clickAt(rt, *p);
  return p.has_value();
}

bool clickPath(Runtime& rt, const std::string& path) {
  auto p = locate(rt, path);
  if (p) clickAt(rt, *p);
  return p.has_value();
}

}  // namespace

std::optional<Point> spotOf(Runtime& rt, DisplayObject& target) {
  Rect box = target.bounds();
  auto reaches = [&](Point p) {
    DisplayObject* hit = rt.hitTarget(p);
    return hit == &target || target.isAncestorOf(*hit);
  };
  if (reaches(box.centre())) return box.centre();
  for (int i = 1; i < 12; ++i)
    for (int j = 1; j < 12; ++j) {
      // Inner points only, column by column: a box 120 wide is tried at 10, 20 and so on to 110
      // from its left edge, never on the edge itself.
      Point p{box.x + box.w * i / 12, box.y + box.h * j / 12};
      if (reaches(p)) return p;
    }
  return std::nullopt;
}

namespace {

Screen* openLessonScreen(Runtime& rt, const LessonScreen& ls) {
  if (ls.lesson > 12 && !clickPath(rt, "window/ld/a2")) return nullptr;
  if (!clickPath(rt, "window/ld/ld/a" + std::to_string(ls.lesson))) return nullptr;
  Screen* menu = shown(rt, screenPath(ls.run, "caidan"));
  if (!menu || ls.screen == "caidan") return menu;
  const std::string& name = ls.screen;
  bool game = name.rfind("game", 0) == 0;
  // The menu leads only to the first screen of a chain. For game3 this is a3, which opens game1,
  // and the loop below then clicks _next twice.
  const char* button = name == "qingjing" ? "a1" : name.rfind("renzhi", 0) == 0 ? "a2" : game ? "a3" : "a4";
  if (!clickOn(rt, *menu, button)) return nullptr;
  std::string first = game ? "game1" : name == "renzhi2" ? "renzhi1" : name;
  Screen* s = shown(rt, screenPath(ls.run, first));
  if (name == "renzhi2" && s) {
    if (!clickOn(rt, *s, "_next")) return nullptr;
    s = shown(rt, screenPath(ls.run, name));
  }
  // The last character is read as the number, so a game's number must be a single digit; game1
  // skips the loop.
  for (int k = 2; s && game && k <= name.back() - '0'; ++k) {
    if (!clickOn(rt, *s, "_next")) return nullptr;
    s = shown(rt, screenPath(ls.run, "game" + std::to_string(k)));
  }
  return s;
}

}  // namespace

bool isFeedback(const std::string& stop) {
  return std::find(kFeedback.begin(), kFeedback.end(), stop) != kFeedback.end();
}

std::vector<std::string> stops() {
  std::vector<std::string> out = {"pelmora", "main", "menu2"};
  for (int lesson = 1; lesson <= kLessons; ++lesson)
    for (auto name : kLessonScreens) out.push_back(lessonFolder(lesson) + "/" + std::string(name));
  out.insert(out.end(), kFeedback.begin(), kFeedback.end());
  return out;
}

Visit visit(const std::filesystem::path& appDir, const std::string& stop, int settleMs) {
  Visit v;
  v.rt = makeRuntime(appDir, 1);
  Runtime& rt = *v.rt;
  rt.boot(kRootScreen);
  if (stop == "pelmora") {
    rt.advance(1000);
    v.screen = shown(rt, stop);
    return v;
  }
  rt.advance(2000);
  if (stop == "main") {
    rt.advance(settleMs);
    v.screen = shown(rt, stop);
    return v;
  }
  if (stop == "menu2") {
    if (clickPath(rt, "window/ld/a2")) v.screen = shown(rt, stop);
  } else if (auto ls = lessonScreenOf(stop)) {
    v.screen = openLessonScreen(rt, *ls);
  } else {
    // A feedback animation over a game, in a slot of the game's own as a judgement makes it.
    Screen* game = openLessonScreen(rt, *lessonScreenOf("Fenlo/lession1/game1"));
    if (!game) return v;
    // The game settles before the animation loads and no time is added afterwards, so the
    // animation is still at its start.
    rt.advance(settleMs);
    SlotRef slot = rt.makeSlot(game->scope(), "");
    game->root().addChild(slot);
    slot->load(stop);
    rt.advance(0);
    v.screen = slot->shown();
    return v;
  }
  if (v.screen) rt.advance(settleMs);
  return v;
}

std::optional<Point> grab(Runtime& rt, Screen& screen) {
  // Top-most first, as a child's finger finds what lies on top.
  const auto& children = screen.root().children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    DisplayObject& o = **it;
    if (!o.visible() || !o.hasAny(PointerKind::Press) || dynamic_cast<LoaderSlot*>(&o)) continue;
    auto p = spotOf(rt, o);
    if (!p) continue;
    rt.move(*p);
    rt.press(*p);
    Point moved{p->x + 12, p->y + 8};
    rt.move(moved);
    // A drag is looked for only after the move. On success the pointer stays down; otherwise it is
    // released before the next piece is tried.
    if (rt.dragging() == &o) return moved;
    rt.release(moved);
    rt.advance(0);
  }
  return std::nullopt;
}

std::optional<Point> startPainting(Runtime& rt, Screen& screen) {
  if (!dynamic_cast<BitmapPainting*>(screen.logic())) return std::nullopt;
  if (!clickOn(rt, screen, "a1")) return std::nullopt;
  // Lets one frame pass between picking up the pen and pressing on the paper.
  rt.advance(rt.frameMs());
  Point at{700, 400};
  rt.move(at);
  rt.press(at);
  return at;
}

bool animates(Runtime& rt, int afterMs) {
  rt.advance(afterMs);
  // Only one frame is compared, so motion that ends within `afterMs` does not count.
  uint64_t before = rt.stage().version();
  rt.advance(rt.frameMs());
  return rt.stage().version() != before;
}

}  // namespace pelmora::tour
