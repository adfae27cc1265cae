// The two ways to run the same runtime: in a window with sound, or headless
// on virtual time. main() picks one at start.
#pragma once

#include <memory>

#include "app/app.h"

namespace pelmora {

class Backend {
 public:
  virtual ~Backend() = default;
  // Runs until the application ends; the process's exit status.
  virtual int run(Runtime& rt) = 0;
};

std::unique_ptr<Backend> makeHeadlessBackend(const AppOptions& options);
// Null, with a message on standard error, when no window can be opened.
std::unique_ptr<Backend> makeWindowBackend(const AppOptions& options);

}  // namespace pelmora
