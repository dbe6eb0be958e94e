// Fuzz target for the page's rule for uploaded file names: an accepted name
// is one plain file of the editor's directory that its listings show and a
// save may replace, never a working file, whatever the bytes.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "platform/dos/file_replace.h"
#include "platform/host/web/upload_name.h"

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view name(reinterpret_cast<const char*>(data), size);
  const bool accepted = host::web::upload_name_accepted(name);
  std::string other_case(name);
  for (char& c : other_case) {
    const auto u = static_cast<unsigned char>(c);
    c = static_cast<char>(std::isupper(u) ? std::tolower(u) : std::toupper(u));
  }
  check(accepted == host::web::upload_name_accepted(other_case));
  if (!accepted) {
    return 0;
  }
  check(!dos::is_replacement_file(name));
  check(name.size() > 4 && name.front() != '.');
  check(name.find_first_of("/\\\n\r") == std::string_view::npos);
  check(name.find('\0') == std::string_view::npos);
  std::string tail(name.substr(name.size() - 4));
  for (char& c : tail) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  check(tail == ".zbl" || tail == ".grd" || tail == ".bmp");
  return 0;
}
