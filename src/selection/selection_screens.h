// The screens whose logic lives in this folder.
#pragma once

namespace pelmora {
class Registry;
void registerSelectionScreens(Registry& r);
}  // namespace pelmora
