#include "platform/dos/drives.h"

#include <cstdlib>

namespace dos {

namespace {

bool is_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::optional<std::string> variable(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr || *value == '\0') {
    return std::nullopt;
  }
  return std::string(value);
}

}  // namespace

bool is_drive_name(std::string_view text) {
  return text.size() == 2 && is_letter(text[0]) && text[1] == ':';
}

std::optional<std::string> drive_directory(char letter) {
  if (!is_letter(letter)) {
    return std::nullopt;
  }
  const char drive = upper(letter);
  if (std::optional<std::string> set = variable(std::string("ZORBEL_DRIVE_") + drive)) {
    return set;
  }
  return drive == 'C' ? variable("HOME") : std::nullopt;
}

}  // namespace dos
