/*
 * Builds a screen from its assets and gives its logic the lookups by name that handlers use. The
 * constructor has a sound prepared for every definition in the file, so sound() only joins a
 * definition to samples already asked for. need(), sound() and createInstance() throw MissingAsset
 * for an absent name, while find() returns null.
 */
#include "scene/screen.h"

#include "scene/errors.h"
#include "scene/runtime.h"

namespace pelmora {

// The initialisers run in the order the members are declared: makeScope() reads the path through
// assets_, as the parameter is already moved from, so assets_ must stay declared before scope_.
Screen::Screen(Runtime& runtime, std::shared_ptr<const Assets> assets, LoaderSlot& holder)
    : runtime_(runtime), assets_(std::move(assets)), scope_(makeScope(assets_->path, this)), holder_(&holder) {
  auto ctx = std::make_shared<ClipContext>(ClipContext{assets_, &runtime_, scope_});
  root_ = Clip::create(ctx, assets_->file.root);
  for (const auto& [name, def] : assets_->file.sounds) sounds_.emplace(name, runtime_.sounds().prepare(*assets_, def));
}

Screen::~Screen() {
  // Sounds and timers may hold the scope token longer than the screen lives. Marking it dead first
  // means that whatever the logic's destruction sets off finds no live scope and no pointer to a
  // half-destroyed screen.
  scope_->alive = false;
  scope_->screen = nullptr;
  // The logic goes first: it may hold slots whose screens refer back here.
  logic_.reset();
}

Screen* Screen::opener() const {
  if (!holder_ || !holder_->owner()) return nullptr;
  return holder_->owner()->screen;
}

Sound Screen::sound(std::string_view symbol) const {
  const package::SoundDef* def = assets_->file.sound(symbol);
  if (!def) throw MissingAsset(path(), "sound '" + std::string(symbol) + "'");
  auto it = sounds_.find(symbol);
  return Sound(runtime_, scope_, assets_, def, it == sounds_.end() ? nullptr : it->second);
}

ClipRef Screen::createInstance(std::string_view className) const {
  const package::Symbol* sym = assets_->file.symbol(className);
  if (!sym) throw MissingAsset(path(), "symbol '" + std::string(className) + "'");
  return Clip::create(root_->contextRef(), *sym);
}

Clip& ScreenLogic::need(std::string_view name) const { return need(screen_.root(), name); }

Clip& ScreenLogic::need(const Container& in, std::string_view name) const {
  // A child of that name that is not a Clip counts as missing too, since the cast gives null for
  // both.
  if (auto* c = dynamic_cast<Clip*>(in.find(name))) return *c;
  std::string where = in.name().empty() ? std::string() : " in '" + in.name() + "'";
  throw MissingAsset(screen_.path(), "instance '" + std::string(name) + "'" + where);
}

Clip* ScreenLogic::find(std::string_view name) const { return dynamic_cast<Clip*>(screen_.root().find(name)); }

SlotRef ScreenLogic::makeSlot() const { return rt().makeSlot(scope(), screen_.folder()); }

TimerId ScreenLogic::setTimeout(int64_t ms, std::function<void()> fn) const {
  return rt().setTimeout(scope(), ms, std::move(fn));
}

TimerId ScreenLogic::setInterval(int64_t ms, std::function<void()> fn) const {
  return rt().setInterval(scope(), ms, std::move(fn));
}

void ScreenLogic::log(std::string line) const { rt().log().write(std::move(line)); }

void ScreenLogic::step(const std::function<void()>& fn) const { rt().guard(scope(), fn); }

}  // namespace pelmora
