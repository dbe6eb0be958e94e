// Fuzz target for the input script of a run in memory (ZORBEL_GRAPHICS_INPUT):
// any text gives its events in time order, each of them whole, or the line
// at fault with why and no events.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "platform/host/memory/input_script.h"

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  int lines = 1;
  for (const char c : text) {
    lines += c == '\n' ? 1 : 0;
  }
  const host::memory::InputScript script = host::memory::parse_input_script(text);
  if (script.error_line != 0) {
    check(script.error_line >= 1 && script.error_line <= lines);
    check(!script.why.empty() && script.events.empty());
    return 0;
  }
  std::uint64_t last = 0;
  for (const host::memory::InputEvent& event : script.events) {
    check(event.at_ms >= last);
    last = event.at_ms;
    if (event.kind == host::memory::InputKind::key) {
      check(!event.keys.empty());
    }
    if (event.kind == host::memory::InputKind::move) {
      check(event.x >= 0 && event.x < 640 && event.y >= 0 && event.y < 480);
    }
  }
  return 0;
}
