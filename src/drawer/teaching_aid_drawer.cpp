#include "drawer/teaching_aid_drawer.h"

#include "scene/names.h"

#include <sstream>
#include <string>

#include "judge/hit_test.h"
#include "judge/kind_num.h"
#include "scene/runtime.h"

namespace pelmora {

namespace {

ClipRef refOf(Clip& c) { return std::static_pointer_cast<Clip>(c.shared_from_this()); }

std::string number(double v) {
  std::ostringstream o;
  o << v;
  return o.str();
}

}  // namespace

TeachingAidDrawer::TeachingAidDrawer(Screen& screen, int run, ScreenKind kind, const DrawerRow& row)
    : ActivityFrame(screen, run, kind), row_(row) {
  if (row_.turnStep) turn.emplace(*this, *row_.turnStep);
  const PenVariant* penRow = row_.pen ? penVariantOf(run, row_.screen) : nullptr;
  const InkVariant* inkRow = row_.pen ? inkVariantOf(run, row_.screen) : nullptr;
  if (penRow && inkRow) {
    pen.emplace(*this, *penRow);
    ink.emplace(*this, *inkRow);
    pen->armItems = [this] { ink->attach(); };
    pen->disarmItems = [this] { ink->detach(); };
  }
}

void TeachingAidDrawer::startBoard() {
  root().gotoAndStop(1);
  Clip& chouti = need("chouti");
  Clip& jiaoju = need("jiaoju");
  Clip& bashou = need("bashou");
  Clip& strip = need(jiaoju, "tuodong");
  // Everything the drawer needs is looked up before anything is armed, so a
  // file that lacks a piece leaves no half-armed drawer behind.
  // The aids are the panel's a1.., the targets the screen's b1.., as many as the file placed.
  Aarr.clear();
  for (int k = 1, n = countNumbered(jiaoju, "a"); k <= n; ++k) Aarr.push_back(refOf(need(jiaoju, "a" + std::to_string(k))));
  targets.clear();
  for (int i = 1, n = countNumbered(root(), "b"); i <= n; ++i) targets.push_back(refOf(need("b" + std::to_string(i))));
  Clip* cover = row_.under.empty() ? nullptr : &need(row_.under);
  if (pen) {
    need(pen->variant().pens.prefix);
    need("kuang");
  }

  // The ink before the work layer, so that the copies lie above it.
  if (pen) {
    root().addChild(ink->sp);
    pen->start();
  }

  // On a first teaching page the drawer waits for the handle.
  isLachu = kind() == ScreenKind::FirstTeaching;
  chouti.setVisible(!isLachu);
  jiaoju.setVisible(!isLachu);
  bashou.on(PointerKind::Click, bind(this, &TeachingAidDrawer::clickF));

  isDown = false;
  strip.on(PointerKind::Press, bind(this, &TeachingAidDrawer::tddown));
  rt().stage().on(PointerKind::Release, bind(this, &TeachingAidDrawer::tdup));
  rt().stage().on(PointerKind::Move, bind(this, &TeachingAidDrawer::tuodong));

  placeWorkLayer(cover);
  xinA.clear();
  Axarr.clear();
  Ayarr.clear();
  for (const ClipRef& aid : Aarr) {
    aid->on(PointerKind::Press, bind(this, &TeachingAidDrawer::jjdown));
    aid->on(PointerKind::Release, bind(this, &TeachingAidDrawer::jjup));
    Axarr.push_back(aid->x());
    Ayarr.push_back(aid->y());
  }
}

void TeachingAidDrawer::placeWorkLayer(Clip* cover) {
  sp = std::make_shared<Container>();
  sp->setName("sp");
  if (!cover) {
    root().addChild(sp);
    return;
  }
  if (row_.underLetsPointerThrough) cover->setPointerEnabled(false);
  root().addChildAt(sp, static_cast<size_t>(root().childIndex(*cover)));
}

void TeachingAidDrawer::clickF(const PointerEvent&) {
  isLachu = !isLachu;
  need("chouti").setVisible(!isLachu);
  need("jiaoju").setVisible(!isLachu);
}

void TeachingAidDrawer::tddown(const PointerEvent& e) {
  isDown = true;
  oldTY = onScreen(e).y;
}

void TeachingAidDrawer::tdup(const PointerEvent&) { isDown = false; }

void TeachingAidDrawer::tuodong(const PointerEvent& e) {
  if (!isDown) return;
  const double y = onScreen(e).y;
  // Down only when the pointer went down; a sideways move counts as up.
  const bool down = y > oldTY;
  for (const ClipRef& aid : Aarr) aid->setY(aid->y() + (down ? kScrollStep : -kScrollStep));
  if (down) log(number(y));
  oldTY = y;
}

void TeachingAidDrawer::jjdown(const PointerEvent& e) { rt().startDrag(*e.currentTarget); }

void TeachingAidDrawer::jjup(const PointerEvent& e) {
  // A release can reach an aid that is not being dragged (the end of a
  // scroll, or another aid let go over it); only the dragged one drops.
  if (rt().dragging() != e.currentTarget) return;
  rt().stopDrag();
  auto* aid = dynamic_cast<Clip*>(e.currentTarget);
  if (!aid) return;
  xinX = root().convert(aid->position(), *aid->parent());
  if (!(xinX.x < need("chouti").x())) return;

  // A fresh instance of the aid's symbol: natural size, upright, on its first frame.
  ClipRef copy = screen().createInstance(aid->className());
  sp->addChild(copy);
  copy->setPosition(sp->convert(xinX, root()));
  aid->setVisible(false);
  xinA.push_back(copy);
  // Arming a copy again adds nothing, so each answers once whatever came after it.
  for (const ClipRef& c : xinA) {
    c->on(PointerKind::Press, bind(this, &TeachingAidDrawer::xindown));
    c->on(PointerKind::Release, bind(this, &TeachingAidDrawer::xinup));
    if (turn) turn->arm(*c);
  }
}

void TeachingAidDrawer::xindown(const PointerEvent& e) {
  rt().startDrag(*e.currentTarget);
  sp->raiseToTop(*e.currentTarget);
}

void TeachingAidDrawer::xinup(const PointerEvent& e) {
  // A copy that an aid is let go beneath hears that release too; it was not
  // moved, so it neither ends a drag nor snaps.
  if (rt().dragging() != e.currentTarget) return;
  rt().stopDrag();
  if (auto* copy = dynamic_cast<Clip*>(e.currentTarget); copy && !targets.empty()) snapByKind(*copy);
}

void TeachingAidDrawer::snapByKind(Clip& copy) {
  // Every target in number order, each tested from where the last snap left the copy.
  for (const ClipRef& b : targets) {
    if (!pointTest(copy, *b) || kindNum(copy) != kindNum(*b)) continue;
    copy.setPosition(sp->convert(b->position(), root()));
    b->setVisible(false);
  }
}

void TeachingAidDrawer::resetBoard() {
  for (size_t k = 0; k < Aarr.size(); ++k) {
    Aarr[k]->setPosition({Axarr[k], Ayarr[k]});
    Aarr[k]->setVisible(true);
  }
  for (const ClipRef& b : targets) b->setVisible(true);
  for (const ClipRef& c : xinA) sp->removeChild(*c);
  xinA.clear();
  if (ink) ink->clear();
  if (pen) pen->restart();
}

}  // namespace pelmora
