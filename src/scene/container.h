// A display object with ordered children; the last child is drawn on top.
#pragma once

#include <optional>

#include "scene/display_object.h"

namespace pelmora {

class Container : public DisplayObject {
 public:
  Container() = default;
  // Children that live on elsewhere are left without a parent, not with a dangling one.
  ~Container() override;

  size_t numChildren() const { return children_.size(); }
  DisplayObject* childAt(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  const std::vector<ObjectRef>& children() const { return children_; }

  // Adding an object that has a parent moves it here.
  void addChild(ObjectRef child);
  void addChildAt(ObjectRef child, size_t index);   // 0 is the bottom; past the end adds on top
  void removeChild(DisplayObject& child);
  void raiseToTop(DisplayObject& child);
  int childIndex(const DisplayObject& child) const;  // -1 when not a child
  bool contains(const DisplayObject& child) const { return childIndex(child) >= 0; }

  // The lowest child of that name, among this container's children only.
  DisplayObject* find(std::string_view name) const;
  template <class T>
  T* findAs(std::string_view name) const { return dynamic_cast<T*>(find(name)); }

  // Where set, the container shows its own pictures and its children, and
  // takes the pointer, only inside this rectangle of its own coordinates;
  // its bounds end there too.
  const std::optional<Rect>& clipRect() const { return clipRect_; }
  void setClipRect(std::optional<Rect> area);
  Drawing drawing() const override {
    Drawing d = DisplayObject::drawing();
    d.clip = clipRect_;
    return d;
  }

  void boundsInto(Rect& out, const Matrix& toSpace) const override;
  std::span<const ObjectRef> drawnChildren() const override { return children_; }

 protected:
  // Placed children go at a given index without the reparenting dance.
  void insertAt(ObjectRef child, size_t index);

 private:
  std::vector<ObjectRef> children_;
  std::optional<Rect> clipRect_;
};

}  // namespace pelmora
