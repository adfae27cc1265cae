// Scripts of pointer actions and waits that drive a headless run:
//
//   wait 2000            let 2000 ms of virtual time pass
//   click 960 540        press and release at a stage point
//   click @a3            ... at the centre of the topmost shown instance named a3
//   click @window/ld/ld/a3   ... of the instance at that path of names from the stage
//   press X Y | release X Y | move X Y | dblclick X Y   (each also takes @name)
//   drag @a1 @b2         press on a1, move to b2 in steps, release there
//   frame shot.png       write what the stage shows to a PNG file
//   # a comment
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "scene/geometry.h"

namespace pelmora {

class Runtime;
class Renderer;

struct ScriptStep {
  enum class Kind { Wait, Press, Release, Move, Click, DoubleClick, Drag, Frame };
  Kind kind = Kind::Wait;
  int line = 0;
  int64_t ms = 0;
  // A point is given either as coordinates or as an instance to aim at.
  std::optional<Point> at;
  std::string target;
  std::optional<Point> to;
  std::string toTarget;
  std::string file;
};

// A wait is at most a day of virtual time; numbers are finite.
inline constexpr int64_t kMaxScriptWaitMs = int64_t(24) * 60 * 60 * 1000;

std::variant<std::vector<ScriptStep>, std::string> parseScript(const std::string& text);
// The text of a script file, or (in `error`) why it cannot be read.
std::optional<std::string> readScriptFile(const std::string& file, std::string* error);

// The topmost shown instance of a name, or the instance at a path of names
// from the stage ("window/ld/a1"; unnamed containers between are passed through).
class DisplayObject;
DisplayObject* findInstance(Runtime& rt, const std::string& target);
// The centre of that instance's bounds on the stage, if it is there.
std::optional<Point> locate(Runtime& rt, const std::string& target);

// Runs the steps; false, with a message on `err`, at the first step that cannot run.
bool runScript(Runtime& rt, Renderer& renderer, const std::vector<ScriptStep>& steps, std::ostream& err);

}  // namespace pelmora
