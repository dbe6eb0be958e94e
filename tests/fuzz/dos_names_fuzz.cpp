// Fuzz target for the DOS name patterns: a pattern and a name (the input cut
// at its first newline). '*' matches everything, a pattern without wildcards
// is the name itself in any case, the case of the name never matters, and
// the name order is a strict order.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "platform/dos/dos_pattern.h"

using fuzz::check;

namespace {

std::string other_case(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    const auto u = static_cast<unsigned char>(c);
    c = static_cast<char>(std::isupper(u) ? std::tolower(u) : std::toupper(u));
  }
  return out;
}

bool has_wildcard(std::string_view text) {
  return text.find_first_of("*?") != std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t cut = input.find('\n');
  const std::string_view pattern = input.substr(0, cut);
  const std::string_view name = cut == std::string_view::npos ? "" : input.substr(cut + 1);

  const bool match = dos::matches_pattern(pattern, name);
  check(dos::matches_pattern("*", name));
  check(match == dos::matches_pattern(pattern, other_case(name)));
  if (!has_wildcard(pattern)) {
    check(match == dos::same_name_ignoring_case(pattern, name));
  }
  if (!has_wildcard(name)) {
    check(dos::matches_pattern(name, name));
    check(dos::matches_pattern(other_case(name), name));
  }
  check(dos::same_name_ignoring_case(pattern, name) ==
        dos::same_name_ignoring_case(other_case(pattern), name));
  check(!dos::name_before(name, name));
  check(!(dos::name_before(pattern, name) && dos::name_before(name, pattern)));
  check(dos::name_before(pattern, name) || dos::name_before(name, pattern) || pattern == name);
  return 0;
}
