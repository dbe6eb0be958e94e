#include "platform/host/web/upload_name.h"

#include <cctype>
#include <cstddef>

namespace host::web {

namespace {

bool ends_with_ignoring_case(std::string_view name, std::string_view tail) {
  if (name.size() < tail.size()) {
    return false;
  }
  const std::string_view end = name.substr(name.size() - tail.size());
  for (std::size_t k = 0; k < tail.size(); ++k) {
    if (std::tolower(static_cast<unsigned char>(end[k])) != tail[k]) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool upload_name_accepted(std::string_view name) {
  if (name.empty() || name.front() == '.') {
    return false;
  }
  for (const char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) {
      return false;
    }
  }
  return ends_with_ignoring_case(name, ".zbl") || ends_with_ignoring_case(name, ".grd") ||
         ends_with_ignoring_case(name, ".bmp");
}

}  // namespace host::web
