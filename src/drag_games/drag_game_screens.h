// The screens whose logic lives in this folder.
#pragma once

namespace pelmora {
class Registry;
void registerDragGameScreens(Registry& r);
}  // namespace pelmora
