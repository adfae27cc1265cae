/*
 * Runs the screens on a virtual clock that moves only in advance(). Each step handles one sound
 * end, timer or frame, then ends the turn by delivering queued loads and freeing closed screens.
 * Pointer calls hit-test the stage and send events up the parent chain, but leave loads for the
 * next turn. Handlers run through guard(), which skips dead scopes and logs exceptions. A closed
 * screen is ended at once by kill() and freed later, because its own code may still be on the call
 * stack.
 */
#include "scene/runtime.h"

#include <algorithm>
#include <sstream>

#include "package/folder_file.h"
#include "scene/errors.h"

namespace pelmora {

namespace {
constexpr uintmax_t kMaxScreenFileBytes = 32u << 20;
// A screen whose start loads screens that load screens forever stops here.
constexpr int kMaxLoadRoundsPerTurn = 64;
}  // namespace

std::string describe(const Counters& c) {
  std::ostringstream o;
  o << "screens " << c.screens << ", timers " << c.timers << ", frame handlers " << c.ticks << ", stage listeners "
    << c.stageListeners << ", listeners on other screens " << c.otherListeners << ", channels " << c.channels;
  return o.str();
}

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)),
      system_(makeScope("runtime")),
      nextFrameAt_(options_.frameMs),
      stage_(std::make_shared<Stage>(*this, options_.stageWidth, options_.stageHeight)),
      mixer_(now_),
      rng_(options_.seed) {
  sounds_.setVoiceFolder(options_.voiceDir);
  rootSlot_ = makeSlot(system_, "");
  rootSlot_->setName("window");
  stage_->addChild(rootSlot_);
}

Runtime::~Runtime() {
  setAudioSink(nullptr);
  // Set before the unload, so that retire() frees screens at once while the stage, timers and
  // mixer they may touch still exist.
  tearingDown_ = true;
  rootSlot_->unload();
  freeRetired();
  stage_.reset();
  rootSlot_.reset();
  system_->alive = false;
}

void Runtime::boot(const std::string& rootPath) {
  rootSlot_->load(rootPath);
  // No time passes, but the turn that advance() starts with reads the root screen.
  advance(0);
}

// --- time -------------------------------------------------------------------

void Runtime::advance(int64_t ms) {
  const int64_t target = now_ + std::max<int64_t>(ms, 0);
  // Delivers loads asked for between calls, such as those from pointer handlers, before the clock
  // moves.
  endTurn();
  for (;;) {
    mixer_.startReady();
    std::optional<int64_t> soundEnd = mixer_.nextEnd();
    std::optional<int64_t> timerDue = timers_.nextDue();
    // Time jumps from one due moment to the next. With a frame due at 40, frames 40 apart and a
    // single timer due at 50, advance(100) from 0 runs the frame at 40, the timer at 50 and the
    // frame at 80, then stops at 100.
    int64_t next = nextFrameAt_;
    if (soundEnd) next = std::min(next, *soundEnd);
    if (timerDue) next = std::min(next, *timerDue);
    if (next > target) break;
    // Something already overdue runs at the current time; the clock does not go back for it.
    now_ = std::max(now_, next);
    // At one moment: sound ends first, then timers, then the frame.
    if (soundEnd && *soundEnd <= now_) {
      if (ChannelRef ended = mixer_.takeEnded(now_)) {
        std::function<void()> step = ended->takeCompletion();
        if (step) guard(ended->scope(), step);
      }
    } else if (timerDue && *timerDue <= now_) {
      Scope scope;
      std::function<void()> fn = timers_.takeDue(now_, &scope);
      if (fn) guard(scope, fn);
    } else {
      frame();
      nextFrameAt_ += options_.frameMs;
    }
    endTurn();
  }
  now_ = target;
}

int64_t Runtime::msUntilDue() const {
  // A waiting load needs a turn but no time, so the caller should advance at once.
  if (pendingLoads() > 0) return 0;
  int64_t next = nextFrameAt_;
  if (auto t = timers_.nextDue()) next = std::min(next, *t);
  if (auto s = mixer_.nextEnd()) next = std::min(next, *s);
  return std::max<int64_t>(next - now_, 0);
}

void Runtime::endTurn() {
  // Delivering a load can queue others, so rounds repeat until none are waiting or the limit is
  // reached; what is left stays queued for the next turn.
  for (int round = 0; round < kMaxLoadRoundsPerTurn && deliverLoads(); ++round) {
  }
  freeRetired();
  logSoundFaults();
}

// Made at a load, or later on the bank's worker: logged on this thread, in order.
void Runtime::logSoundFaults() {
  for (auto& line : sounds_.takeFaults()) log_.fault(std::move(line));
}

void Runtime::freeRetired() {
  // A screen that goes may retire others as it goes: they wait for the next round.
  while (!graveyard_.empty()) {
    // The list is moved out first, so that a screen retired by a destructor joins graveyard_ and
    // not the vector being cleared.
    std::vector<std::unique_ptr<Screen>> dead = std::move(graveyard_);
    graveyard_.clear();
    dead.clear();
  }
}

TimerId Runtime::setTimeout(const Scope& scope, int64_t ms, std::function<void()> fn) {
  return timers_.once(scope, now_, ms, std::move(fn));
}

TimerId Runtime::setInterval(const Scope& scope, int64_t ms, std::function<void()> fn) {
  return timers_.every(scope, now_, ms, std::move(fn));
}

void Runtime::frame() {
  ++frames_;
  // Timelines first, on the clips shown when the frame began; a clip made
  // or taken away meanwhile waits for the next frame.
  std::vector<std::weak_ptr<Clip>> clips;
  std::function<void(const DisplayObject&)> collect = [&](const DisplayObject& o) {
    if (auto* c = dynamic_cast<const Container*>(&o)) {
      if (auto* clip = dynamic_cast<const Clip*>(c))
        clips.push_back(std::static_pointer_cast<Clip>(const_cast<Clip*>(clip)->shared_from_this()));
      for (const auto& child : c->children()) collect(*child);
    }
  };
  collect(*stage_);
  // An earlier clip's step may have freed, removed or stopped a later one, so each is checked
  // again just before it advances.
  for (const auto& weak : clips) {
    ClipRef clip = weak.lock();
    if (!clip || clip->stage() != stage_.get() || !clip->isPlaying()) continue;
    const Scope& scope = clip->context().scope;
    guard(scope ? scope : system_, [&] { clip->advance(); });
  }
  ticker_.tick([this](const Scope& scope, const std::function<void()>& fn) { guard(scope, fn); });
}

// A standard exception ends only this callback; it is logged and the caller carries on with the
// next one.
void Runtime::guard(const Scope& scope, const std::function<void()>& fn) {
  if (!alive(scope)) return;
  try {
    fn();
  } catch (const MissingAsset& e) {
    log_.fault(e.what());
  } catch (const std::exception& e) {
    log_.fault(std::string("fault in ") + (scope ? scope->name : "?") + ": " + e.what());
  }
}

double Runtime::random() {
  if (random_) {
    double u = random_();
    // A supplied source that strays outside 0 to 1, or gives NaN, counts as 0, so callers can rely
    // on a result below 1.
    return (u >= 0 && u < 1) ? u : 0;
  }
  // Of a 64-bit draw the shift keeps 53 bits, as many as a double holds exactly, so the largest
  // result is 1 - 2^-53.
  return double(rng_() >> 11) * 0x1.0p-53;
}

void Runtime::send(const std::string& event) {
  bus_.send(event, [this](const Scope& scope, const std::function<void()>& fn) { guard(scope, fn); });
}

// --- pointer -----------------------------------------------------------------

namespace {
// Finds the deepest object under p, which is in stage pixels. Children are tried from last to
// first and before their parent, and toStage gathers the matrices on the way down so that each
// test happens in the object's own coordinates.
DisplayObject* pick(DisplayObject& o, const Matrix& toStage, Point p) {
  if (!o.visible() || !o.pointerEnabled()) return nullptr;
  // Squashed flat it covers no area; its inverse would send every point to its origin.
  if (std::fabs(toStage.a * toStage.d - toStage.b * toStage.c) < 1e-12) return nullptr;
  if (auto* c = dynamic_cast<Container*>(&o)) {
    // What a container clips away is not there for the pointer either.
    if (c->clipRect() && !c->clipRect()->contains(toStage.inverted().apply(p))) return nullptr;
    const auto& kids = c->children();
    for (size_t i = kids.size(); i-- > 0;) {
      DisplayObject& child = *kids[i];
      if (DisplayObject* hit = pick(child, toStage * child.localMatrix(), p)) return hit;
    }
  }
  if (o.ownHit(toStage.inverted().apply(p))) return &o;
  return nullptr;
}
}  // namespace

DisplayObject* Runtime::hitTarget(Point p) {
  const auto& kids = stage_->children();
  for (size_t i = kids.size(); i-- > 0;) {
    if (DisplayObject* hit = pick(*kids[i], kids[i]->localMatrix(), p)) return hit;
  }
  // With no picture hit the stage itself is the target, so callers never get null.
  return stage_.get();
}

// Lists the target, then its parents up to the stage. The stage is added even when the target is
// not attached to it, so its listeners still hear the event. The shared references keep these
// objects alive if a handler removes them.
std::vector<ObjectRef> Runtime::chainOf(DisplayObject* target) {
  std::vector<ObjectRef> chain;
  for (DisplayObject* o = target; o; o = o->parent()) chain.push_back(o->shared_from_this());
  if (chain.empty() || chain.back().get() != stage_.get()) chain.push_back(stage_);
  return chain;
}

void Runtime::dispatch(PointerKind kind, const std::vector<ObjectRef>& chain, DisplayObject* target, Point p) {
  for (const auto& obj : chain) {
    for (const auto& l : obj->listenersFor(kind)) {
      if (l->removed) continue;
      PointerEvent ev{kind, target, obj.get(), p};
      guard(l->handler.scope, [&] { l->handler.fn(ev); });
    }
  }
}

void Runtime::press(Point p) {
  pointer_ = p;
  pointerDown_ = true;
  DisplayObject* target = hitTarget(p);
  pressTarget_ = target->shared_from_this();
  dispatch(PointerKind::Press, chainOf(target), target, p);
  freeRetired();
}

void Runtime::dragTo(Point p) {
  ObjectRef d = drag_.lock();
  if (!d) return;
  Point local = d->parent() ? d->parent()->globalToLocal(p) : p;
  d->setPosition({local.x + dragOffset_.x, local.y + dragOffset_.y});
}

void Runtime::move(Point p) {
  pointer_ = p;
  // The dragged object moves before the hit test, so the target is found with it in its new place.
  dragTo(p);
  DisplayObject* target = hitTarget(p);
  dispatch(PointerKind::Move, chainOf(target), target, p);
  freeRetired();
}

void Runtime::release(Point p) {
  pointer_ = p;
  pointerDown_ = false;
  dragTo(p);
  // Taken before anyone hears the release: a listener that stops the drag
  // must not keep the dragged object from hearing it too.
  ObjectRef dragged = drag_.lock();
  DisplayObject* target = hitTarget(p);
  std::vector<ObjectRef> chain = chainOf(target);
  dispatch(PointerKind::Release, chain, target, p);

  // A drag never stays stuck: the dragged object hears the release wherever
  // it happens, over another picture or outside the window.
  if (ObjectRef d = dragged; d && d->stage() == stage_.get()) {
    std::vector<ObjectRef> extra;
    for (const auto& o : chainOf(d.get())) {
      // The walk stops at the first object that has already heard this release. If the release hit
      // a board and the dragged piece is the board's child, only the piece is added.
      if (std::any_of(chain.begin(), chain.end(), [&](const ObjectRef& c) { return c == o; })) break;
      extra.push_back(o);
    }
    if (!extra.empty()) dispatch(PointerKind::Release, extra, d.get(), p);
  }

  // A click goes to what both the press and the release reached.
  ObjectRef pressed = pressTarget_.lock();
  pressTarget_.reset();
  // Release listeners may have taken either object away; then there is no click.
  if (pressed && pressed->stage() == stage_.get() && target->stage() == stage_.get()) {
    DisplayObject* common = nullptr;
    // Climbs from the release target to the first object above the pressed one. A press on one
    // child and a release on its sibling thus clicks their parent.
    for (DisplayObject* o = target; o && !common; o = o->parent())
      if (o->isAncestorOf(*pressed)) common = o;
    if (common) {
      // The double click belongs to the object that enables it, whichever of its parts the clicks land on.
      DisplayObject* dbl = nullptr;
      for (DisplayObject* o = common; o && !dbl; o = o->parent())
        if (o->doubleClickEnabled()) dbl = o;
      // Held from before the click is sent, since a click handler may remove the object that dbl
      // points to.
      ObjectRef dblRef = dbl ? dbl->shared_from_this() : nullptr;
      dispatch(PointerKind::Click, chainOf(common), common, p);
      // Both clicks must lead to the same enabling object. The memory is cleared on success, so a
      // third quick click starts a new pair; a click with no such object clears it too.
      if (dbl && lastClick_.lock().get() == dbl && now_ - lastClickAt_ <= kDoubleClickMs) {
        lastClick_.reset();
        if (dbl->stage() == stage_.get()) dispatch(PointerKind::DoubleClick, chainOf(dbl), dbl, p);
      } else {
        lastClick_ = dblRef;
        lastClickAt_ = now_;
      }
    }
  }
  // Loads asked for here complete on a later turn, when the clock next moves.
  freeRetired();
}

void Runtime::startDrag(DisplayObject& object) {
  drag_ = object.shared_from_this();
  Point local = object.parent() ? object.parent()->globalToLocal(pointer_) : pointer_;
  // Keeps the grip point, in the parent's coordinates. An object at x = 100 grabbed at 110 has
  // offset -10, so a pointer at 150 puts it at 140.
  dragOffset_ = {object.x() - local.x, object.y() - local.y};
}

void Runtime::stopDrag() { drag_.reset(); }

// --- loading -------------------------------------------------------------------

SlotRef Runtime::makeSlot(const Scope& owner, std::string folder) {
  auto slot = std::make_shared<LoaderSlot>(*this, owner, std::move(folder));
  std::erase_if(slots_, [](const auto& e) { return e.second.expired(); });
  slots_.emplace_back(owner, slot);
  return slot;
}

std::optional<std::string> Runtime::resolve(const std::string& folder, const std::string& path) const {
  // Dots are refused because read() adds the extension itself.
  if (!package::isSafeRelativePath(path) || path.find('.') != std::string::npos) return std::nullopt;
  // A bare name belongs to the given folder, while a path with a slash starts at the application
  // folder: from folder "a", "b" becomes "a/b" but "c/d" stays as it is.
  std::string full = (path.find('/') != std::string::npos || folder.empty()) ? path : folder + "/" + path;
  if (!package::isSafeRelativePath(full)) return std::nullopt;
  return full;
}

void Runtime::requestLoad(LoaderSlot& slot, uint64_t ticket) {
  std::optional<std::string> path = resolve(slot.folder(), slot.request());
  if (!path) {
    log_.fault("load refused: '" + slot.request() + "' is not a screen inside the application folder");
    return;
  }
  slot.state_ = LoaderSlot::State::Reading;
  std::weak_ptr<LoaderSlot> weak = std::static_pointer_cast<LoaderSlot>(slot.shared_from_this());
  // The ticket ties the read to this request; a later load() or unload() raises the slot's own,
  // and the entry is then skipped.
  pending_.push_back({weak, &slot, ticket, *path});
}

size_t Runtime::pendingLoads() const {
  return static_cast<size_t>(std::count_if(pending_.begin(), pending_.end(), [](const Pending& p) {
    SlotRef slot = p.slot.lock();
    return slot && slot->ticket_ == p.ticket && alive(slot->owner());
  }));
}

bool Runtime::deliverLoads() {
  if (holdLoads_ || pending_.empty()) return false;
  std::vector<Pending> batch;
  // Loads requested while this batch is delivered go into the emptied pending_ and wait for the
  // next round.
  batch.swap(pending_);
  for (auto& p : batch) {
    SlotRef slot = p.slot.lock();
    if (!slot || slot->ticket_ != p.ticket || !alive(slot->owner())) continue;
    complete(*slot, p.path);
  }
  return true;
}

std::shared_ptr<const Assets> Runtime::read(const std::string& path, std::string* error) {
  // Only files that parsed are cached, so a failed one is tried again at the next request. Screens
  // of the same path share one Assets.
  if (auto it = cache_.find(path); it != cache_.end()) return it->second;
  std::filesystem::path file = options_.appDir / (path + ".json");
  auto opened = openInFolder(options_.appDir, file);
  if (auto* why = std::get_if<std::string>(&opened)) {
    // Reached through a link out of the folder, it is refused as a path that leads out is.
    *error = *why == kOutsideFolder ? "load refused: '" + path + "' is not a screen inside the application folder"
                                    : "cannot read " + file.string() + ": " + *why;
    return nullptr;
  }
  std::string why;
  auto read = std::get<FolderFile>(opened).readAll(kMaxScreenFileBytes, &why);
  if (!read) {
    *error = "cannot read " + file.string() + ": " + why;
    return nullptr;
  }
  const std::string& text = *read;
  auto parsed = package::parse(text);
  if (auto* err = std::get_if<package::ParseError>(&parsed)) {
    *error = "screen file " + file.string() + " is malformed: " + err->message;
    return nullptr;
  }
  auto assets = std::make_shared<Assets>();
  assets->file = std::move(std::get<package::ScreenFile>(parsed));
  assets->path = path;
  auto slash = path.rfind('/');
  assets->folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
  assets->dir = options_.appDir / assets->folder;
  assets->root = options_.appDir;
  cache_[path] = assets;
  return assets;
}

void Runtime::complete(LoaderSlot& slot, const std::string& path) {
  std::string error;
  std::shared_ptr<const Assets> assets = read(path, &error);
  if (!assets) {
    log_.fault(error);
    slot.state_ = LoaderSlot::State::Empty;
    const auto& essential = options_.essential;
    // The first failure of an essential screen is kept as the fatal one and quits; other failures
    // just leave the slot empty.
    if (!fatal_ && std::find(essential.begin(), essential.end(), path) != essential.end()) {
      fatal_ = error;
      quit();
    }
    return;
  }
  auto screen = std::make_unique<Screen>(*this, assets, slot);
  logSoundFaults();
  Screen& s = *screen;
  // The screen is in its slot, on the stage and in live_ before its logic is made, so the logic
  // starts in a screen that is already shown. If making the logic fails, the screen stays up
  // without it.
  slot.screen_ = std::move(screen);
  slot.state_ = LoaderSlot::State::Showing;
  slot.addChild(s.rootRef());
  live_.push_back(&s);
  const uint64_t ticket = slot.ticket_;
  if (options_.logicFor) {
    guard(s.scope(), [&] { s.logic_ = options_.logicFor(s); });
    if (s.logic_) guard(s.scope(), [&] { s.logic_->start(); });
  }
  // The start may have closed the screen, or reloaded its slot.
  if (slot.ticket_ != ticket || slot.shown() != &s) return;
  auto snapshot = slot.complete_;
  for (const auto& e : snapshot)
    if (!e->removed) guard(e->handler.scope, e->handler.fn);
}

void Runtime::retire(std::unique_ptr<Screen> screen) {
  // Ends the screen before it is stored, so that no timer or listener of it runs while it waits to
  // be freed.
  kill(*screen);
  if (tearingDown_) return;   // freed right here, with the runtime
  graveyard_.push_back(std::move(screen));
}

void Runtime::kill(Screen& screen) {
  if (!screen.scope_->alive) return;
  // Cleared first: from here guard() refuses its callbacks, and a second kill() returns at once.
  screen.scope_->alive = false;
  screen.holder_ = nullptr;
  const ScopeToken* token = screen.scope_.get();
  // Nested screens first, then everything this one started.
  std::vector<SlotRef> owned;
  // The slots are gathered before any is unloaded, because unloading kills nested screens, which
  // erase from slots_ and would break this loop.
  for (const auto& [owner, weak] : slots_)
    if (owner.get() == token)
      if (SlotRef s = weak.lock()) owned.push_back(s);
  for (const auto& s : owned) s->unload();
  // The slot table must not keep the dead scope alive past this step.
  std::erase_if(slots_, [&](const auto& e) { return e.first.get() == token; });
  timers_.dropScope(token);
  ticker_.dropScope(token);
  bus_.dropScope(token);
  mixer_.dropScope(token);
  screen.sounds_.clear();
  // Its listeners end wherever it put them, on the stage or on another screen's pictures.
  for (const auto& weak : screen.scope_->listenedOn)
    if (ObjectRef o = weak.lock()) o->dropListenersOf(token);
  screen.scope_->listenedOn.clear();
  // The drag ends if the dragged object lies in this screen, even when another screen began it.
  if (ObjectRef d = drag_.lock(); d && screen.root().isAncestorOf(*d)) drag_.reset();
  std::erase(live_, &screen);
}

// --- frame steps -----------------------------------------------------------------

void Runtime::registerFrameStep(std::string name, std::function<void(Clip&)> step) {
  // Registering a name again replaces its earlier step.
  frameSteps_[std::move(name)] = std::move(step);
}

void Runtime::runFrameStep(Clip& clip, const std::string& name) {
  const Scope& scope = clip.context().scope;
  // A step is a handler of its own: what it lacks ends it, not whatever
  // moved the timeline (the making of a screen, a frame, another handler).
  guard(scope ? scope : system_, [&] {
    // The screen's own logic is asked first, and returning true means it handled the step.
    // Otherwise the shared table is tried, and a name found in neither is logged.
    if (scope && scope->screen && scope->screen->logic() && scope->screen->logic()->frameStep(name, clip)) return;
    if (auto it = frameSteps_.find(name); it != frameSteps_.end()) {
      it->second(clip);
      return;
    }
    log_.fault((scope ? scope->name : std::string("?")) + ": no frame step '" + name + "' for " + clip.className());
  });
}

// --- counters ------------------------------------------------------------------

Counters Runtime::counters() const {
  Counters c;
  c.screens = live_.size();
  c.timers = timers_.count();
  c.ticks = ticker_.count();
  c.stageListeners = stage_->listenerCount() + bus_.count();
  for (const Screen* s : live_) {
    const ScopeToken* token = s->scope().get();
    for (const auto& weak : token->listenedOn) {
      ObjectRef o = weak.lock();
      // Leaves out the stage, whose listeners are counted above, as well as objects off the stage
      // and those in the listener's own screen.
      if (o && o != stage_ && o->stage() == stage_.get() && shownBy(*o) != s) c.otherListeners += o->listenersOf(token);
    }
  }
  c.channels = mixer_.count();
  return c;
}

std::vector<Screen*> Runtime::liveScreens() const { return live_; }

const Screen* Runtime::shownBy(const DisplayObject& object) const {
  // Climbs until it meets the root of a slot's shown screen, so an object in a nested screen is
  // credited to the innermost one.
  for (const DisplayObject* o = &object; o->parent(); o = o->parent())
    if (auto* slot = dynamic_cast<const LoaderSlot*>(o->parent()); slot && slot->shown() && &slot->shown()->root() == o)
      return slot->shown();
  return nullptr;
}

}  // namespace pelmora
