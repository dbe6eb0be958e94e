// Fuzz target for the script language (ZORBEL_SCRIPT): any text is read as a
// script or refused with the line at fault; a script's actions come in time
// order and end by its end.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "platform/host/script/script.h"

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  size_t lines = 1;
  for (const char c : text) {
    lines += c == '\n' ? 1 : 0;
  }
  try {
    const host::script::Script script = host::script::parse_script(text);
    std::uint64_t last = 0;
    for (const host::script::Action& action : script.actions) {
      check(action.at_ms >= last);
      last = action.at_ms;
      if (action.kind == host::script::ActionKind::keys) {
        check(!action.keys.empty());
      }
    }
    check(script.end_ms >= last);
  } catch (const host::script::ScriptSyntaxError& error) {
    check(error.line_number >= 1 && static_cast<size_t>(error.line_number) <= lines);
  }
  return 0;
}
