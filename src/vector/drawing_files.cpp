#include "vector/drawing_files.h"

#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace zorbel {

namespace drawing_files {

namespace {

constexpr char kCtrlZ = '\x1a';
constexpr int kFieldsPerRecord = 10;
constexpr const char* kLineEnd = "\r\n";

bool is_separator(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The word a field is written as: its text up to the first separator, so the
// file always reads back with ten fields a record; "*" when that is empty.
std::string field_word(const char* field, size_t capacity) {
  std::string word;
  for (size_t k = 0; k < capacity && field[k] != '\0'; ++k) {
    if (is_separator(field[k]) || field[k] == kCtrlZ) {
      break;
    }
    word.push_back(field[k]);
  }
  return word.empty() ? std::string("*") : word;
}

void put_number(std::string& out, int16_t value) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%d", value);
  out += digits;
  out += kLineEnd;
}

// Splits the text into its words, stopping at a Ctrl-Z, and counts the lines
// (LF ends one) so a fault can say where it is.
class Words {
 public:
  explicit Words(std::string_view bytes) : bytes_(bytes.substr(0, bytes.find(kCtrlZ))) {}

  std::optional<std::string_view> next() {
    while (at_ < bytes_.size() && is_separator(bytes_[at_])) {
      line_ += bytes_[at_] == '\n' ? 1 : 0;
      ++at_;
    }
    if (at_ == bytes_.size()) {
      return std::nullopt;
    }
    const size_t start = at_;
    while (at_ < bytes_.size() && !is_separator(bytes_[at_])) {
      ++at_;
    }
    return bytes_.substr(start, at_ - start);
  }

  // The line of the word next() gave last, or of the end when it gave none.
  int line() const { return line_; }

 private:
  std::string_view bytes_;
  size_t at_ = 0;
  int line_ = 1;
};

// A word as a message shows it: quoted, cut short, bytes that do not print
// as \xHH.
std::string shown(std::string_view word) {
  constexpr size_t kShownLength = 20;
  std::string text = "\"";
  for (size_t k = 0; k < word.size() && k < kShownLength; ++k) {
    const auto c = static_cast<unsigned char>(word[k]);
    if (c >= 0x20 && c < 0x7f) {
      text.push_back(static_cast<char>(c));
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      text += escaped;
    }
  }
  text += word.size() > kShownLength ? "...\"" : "\"";
  return text;
}

// A whole word that is a decimal number with an optional sign and fits 16 bits.
std::optional<int16_t> to_number(std::string_view word) {
  size_t k = 0;
  bool negative = false;
  if (k < word.size() && (word[k] == '+' || word[k] == '-')) {
    negative = word[k] == '-';
    ++k;
  }
  if (k == word.size()) {
    return std::nullopt;
  }
  long value = 0;
  for (; k < word.size(); ++k) {
    if (word[k] < '0' || word[k] > '9') {
      return std::nullopt;
    }
    value = value * 10 + (word[k] - '0');
    if (value > 32768) {
      return std::nullopt;
    }
  }
  if (negative) {
    value = -value;
  }
  if (value > std::numeric_limits<int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int16_t>(value);
}

// Copies a word into a fixed text field, cut to leave room for the terminator.
// A NUL byte would end the text early, so such a word is refused.
bool copy_word(std::string_view word, char* field, size_t capacity) {
  if (word.find('\0') != std::string_view::npos) {
    return false;
  }
  const size_t length = word.size() < capacity - 1 ? word.size() : capacity - 1;
  std::memset(field, 0, capacity);
  std::memcpy(field, word.data(), length);
  return true;
}

}  // namespace

std::string zbl_text(const comando_rec* records, int count) {
  std::string out;
  for (int k = 0; k < count; ++k) {
    const comando_rec& r = records[k];
    out += field_word(r.linea, sizeof r.linea);
    out += kLineEnd;
    for (int16_t value : {r.x1, r.x2, r.y1, r.y2, r.pangolo, r.fangolo, r.raggio, r.curv}) {
      put_number(out, value);
    }
    out += field_word(r.text, sizeof r.text);
    out += kLineEnd;
  }
  return out;
}

std::string grd_text(int16_t range, int16_t approximation) {
  std::string out;
  put_number(out, range);
  put_number(out, approximation);
  return out;
}

int16_t message_for(Problem problem) {
  switch (problem) {
    case Problem::bad_drawing:
      return 2;
    case Problem::bad_grid:
      return 8;
    case Problem::none:
      break;
  }
  return 0;
}

DrawingRead read_zbl(std::string_view bytes) {
  DrawingRead result;
  Words words(bytes);
  auto refused = [](int line, std::string why) {
    DrawingRead bad;
    bad.problem = Problem::bad_drawing;
    bad.line = line;
    bad.why = std::move(why);
    return bad;
  };
  static constexpr const char* kFieldNames[] = {"x1",      "x2",      "y1",     "y2",
                                                "pangolo", "fangolo", "raggio", "curv"};
  for (int block_number = 1;; ++block_number) {
    std::string_view block[kFieldsPerRecord];
    int lines[kFieldsPerRecord] = {};
    int found = 0;
    while (found < kFieldsPerRecord) {
      const std::optional<std::string_view> word = words.next();
      if (!word) {
        break;
      }
      lines[found] = words.line();
      block[found++] = *word;
    }
    if (found == 0) {
      return result;
    }
    const std::string record_name = "record " + std::to_string(block_number);
    if (found < kFieldsPerRecord) {
      return refused(lines[0], record_name + " begins here but the file ends after " +
                                   std::to_string(found) + " of its 10 fields");
    }
    comando_rec record{};
    if (!copy_word(block[0], record.linea, sizeof record.linea)) {
      return refused(lines[0], "the kind " + shown(block[0]) + " holds a NUL byte");
    }
    if (!copy_word(block[9], record.text, sizeof record.text)) {
      return refused(lines[9], "the text " + shown(block[9]) + " holds a NUL byte");
    }
    int16_t* const numbers[] = {&record.x1,      &record.x2,      &record.y1,     &record.y2,
                                &record.pangolo, &record.fangolo, &record.raggio, &record.curv};
    for (int k = 0; k < 8; ++k) {
      const std::optional<int16_t> value = to_number(block[k + 1]);
      if (!value) {
        return refused(lines[k + 1], std::string(kFieldNames[k]) + " of " + record_name + " is " +
                                         shown(block[k + 1]) +
                                         ", not a number from -32768 to 32767");
      }
      *numbers[k] = *value;
    }
    if (result.records.size() < static_cast<size_t>(kRecordCount)) {
      result.records.push_back(record);
    } else {
      result.more_than_table = true;
    }
  }
}

GridRead read_grd(std::string_view bytes, int16_t max_x, int16_t max_y) {
  Words words(bytes);
  auto refused = [](int line, std::string why) {
    GridRead bad;
    bad.problem = Problem::bad_grid;
    bad.line = line;
    bad.why = std::move(why);
    return bad;
  };
  const std::optional<std::string_view> range_word = words.next();
  const int range_line = words.line();
  if (!range_word) {
    return refused(range_line, "the file ends before the grid range");
  }
  const std::optional<int16_t> range = to_number(*range_word);
  if (!range) {
    return refused(range_line, "the grid range is " + shown(*range_word) + ", not a number");
  }
  if (*range < 1 || *range > kMaxRange) {
    return refused(range_line, "the grid range " + std::to_string(*range) + " is not 1 to " +
                                   std::to_string(kMaxRange));
  }
  const std::optional<std::string_view> approximation_word = words.next();
  const int approximation_line = words.line();
  if (!approximation_word) {
    return refused(approximation_line, "the file ends before the pixel approximation");
  }
  const std::optional<int16_t> approximation = to_number(*approximation_word);
  if (!approximation) {
    return refused(approximation_line,
                   "the pixel approximation is " + shown(*approximation_word) + ", not a number");
  }
  if (!grid_allowed(*range, *approximation, max_x, max_y)) {
    return refused(approximation_line, "the pixel approximation " + std::to_string(*approximation) +
                                           " leaves a grid step the conversions cannot use");
  }
  GridRead good;
  good.range = *range;
  good.approximation = *approximation;
  return good;
}

bool grid_allowed(int16_t range, int16_t approximation, int16_t max_x, int16_t max_y) {
  if (range < 1 || range > kMaxRange) {
    return false;
  }
  for (const int step : {(max_x - 191) / range, (max_y - 47) / range}) {
    const int divisor = step + approximation;
    if (divisor <= 0 || divisor > std::numeric_limits<int16_t>::max()) {
      return false;
    }
  }
  return true;
}

}  // namespace drawing_files

}  // namespace zorbel
