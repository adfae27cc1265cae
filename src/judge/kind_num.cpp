/*
 * Reads a kind number from a clip's class name, giving 0 for anything that has none.
 */
#include "judge/kind_num.h"

#include "scene/clip.h"
#include "scene/names.h"

namespace pelmora {

int kindNum(std::string_view className) { return numberAfter(className, 2).value_or(0); }

int kindNum(const DisplayObject& item) {
  auto* clip = dynamic_cast<const Clip*>(&item);
  return clip ? kindNum(clip->className()) : 0;
}

}  // namespace pelmora
