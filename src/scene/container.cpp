/*
 * Keeps an ordered list of shared children in step with each child's raw parent pointer, and
 * gathers bounds down the tree. Adding ends in insertAt, which sets the parent, while addChildAt
 * first takes the child out of its old place so that it sits in one list only. Edits to the list
 * or the clip end in changed(), so that a stage above draws again.
 */
#include "scene/container.h"

#include <algorithm>

namespace pelmora {

Container::~Container() {
  for (const auto& c : children_)
    if (c->parent_ == this) c->parent_ = nullptr;
}

void Container::insertAt(ObjectRef child, size_t index) {
  child->parent_ = this;
  // Among new neighbours it covers, and is covered by, other things.
  ++child->orderVersion_;
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
  changed();
}

void Container::addChild(ObjectRef child) { addChildAt(std::move(child), children_.size()); }

void Container::addChildAt(ObjectRef child, size_t index) {
  // Null, the container itself and its ancestors are refused: a cycle would make the parent walks
  // in stage() and toStage() endless.
  if (!child || child.get() == this || child->isAncestorOf(*this)) return;
  const bool moved = child->parent_ == this;
  if (moved) {
    // Re-adding moves it: the index counts as if it had been taken out first.
    int from = childIndex(*child);
    // With children A, B, C, adding A at 2 first leaves B, C, so A lands after C.
    children_.erase(children_.begin() + from);
  } else if (child->parent_) {
    child->parent_->removeChild(*child);
  }
  insertAt(std::move(child), index);
}

void Container::removeChild(DisplayObject& child) {
  int i = childIndex(child);
  if (i < 0) return;
  // Cleared before the erase, which may drop the last reference and destroy the child.
  child.parent_ = nullptr;
  children_.erase(children_.begin() + i);
  changed();
}

void Container::raiseToTop(DisplayObject& child) {
  int i = childIndex(child);
  if (i < 0 || i == static_cast<int>(children_.size()) - 1) return;
  // This reference keeps the child alive between the erase and the push.
  ObjectRef keep = children_[static_cast<size_t>(i)];
  children_.erase(children_.begin() + i);
  ++keep->orderVersion_;
  children_.push_back(std::move(keep));
  changed();
}

int Container::childIndex(const DisplayObject& child) const {
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == &child) return static_cast<int>(i);
  return -1;
}

DisplayObject* Container::find(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name() == name) return c.get();
  return nullptr;
}

void Container::setClipRect(std::optional<Rect> area) {
  if (area != clipRect_) {
    clipRect_ = area;
    changed();
  }
}

void Container::boundsInto(Rect& out, const Matrix& toSpace) const {
  if (!clipRect_) {
    DisplayObject::boundsInto(out, toSpace);
    for (const auto& c : children_) c->boundsInto(out, toSpace * c->localMatrix());
    return;
  }
  // Gathered in the container's own space, where the clip is a rectangle, and cut to it there.
  Rect inside;
  DisplayObject::boundsInto(inside, Matrix{});
  for (const auto& c : children_) c->boundsInto(inside, c->localMatrix());
  if (inside.empty) return;
  const Rect& k = *clipRect_;
  const double x0 = std::max(inside.x, k.x), y0 = std::max(inside.y, k.y);
  const double x1 = std::min(inside.right(), k.right()), y1 = std::min(inside.bottom(), k.bottom());
  // Edges that only touch still count, as a rectangle of zero width or height. An x span of -10 to
  // 50 under a clip of 0 to 30 becomes 0 to 30.
  if (x1 < x0 || y1 < y0) return;
  out.include(toSpace.apply(Rect{x0, y0, x1 - x0, y1 - y0, false}));
}

}  // namespace pelmora
