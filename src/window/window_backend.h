// The window backend: SDL2 for the window, the pointer and the sound.
#pragma once

#include <memory>

#include "backends/backend.h"

namespace pelmora {

// Null, with a message on standard error, when no window can be opened.
std::unique_ptr<Backend> makeWindowBackend(const AppOptions& options);

}  // namespace pelmora
