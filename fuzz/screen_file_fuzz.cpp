// Feeds arbitrary bytes to the screen-file reader. Whatever it is given,
// the reader must answer with a screen or with one error that says what is
// wrong, and a screen it accepts must come back unchanged through the writer.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "package/screen_file.h"

using namespace pelmora::package;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto parsed = parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (auto* err = std::get_if<ParseError>(&parsed)) {
    if (err->message.empty()) {
      std::fprintf(stderr, "an error without a message\n");
      std::abort();
    }
    return 0;
  }
  const ScreenFile& screen = std::get<ScreenFile>(parsed);
  auto again = parse(serialize(screen));
  if (auto* err = std::get_if<ParseError>(&again)) {
    std::fprintf(stderr, "the written screen does not read back: %s\n", err->message.c_str());
    std::abort();
  }
  if (std::get<ScreenFile>(again) != screen) {
    std::fprintf(stderr, "the written screen reads back different\n");
    std::abort();
  }
  return 0;
}
