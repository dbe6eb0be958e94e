#include "vector/drawing_files.h"

#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "zorblib/messages.h"

namespace zorbel {

namespace drawing_files {

namespace {

constexpr char kCtrlZ = '\x1a';
constexpr int kFieldsPerRecord = 10;
constexpr const char* kLineEnd = "\r\n";
// How much of a damaged word a message shows; a word that goes wrong is read
// on to its end, or this far, so that it can be shown.
constexpr size_t kShownBytes = 20;
constexpr const char* kFieldNames[] = {"x1",      "x2",      "y1",     "y2",
                                       "pangolo", "fangolo", "raggio", "curv"};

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

int16_t message_for(const ReadFault& fault) {
  switch (fault.kind) {
    case ReadFault::Kind::drawing_unreadable:
      return kFileNotFound;
    case ReadFault::Kind::drawing_damaged:
      return kInsertionError;
    case ReadFault::Kind::grid_missing:
    case ReadFault::Kind::grid_damaged:
      return kFileOrGridRefused;
    case ReadFault::Kind::none:
      break;
  }
  return 0;
}

void Field::start(size_t text_capacity) {
  capacity = text_capacity < sizeof text ? text_capacity : sizeof text;
  length = 0;
  negative = false;
  value = 0;
  digits = 0;
  bad = false;
  seen_length = 0;
}

std::string Field::shown() const {
  std::string out = "\"";
  for (size_t k = 0; k < seen_length; ++k) {
    const auto c = static_cast<unsigned char>(seen[k]);
    if (c >= 0x20 && c < 0x7f) {
      out.push_back(static_cast<char>(c));
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      out += escaped;
    }
  }
  out += length > seen_length ? "...\"" : "\"";
  return out;
}

bool Field::add(char c) {
  if (seen_length < kShownBytes) {
    seen[seen_length++] = c;
  }
  if (bad) {  // read on only to be shown
    ++length;
    return false;
  }
  if (capacity > 0) {
    // A NUL byte would end the text early, so such a word is refused.
    bad = bad || c == '\0';
    if (length + 1 < capacity) {
      text[length] = c;
    }
  } else if (length == 0 && (c == '+' || c == '-')) {
    negative = c == '-';
  } else if (c >= '0' && c <= '9') {
    value = value * 10 + (c - '0');
    ++digits;
    bad = bad || value > 32768;
  } else {
    bad = true;
  }
  ++length;
  return !bad;
}

std::optional<int16_t> Field::number() const {
  if (bad || digits == 0) {
    return std::nullopt;
  }
  const long signed_value = negative ? -value : value;
  if (signed_value > std::numeric_limits<int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int16_t>(signed_value);
}

void Field::copy_to(char* field) const {
  std::memset(field, 0, capacity);
  std::memcpy(field, text, length < capacity - 1 ? length : capacity - 1);
}

bool WordScanner::take(std::string_view piece) {
  for (const char c : piece) {
    if (done_) {
      break;
    }
    if (c == kCtrlZ) {
      end_word();
      done_ = true;
    } else if (is_separator(c)) {
      end_word();
      line_ += c == '\n' ? 1 : 0;
    } else {
      if (!in_word_) {
        in_word_ = true;
        begin_word();
      }
      // A bad word is read on far enough to be shown, then refused.
      if (!field_.add(c) && field_.length > kShownBytes) {
        end_word();
      }
    }
  }
  // The outcome is known once a word has gone wrong: what this piece holds of
  // it is all that is shown.
  if (in_word_ && field_.bad) {
    end_word();
  }
  return !done_;
}

void ZblReader::begin_word() {
  word_line_ = line_;
  if (index_ == 0) {
    block_line_ = line_;
  }
  field_.start(index_ == 0 ? sizeof record_.linea : index_ == 9 ? sizeof record_.text : 0);
}

void ZblReader::fail(std::string why) {
  bad_ = true;
  done_ = true;
  result_.fault = {ReadFault::Kind::drawing_damaged, {}, word_line_, std::move(why)};
}

void ZblReader::end_word() {
  if (!in_word_) {
    return;
  }
  in_word_ = false;
  const std::string record_name = "record " + std::to_string(blocks_ + 1);
  if (index_ == 0 || index_ == 9) {
    if (field_.bad) {
      fail(std::string(index_ == 0 ? "the kind " : "the text ") + field_.shown() + " of " +
           record_name + " holds a NUL byte");
      return;
    }
    field_.copy_to(index_ == 0 ? record_.linea : record_.text);
  } else {
    int16_t* const numbers[] = {&record_.x1,      &record_.x2,      &record_.y1,     &record_.y2,
                                &record_.pangolo, &record_.fangolo, &record_.raggio, &record_.curv};
    const std::optional<int16_t> value = field_.number();
    if (!value) {
      fail(std::string(kFieldNames[index_ - 1]) + " of " + record_name + " is " + field_.shown() +
           ", not a number from -32768 to 32767");
      return;
    }
    *numbers[index_ - 1] = *value;
  }
  if (++index_ < kFieldsPerRecord) {
    return;
  }
  index_ = 0;
  ++blocks_;
  if (result_.records.size() < static_cast<size_t>(kRecordCount)) {
    result_.records.push_back(record_);
  } else {
    // One block past the table is all it takes to know the file holds more.
    result_.more_than_table = true;
    done_ = true;
  }
  record_ = comando_rec{};
}

DrawingRead ZblReader::finish() {
  if (!done_) {
    end_word();  // the end of the file ends the last word
  }
  if (!bad_ && index_ != 0) {
    bad_ = true;
    result_.fault = {ReadFault::Kind::drawing_damaged,
                     {},
                     block_line_,
                     "record " + std::to_string(blocks_ + 1) +
                         " begins here but the file ends after " + std::to_string(index_) +
                         " of its 10 fields"};
  }
  if (bad_) {
    DrawingRead damaged;
    damaged.fault = std::move(result_.fault);
    return damaged;
  }
  return result_;
}

GrdReader::GrdReader(int16_t max_x, int16_t max_y) : max_x_(max_x), max_y_(max_y) {}

void GrdReader::begin_word() {
  lines_[count_] = line_;
  field_.start(0);
}

void GrdReader::end_word() {
  if (!in_word_) {
    return;
  }
  in_word_ = false;
  const std::optional<int16_t> value = field_.number();
  if (!value) {
    bad_word_ = true;
    done_ = true;
    return;
  }
  values_[count_++] = *value;
  done_ = count_ == 2;
}

GridRead GrdReader::finish() {
  if (!done_) {
    end_word();
  }
  auto refused = [](int line, std::string why) {
    GridRead bad;
    bad.fault = {ReadFault::Kind::grid_damaged, {}, line, std::move(why)};
    return bad;
  };
  static constexpr const char* kNames[] = {"the grid range", "the pixel approximation"};
  if (bad_word_) {
    return refused(lines_[count_],
                   std::string(kNames[count_]) + " is " + field_.shown() + ", not a number");
  }
  if (count_ < 2) {
    return refused(line_, std::string("the file ends before ") + kNames[count_]);
  }
  if (values_[0] < 1 || values_[0] > kMaxRange) {
    return refused(lines_[0], "the grid range " + std::to_string(values_[0]) + " is not 1 to " +
                                  std::to_string(kMaxRange));
  }
  if (!grid_allowed(values_[0], values_[1], max_x_, max_y_)) {
    return refused(lines_[1], "the pixel approximation " + std::to_string(values_[1]) +
                                  " leaves a grid step the conversions cannot use");
  }
  GridRead good;
  good.range = values_[0];
  good.approximation = values_[1];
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
