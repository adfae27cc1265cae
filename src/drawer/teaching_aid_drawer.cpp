#include "drawer/teaching_aid_drawer.h"

#include "scene/names.h"

#include <sstream>
#include <string>

#include "judge/hit_test.h"
#include "judge/kind_num.h"
#include "scene/runtime.h"

namespace pelmora {

namespace {

constexpr std::string_view kDrawerBody = "chouti";
constexpr std::string_view kPanel = "jiaoju";
constexpr std::string_view kHandle = "bashou";
constexpr std::string_view kStrip = "tuodong";
constexpr std::string_view kTray = "kuang";

ClipRef refOf(Clip& c) { return std::static_pointer_cast<Clip>(c.shared_from_this()); }

std::string number(double v) {
  std::ostringstream o;
  o << v;
  return o.str();
}

}  // namespace

TeachingAidDrawer::TeachingAidDrawer(Screen& screen, int run, ScreenKind kind, const DrawerRow& row)
    : ActivityFrame(screen, run, kind), row_(row) {
  if (row_.turnStep) turn_.emplace(*this, *row_.turnStep);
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
  Clip& body = need(kDrawerBody);
  Clip& panel = need(kPanel);
  Clip& handle = need(kHandle);
  Clip& strip = need(panel, kStrip);
  // Everything the drawer needs is looked up before anything is armed, so a
  // file that lacks a piece leaves no half-armed drawer behind.
  // The aids are the panel's a1.., the targets_ the screen's b1.., as many as the file placed.
  aids_.clear();
  for (int k = 1, n = countNumbered(panel, "a"); k <= n; ++k) aids_.push_back(refOf(need(panel, "a" + std::to_string(k))));
  targets_.clear();
  for (int i = 1, n = countNumbered(root(), "b"); i <= n; ++i) targets_.push_back(refOf(need("b" + std::to_string(i))));
  Clip* cover = row_.under.empty() ? nullptr : &need(row_.under);
  if (pen) {
    need(pen->variant().pens.prefix);
    need(kTray);
  }

  // The ink before the work layer, so that the copies lie above it.
  if (pen) {
    root().addChild(ink->overlay());
    pen->start();
  }

  // On a first teaching page the drawer waits for the handle.
  drawerHidden_ = kind() == ScreenKind::FirstTeaching;
  body.setVisible(!drawerHidden_);
  panel.setVisible(!drawerHidden_);
  handle.on(PointerKind::Click, bind(this, &TeachingAidDrawer::toggleDrawer));

  scrolling_ = false;
  strip.on(PointerKind::Press, bind(this, &TeachingAidDrawer::pressStrip));
  rt().stage().on(PointerKind::Release, bind(this, &TeachingAidDrawer::releaseStrip));
  rt().stage().on(PointerKind::Move, bind(this, &TeachingAidDrawer::scrollAids));

  placeWorkLayer(cover);
  copies_.clear();
  aidHomes_.clear();
  for (const ClipRef& aid : aids_) {
    aid->on(PointerKind::Press, bind(this, &TeachingAidDrawer::pressAid));
    aid->on(PointerKind::Release, bind(this, &TeachingAidDrawer::releaseAid));
    aidHomes_.push_back(aid->position());
  }
}

void TeachingAidDrawer::placeWorkLayer(Clip* cover) {
  workLayer_ = std::make_shared<Container>();
  workLayer_->setName("sp");
  if (!cover) {
    root().addChild(workLayer_);
    return;
  }
  if (row_.underLetsPointerThrough) cover->setPointerEnabled(false);
  root().addChildAt(workLayer_, static_cast<size_t>(root().childIndex(*cover)));
}

void TeachingAidDrawer::toggleDrawer(const PointerEvent&) {
  drawerHidden_ = !drawerHidden_;
  need(kDrawerBody).setVisible(!drawerHidden_);
  need(kPanel).setVisible(!drawerHidden_);
}

void TeachingAidDrawer::pressStrip(const PointerEvent& e) {
  scrolling_ = true;
  lastScrollY_ = onScreen(e).y;
}

void TeachingAidDrawer::releaseStrip(const PointerEvent&) { scrolling_ = false; }

void TeachingAidDrawer::scrollAids(const PointerEvent& e) {
  if (!scrolling_) return;
  const double y = onScreen(e).y;
  // Down only when the pointer went down; a sideways move counts as up.
  const bool down = y > lastScrollY_;
  for (const ClipRef& aid : aids_) aid->setY(aid->y() + (down ? kScrollStep : -kScrollStep));
  if (down) log(number(y));
  lastScrollY_ = y;
}

void TeachingAidDrawer::pressAid(const PointerEvent& e) { rt().startDrag(*e.currentTarget); }

void TeachingAidDrawer::releaseAid(const PointerEvent& e) {
  // A release can reach an aid that is not being dragged (the end of a
  // scroll, or another aid let go over it); only the dragged one drops.
  if (rt().dragging() != e.currentTarget) return;
  rt().stopDrag();
  auto* aid = dynamic_cast<Clip*>(e.currentTarget);
  if (!aid) return;
  letGoAt_ = root().convert(aid->position(), *aid->parent());
  if (!(letGoAt_.x < need(kDrawerBody).x())) return;

  // A fresh instance of the aid's symbol: natural size, upright, on its first frame.
  ClipRef copy = screen().createInstance(aid->className());
  workLayer_->addChild(copy);
  copy->setPosition(workLayer_->convert(letGoAt_, root()));
  aid->setVisible(false);
  copies_.push_back(copy);
  // Arming a copy again adds nothing, so each answers once whatever came after it.
  for (const ClipRef& c : copies_) {
    c->on(PointerKind::Press, bind(this, &TeachingAidDrawer::pressCopy));
    c->on(PointerKind::Release, bind(this, &TeachingAidDrawer::releaseCopy));
    if (turn_) turn_->arm(*c);
  }
}

void TeachingAidDrawer::pressCopy(const PointerEvent& e) {
  rt().startDrag(*e.currentTarget);
  workLayer_->raiseToTop(*e.currentTarget);
}

void TeachingAidDrawer::releaseCopy(const PointerEvent& e) {
  // A copy that an aid is let go beneath hears that release too; it was not
  // moved, so it neither ends a drag nor snaps.
  if (rt().dragging() != e.currentTarget) return;
  rt().stopDrag();
  if (auto* copy = dynamic_cast<Clip*>(e.currentTarget); copy && !targets_.empty()) snapByKind(*copy);
}

void TeachingAidDrawer::snapByKind(Clip& copy) {
  // Every target in number order, each tested from where the last snap left the copy.
  for (const ClipRef& b : targets_) {
    if (!pointTest(copy, *b) || kindNum(copy) != kindNum(*b)) continue;
    copy.setPosition(workLayer_->convert(b->position(), root()));
    b->setVisible(false);
  }
}

void TeachingAidDrawer::resetBoard() {
  for (size_t k = 0; k < aids_.size(); ++k) {
    aids_[k]->setPosition(aidHomes_[k]);
    aids_[k]->setVisible(true);
  }
  for (const ClipRef& b : targets_) b->setVisible(true);
  for (const ClipRef& c : copies_) workLayer_->removeChild(*c);
  copies_.clear();
  if (ink) ink->clear();
  if (pen) pen->restart();
}

}  // namespace pelmora
