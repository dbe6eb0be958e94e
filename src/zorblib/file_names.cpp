#include "zorblib/file_names.h"

#include <cstring>

#include "zorblib/messages.h"

namespace zorbel {

CurrentFile current_file;

void reset(CurrentFile& current) {
  current = CurrentFile{};
}

namespace {

constexpr int kMaxBaseName = 8;

bool allowed_in_name(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
    return true;
  }
  return std::strchr("!#$%&'()-@^_`{}~", c) != nullptr && c != '\0';
}

}  // namespace

bool plain_base_name(const char* name) {
  for (const char* c = name; *c != '\0'; ++c) {
    if (!allowed_in_name(static_cast<unsigned char>(*c))) {
      return false;
    }
  }
  return true;
}

int16_t base_name_refusal(const char* name) {
  if (std::strlen(name) > static_cast<size_t>(kMaxBaseName)) {
    return kMaxEightCharacters;
  }
  return plain_base_name(name) ? 0 : kInsertionError;
}

}  // namespace zorbel
