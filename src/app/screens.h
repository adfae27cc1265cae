// Every screen of the application and the logic that runs it: the one
// place that knows the shell and every mechanic together.
#pragma once

#include "shell/registry.h"

namespace pelmora {

const Registry& screens();

}  // namespace pelmora
