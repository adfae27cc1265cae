/*
 * Implements pose, coordinate conversion, bounds and pointer listeners on top of the raw parent
 * chain. Pose setters act only on a real difference and then call changed(), which climbs to the
 * root and touches it if it is a Stage. Conversions and hit tests go through toStage(), so they
 * follow the pose of every ancestor. Listeners are shared records: on() adds one and notes this
 * object in the handler's scope, and removal flags the record before dropping it, so that copies
 * from listenersFor() show it.
 */
#include "scene/display_object.h"

#include <algorithm>

#include "scene/container.h"
#include "scene/stage.h"

namespace pelmora {

void DisplayObject::setX(double v) {
  if (x_ != v) { x_ = v; changed(); }
}
void DisplayObject::setY(double v) {
  if (y_ != v) { y_ = v; changed(); }
}
void DisplayObject::setPosition(Point p) {
  setX(p.x);
  setY(p.y);
}
void DisplayObject::setScale(double s) {
  setScaleX(s);
  setScaleY(s);
}
void DisplayObject::setScaleX(double s) {
  if (scaleX_ != s) { scaleX_ = s; changed(); }
}
void DisplayObject::setScaleY(double s) {
  if (scaleY_ != s) { scaleY_ = s; changed(); }
}
void DisplayObject::setRotation(double degrees) {
  // Kept in (-180, 180] so that turning by a step many times never drifts into large numbers.
  double r = std::fmod(degrees, 360.0);
  // fmod keeps the sign, so r lies strictly between -360 and 360 and one turn is enough: 270
  // becomes -90, while -180 and 540 both become 180.
  if (r > 180) r -= 360;
  if (r <= -180) r += 360;
  if (rotation_ != r) { rotation_ = r; changed(); }
}
void DisplayObject::setAlpha(double a) {
  if (alpha_ != a) { alpha_ = a; changed(); }
}
void DisplayObject::setVisible(bool v) {
  if (visible_ != v) { visible_ = v; changed(); }
}
void DisplayObject::setFilters(std::vector<Glow> filters) {
  if (filters_ != filters) { filters_ = std::move(filters); changed(); }
}

void DisplayObject::changed() const {
  if (Stage* s = stage()) s->touch();
}

Stage* DisplayObject::stage() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  // Null when the root is not a Stage, as in a detached subtree; changed() then does nothing.
  return dynamic_cast<Stage*>(const_cast<DisplayObject*>(o));
}

bool DisplayObject::isAncestorOf(const DisplayObject& other) const {
  // The walk starts at the other object itself, so an object counts as its own ancestor.
  for (const DisplayObject* o = &other; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

Matrix DisplayObject::localMatrix() const { return Matrix::pose(x_, y_, scaleX_, scaleY_, rotation_); }

Matrix DisplayObject::toStage() const {
  Matrix m = localMatrix();
  // Each parent's matrix goes on the left, so that the object's own pose is applied first and the
  // root's last.
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

Point DisplayObject::localToGlobal(Point local) const { return toStage().apply(local); }
Point DisplayObject::globalToLocal(Point global) const { return toStage().inverted().apply(global); }
Point DisplayObject::convert(Point p, const DisplayObject& from) const { return globalToLocal(from.localToGlobal(p)); }

void DisplayObject::boundsInto(Rect& out, const Matrix& toSpace) const {
  out.include(toSpace.apply(ownBounds()));
}

Rect DisplayObject::bounds(const DisplayObject* space) const {
  Matrix toSpace = toStage();
  // Up to the root, then down into the given space, so the two objects may sit in different
  // branches of one tree.
  if (space) toSpace = space->toStage().inverted() * toSpace;
  Rect r;
  boundsInto(r, toSpace);
  if (r.empty) {
    // An object that draws nothing still stands somewhere.
    Point o = toSpace.apply(Point{0, 0});
    // The origin with zero size; the empty flag stays set, so callers can still tell that nothing
    // is drawn.
    r = {o.x, o.y, 0, 0, true};
  }
  return r;
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const { return bounds().intersects(other.bounds()); }
bool DisplayObject::hitTestPoint(Point stagePoint) const { return bounds().contains(stagePoint); }

void DisplayObject::on(PointerKind kind, PointerHandler handler) {
  // One made by a scope that is already unloaded would outlive it.
  if (!alive(handler.scope) || has(kind, handler.key)) return;
  noteListenerOf(*handler.scope);
  listeners_.push_back(std::make_shared<Listener>(Listener{kind, std::move(handler)}));
}

void DisplayObject::noteListenerOf(ScopeToken& scope) {
  std::vector<std::weak_ptr<DisplayObject>>& noted = scope.listenedOn;
  // Expired entries go first, so that a long-lived scope does not pile up objects that are gone.
  std::erase_if(noted, [](const auto& w) { return w.expired(); });
  // An object is noted once however many listeners the scope has on it. If no shared_ptr owns the
  // object, there is no weak pointer to keep and nothing is noted.
  if (std::none_of(noted.begin(), noted.end(), [&](const auto& w) { return w.lock().get() == this; }))
    if (std::weak_ptr<DisplayObject> self = weak_from_this(); !self.expired()) noted.push_back(std::move(self));
}

void DisplayObject::off(PointerKind kind, const HandlerKey& key) {
  for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
    if ((*it)->kind == kind && (*it)->handler.key == key) {
      (*it)->removed = true;
      // on() refuses duplicates, so at most one record matches, and returning here avoids using
      // the erased iterator.
      listeners_.erase(it);
      return;
    }
  }
}

bool DisplayObject::has(PointerKind kind, const HandlerKey& key) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const auto& l) { return l->kind == kind && l->handler.key == key; });
}

bool DisplayObject::hasAny(PointerKind kind) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const auto& l) { return l->kind == kind; });
}

size_t DisplayObject::listenerCount() const { return listeners_.size(); }

size_t DisplayObject::listenersOf(const ScopeToken* scope) const {
  return static_cast<size_t>(
      std::count_if(listeners_.begin(), listeners_.end(), [&](const auto& l) { return l->handler.scope.get() == scope; }));
}

void DisplayObject::dropListenersOf(const ScopeToken* scope) {
  std::erase_if(listeners_, [&](const auto& l) {
    if (l->handler.scope.get() != scope) return false;
    // Flagged as in off(), since a copy taken earlier may still hold the record.
    l->removed = true;
    return true;
  });
}

// Copies the pointers, not the records: a listener added later is missing from the result, while
// one removed later stays in it with its flag set.
std::vector<std::shared_ptr<DisplayObject::Listener>> DisplayObject::listenersFor(PointerKind kind) const {
  std::vector<std::shared_ptr<Listener>> out;
  for (const auto& l : listeners_)
    if (l->kind == kind) out.push_back(l);
  return out;
}

}  // namespace pelmora
