#include "platform/host/web/dom_keys.h"

#include <array>
#include <utility>

namespace host::web {

namespace {

constexpr int kFirstFunctionScanCode = 59;  // F1; F10 is 68

struct NamedKey {
  std::string_view name;
  int first;
  int second;  // -1: a one-code key
};

constexpr std::array<NamedKey, 15> kNamedKeys = {{
    {"Enter", 13, -1},
    {"Backspace", 8, -1},
    {"Escape", 27, -1},
    {"Esc", 27, -1},
    {"Tab", 9, -1},
    {"ArrowUp", 0, 72},
    {"ArrowDown", 0, 80},
    {"ArrowLeft", 0, 75},
    {"ArrowRight", 0, 77},
    {"Home", 0, 71},
    {"End", 0, 79},
    {"PageUp", 0, 73},
    {"PageDown", 0, 81},
    {"Insert", 0, 82},
    {"Delete", 0, 83},
}};

}  // namespace

std::vector<int> codes_for_dom_key(std::string_view key) {
  if (key.size() == 1) {
    const unsigned char c = static_cast<unsigned char>(key[0]);
    if (c >= 32 && c <= 126) {
      return {c};
    }
    return {};
  }
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == key) {
      if (named.second < 0) {
        return {named.first};
      }
      return {named.first, named.second};
    }
  }
  if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F') {
    int number = 0;
    for (const char c : key.substr(1)) {
      if (c < '0' || c > '9') {
        return {};
      }
      number = number * 10 + (c - '0');
    }
    if (number >= 1 && number <= 10 && key[1] != '0') {
      return {0, kFirstFunctionScanCode + number - 1};
    }
  }
  return {};
}

}  // namespace host::web
