// The base of the display tree: a named object with a pose, alpha,
// visibility, a pointer switch, pointer listeners and filters.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scene/callback.h"
#include "scene/drawing.h"
#include "scene/geometry.h"

namespace pelmora {

class Container;
class Stage;

enum class PointerKind { Press, Release, Move, Click, DoubleClick };

struct PointerEvent {
  PointerKind kind = PointerKind::Press;
  class DisplayObject* target = nullptr;         // the innermost object hit
  class DisplayObject* currentTarget = nullptr;  // the object whose listener runs
  Point stage;                                   // pointer in stage coordinates
};

using PointerHandler = Callback<const PointerEvent&>;

// An outer or inner glow drawn around the object's outline.
struct Glow {
  uint32_t rgb = 0xFF0000;
  double alpha = 1;
  double blurX = 6, blurY = 6;
  double strength = 2;
  int quality = 1;
  bool inner = false;
  bool knockout = false;
  friend bool operator==(const Glow&, const Glow&) = default;
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;
  virtual ~DisplayObject() = default;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  double x() const { return x_; }
  double y() const { return y_; }
  Point position() const { return {x_, y_}; }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  double rotation() const { return rotation_; }   // degrees, clockwise
  double alpha() const { return alpha_; }
  bool visible() const { return visible_; }
  bool pointerEnabled() const { return pointerEnabled_; }
  bool doubleClickEnabled() const { return doubleClickEnabled_; }

  void setX(double v);
  void setY(double v);
  void setPosition(Point p);
  void setScale(double s);
  void setScaleX(double s);
  void setScaleY(double s);
  void setRotation(double degrees);
  void setAlpha(double a);
  void setVisible(bool v);
  void setPointerEnabled(bool on) { pointerEnabled_ = on; }
  void setDoubleClickEnabled(bool on) { doubleClickEnabled_ = on; }
  void moveBy(double dx, double dy) { setPosition({x_ + dx, y_ + dy}); }
  void rotateBy(double degrees) { setRotation(rotation_ + degrees); }

  Container* parent() const { return parent_; }
  Stage* stage() const;
  bool isAncestorOf(const DisplayObject& other) const;

  // Pose in the parent's space, and the whole chain up to the stage.
  Matrix localMatrix() const;
  Matrix toStage() const;
  Point localToGlobal(Point local) const;
  Point globalToLocal(Point global) const;
  // A point given in `from`'s coordinates, expressed in this object's.
  Point convert(Point p, const DisplayObject& from) const;

  // Bounding box of everything the object draws, children included,
  // hidden or transparent or not, in the space of `space` (the stage when null).
  Rect bounds(const DisplayObject* space = nullptr) const;
  bool hitTestObject(const DisplayObject& other) const;
  bool hitTestPoint(Point stagePoint) const;

  // What this object itself draws, in its own coordinates (children aside).
  virtual Rect ownBounds() const { return {}; }
  // Whether the object's own pictures cover a point given in its own coordinates.
  virtual bool ownHit(Point) const { return false; }
  virtual void boundsInto(Rect& out, const Matrix& toSpace) const;

  // Pointer listeners. Attaching a handler that is attached already for the
  // same kind changes nothing; one removal ends it.
  void on(PointerKind kind, PointerHandler handler);
  void off(PointerKind kind, const HandlerKey& key);
  template <class T>
  void off(PointerKind kind, T* self, void (T::*member)(const PointerEvent&)) {
    off(kind, HandlerKey::of(self, member));
  }
  bool has(PointerKind kind, const HandlerKey& key) const;
  template <class T>
  bool has(PointerKind kind, T* self, void (T::*member)(const PointerEvent&)) const {
    return has(kind, HandlerKey::of(self, member));
  }
  bool hasAny(PointerKind kind) const;
  size_t listenerCount() const;
  // The listeners of every kind that a scope has here.
  virtual size_t listenersOf(const ScopeToken* scope) const;
  // Drops every listener registered under a dying scope.
  virtual void dropListenersOf(const ScopeToken* scope);

  struct Listener {
    PointerKind kind;
    PointerHandler handler;
    bool removed = false;
  };
  // The listeners of one kind as they stand now; dispatch walks this copy.
  std::vector<std::shared_ptr<Listener>> listenersFor(PointerKind kind) const;

  const std::vector<Glow>& filters() const { return filters_; }
  void setFilters(std::vector<Glow> filters);

  // --- drawing ---
  // What this object itself shows, in its own coordinates, children aside,
  // and what a renderer may rely on to keep it.
  virtual Drawing drawing() const {
    Drawing d;
    d.version = contentVersion_;
    return d;
  }
  // The children drawn after it, bottom first.
  virtual std::span<const std::shared_ptr<DisplayObject>> drawnChildren() const { return {}; }
  // Unique among all objects for the life of the process, so that a
  // renderer's memory of an object can never be taken for another's.
  uint64_t serial() const { return serial_; }
  // Changes whenever the object moves among its siblings.
  uint64_t orderVersion() const { return orderVersion_; }

 protected:
  friend class Container;
  // Something that can alter a drawn frame changed: the stage that shows
  // the object, if any, draws again.
  void changed() const;
  // What it draws changed.
  void contentChanged() {
    ++contentVersion_;
    changed();
  }
  // Tells the scope that it listens here, so that its unload finds this object.
  void noteListenerOf(ScopeToken& scope);
  // One more whenever contentChanged().
  uint64_t contentVersion() const { return contentVersion_; }
  Container* parent_ = nullptr;

 private:
  std::string name_;
  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  bool visible_ = true;
  bool pointerEnabled_ = true;
  bool doubleClickEnabled_ = false;
  std::vector<std::shared_ptr<Listener>> listeners_;
  std::vector<Glow> filters_;
  uint64_t serial_ = ++lastSerial_;
  uint64_t contentVersion_ = 0;
  uint64_t orderVersion_ = 0;
  static inline uint64_t lastSerial_ = 0;
};

using ObjectRef = std::shared_ptr<DisplayObject>;

}  // namespace pelmora
