// Fuzz target for the SVG writer on any table: records of every kind with
// any numbers, any grid a grid file may hold, any scale. The document must be well-formed XML and
// every number in it finite.
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "fuzz_check.h"
#include "render/drawing_render.h"
#include "render/svg_drawing.h"
#include "vector/drawing_files.h"

using fuzz::check;

namespace {

constexpr char kKinds[] = "mnxlceaghwXt*";

zorbel::comando_rec record_of(fuzz::Input& in) {
  zorbel::comando_rec r{};
  for (int16_t* field : {&r.x1, &r.x2, &r.y1, &r.y2, &r.pangolo, &r.fangolo, &r.raggio, &r.curv}) {
    const int n = in.number();
    *field = static_cast<int16_t>(n);
  }
  const uint8_t kind = in.byte();
  std::string linea(1, kind < 200 ? kKinds[kind % (sizeof kKinds - 1)] : static_cast<char>(kind));
  linea += in.text(sizeof r.linea - 2);
  std::string text = in.text(sizeof r.text - 1);
  if (text.empty()) {
    text = "*";
  }
  linea.copy(r.linea, sizeof r.linea - 1);
  text.copy(r.text, sizeof r.text - 1);
  return r;
}

ZORBEL_FUZZ_CHECKER bool name_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == ':' || c == '-' || c == '_' ||
         c == '.';
}

// After '&': a known entity or a character reference, up to its ';'.
ZORBEL_FUZZ_CHECKER bool entity_at(std::string_view text, size_t at) {
  for (const std::string_view name : {"amp;", "lt;", "gt;", "quot;", "apos;"}) {
    if (text.substr(at + 1, name.size()) == name) {
      return true;
    }
  }
  if (text.substr(at + 1, 1) != "#") {
    return false;
  }
  size_t k = at + 2;
  const bool hex = k < text.size() && text[k] == 'x';
  k += hex ? 1 : 0;
  const size_t digits = k;
  while (k < text.size() && (hex ? std::isxdigit(static_cast<unsigned char>(text[k]))
                                 : std::isdigit(static_cast<unsigned char>(text[k])))) {
    ++k;
  }
  return k > digits && k < text.size() && text[k] == ';';
}

// A word of an attribute's value that reads as a number is finite, and no
// word spells a NaN or an infinity.
ZORBEL_FUZZ_CHECKER void check_word(std::string_view word) {
  if (word.empty() || word[0] == '#') {
    return;
  }
  for (size_t k = 0; k + 3 <= word.size(); ++k) {
    const auto lower = [&word](size_t at) {
      return static_cast<char>(std::tolower(static_cast<unsigned char>(word[at])));
    };
    const char a = lower(k), b = lower(k + 1), c = lower(k + 2);
    check(!(a == 'n' && b == 'a' && c == 'n') && !(a == 'i' && b == 'n' && c == 'f'));
  }
  const size_t sign = word[0] == '+' ? 1 : 0;  // from_chars takes no '+'
  double number = 0;
  const auto [end, error] = std::from_chars(word.data() + sign, word.data() + word.size(), number);
  if (end != word.data() + sign) {
    check(error == std::errc{} && std::isfinite(number));
  }
}

// Every number of an attribute's value is finite.
ZORBEL_FUZZ_CHECKER void check_numbers(std::string_view value) {
  size_t start = 0;
  for (size_t k = 0; k <= value.size(); ++k) {
    const char c = k < value.size() ? value[k] : ' ';
    if (c == ' ' || c == ',' || c == '(' || c == ')' || c == ';' || c == ':' || c == '\n') {
      check_word(value.substr(start, k - start));
      start = k + 1;
    }
  }
}

// A small XML checker: one root element, nested tags that close in order,
// attributes quoted, '<' and '&' only where XML allows them.
ZORBEL_FUZZ_CHECKER void check_xml(std::string_view doc) {
  std::vector<std::string_view> open;
  bool root_seen = false;
  size_t at = 0;
  if (doc.substr(0, 5) == "<?xml") {
    at = doc.find("?>");
    check(at != std::string_view::npos);
    at += 2;
  }
  while (at < doc.size()) {
    const char c = doc[at];
    if (c == '&') {
      check(entity_at(doc, at));
      ++at;
      continue;
    }
    if (c != '<') {
      check(!open.empty() || std::isspace(static_cast<unsigned char>(c)));
      check(c != '>');
      ++at;
      continue;
    }
    if (doc.substr(at, 4) == "<!--") {
      const size_t end = doc.find("-->", at + 4);
      check(end != std::string_view::npos);
      at = end + 3;
      continue;
    }
    const bool closing = doc.substr(at, 2) == "</";
    size_t k = at + (closing ? 2 : 1);
    const size_t name_start = k;
    while (k < doc.size() && name_char(doc[k])) {
      ++k;
    }
    const std::string_view name = doc.substr(name_start, k - name_start);
    check(!name.empty() && !std::isdigit(static_cast<unsigned char>(name[0])));
    if (closing) {
      check(!open.empty() && open.back() == name);
      open.pop_back();
      check(k < doc.size() && doc[k] == '>');
      at = k + 1;
      continue;
    }
    check(!open.empty() || !root_seen);
    // Attributes.
    for (;;) {
      while (k < doc.size() && std::isspace(static_cast<unsigned char>(doc[k]))) {
        ++k;
      }
      check(k < doc.size());
      if (doc[k] == '>' || doc.substr(k, 2) == "/>") {
        break;
      }
      const size_t attribute_start = k;
      while (k < doc.size() && name_char(doc[k])) {
        ++k;
      }
      const std::string_view attribute = doc.substr(attribute_start, k - attribute_start);
      check(!attribute.empty() && k + 1 < doc.size() && doc[k] == '=');
      const char quote = doc[k + 1];
      check(quote == '"' || quote == '\'');
      const size_t end = doc.find(quote, k + 2);
      check(end != std::string_view::npos);
      const std::string_view value = doc.substr(k + 2, end - k - 2);
      for (size_t v = 0; v < value.size(); ++v) {
        check(value[v] != '<');
        if (value[v] == '&') {
          check(entity_at(value, v));
        }
      }
      if (attribute.find("href") == std::string_view::npos) {
        check_numbers(value);
      }
      k = end + 1;
      check(k < doc.size() &&
            (std::isspace(static_cast<unsigned char>(doc[k])) || doc[k] == '>' || doc[k] == '/'));
    }
    if (doc[k] == '>') {
      open.push_back(name);
      at = k + 1;
    } else {
      at = k + 2;
    }
    root_seen = true;
  }
  check(root_seen && open.empty());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  check(zorbel::render::start_graphics());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  zorbel::render::Drawing drawing;
  // The grid as a drawing's grid file may give it; the records anything at all.
  const int16_t range = in.raw16();
  const int16_t approximation = in.raw16();
  if (zorbel::drawing_files::grid_allowed(range, approximation, 639, 479)) {
    drawing.range = range;
    drawing.approximation = approximation;
  }
  const uint8_t flags = in.byte();
  const bool with_grid = (flags & 1) != 0;
  const int scale = 1 + (flags >> 1) % 4;
  while (!in.done() && drawing.records.size() < static_cast<size_t>(zorbel::kRecordCount)) {
    drawing.records.push_back(record_of(in));
  }
  check_xml(zorbel::render::svg_drawing(drawing, with_grid, scale));
  return 0;
}
