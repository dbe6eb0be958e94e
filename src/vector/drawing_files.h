// The drawing file (ZBL: ten lines a record) and the grid file (GRD: range and
// approximation) as text: writing, and the scanners that read it piece by
// piece with every check made before a caller touches the live table (the
// files themselves are read through them by `read_pair`, drawing_pair.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vector/object_table.h"

namespace zorbel {

namespace drawing_files {

inline constexpr int16_t kMaxRange = 200;

// The ZBL text of records[0 .. count): per record linea, x1, x2, y1, y2,
// pangolo, fangolo, raggio, curv, text, one a line, CR LF line ends.
std::string zbl_text(const comando_rec* records, int count);

// The GRD text: the range and the approximation, one a line, CR LF line ends.
std::string grd_text(int16_t range, int16_t approximation);

// What went wrong in reading a drawing file or its grid file.
struct ReadFault {
  enum class Kind : uint8_t {
    none,
    drawing_unreadable,  // the drawing file cannot be opened or read
    drawing_damaged,     // it reads but is not a drawing
    grid_missing,        // the drawing has no grid file where one is required
    grid_damaged,        // its grid file cannot be read or is not a usable grid
  };
  Kind kind = Kind::none;
  std::string file;  // the file it is in (a scanner, which reads no file, leaves it empty)
  int line = 0;      // with a fault in a file's text: its line (from 1), else 0
  std::string why;   // what is wrong

  bool happened() const { return kind != Kind::none; }
};

// The message box number that reports a fault (0 for none): 6 for a drawing
// file that cannot be read, 2 for a damaged one, 8 for a missing or bad grid
// file.
int16_t message_for(const ReadFault& fault);

struct DrawingRead {
  ReadFault fault;                   // none, or what kept the text from being a drawing
  std::vector<comando_rec> records;  // at most kRecordCount, in file order; none with a fault
  bool more_than_table = false;      // blocks beyond kRecordCount were left out
};

struct GridRead {
  ReadFault fault;  // none, or what kept the text from being a usable grid
  int16_t range = 1;
  int16_t approximation = 0;
};

// One word of a file being read, taken byte by byte, so it may run across the
// pieces a file comes in; a text word keeps what its field holds, a number
// word is checked as it grows.
struct Field {
  size_t capacity = 0;  // the text field's size, terminator included; 0 for a number
  char text[sizeof comando_rec::text] = {};
  size_t length = 0;  // the whole word's length
  bool negative = false;
  long value = 0;
  int digits = 0;
  bool bad = false;    // a number that cannot be one, or a text with a NUL byte
  char seen[24] = {};  // the word's first bytes, for a message about it
  size_t seen_length = 0;

  void start(size_t text_capacity);
  bool add(char c);  // false once the word is bad
  // The word as a message shows it: quoted, its first bytes only, bytes that
  // do not print as \xHH.
  std::string shown() const;
  std::optional<int16_t> number() const;
  void copy_to(char* field) const;  // `capacity` bytes: the word, cut to fit
};

// What the two file readers share: the bytes of a piece cut into words at
// separators, a word followed across pieces, Ctrl-Z ending the text, and a bad
// word read on only far enough to be shown.
class WordScanner {
 public:
  virtual ~WordScanner() = default;
  // The next piece of the text; false once no more is needed.
  bool take(std::string_view piece);

 protected:
  virtual void begin_word() = 0;  // in_word_ is set; field_ is to be started
  virtual void end_word() = 0;    // ends the word being read, if there is one

  Field field_;
  bool in_word_ = false;
  int line_ = 1;  // the line being read
  bool done_ = false;
};

// The drawing file read piece by piece, holding only the record being read:
// memory and reading time are bounded by the table, whatever the file's size.
// Any white space separates fields, CR is dropped with it, a Ctrl-Z byte ends
// the text; words longer than linea or text hold are cut to fit. Reading stops
// at the first damage and after the first block beyond the table (which only
// says that there are more). What is kept or refused does not depend on where
// the pieces are cut (a bad word is shown only as far as its piece holds it).
class ZblReader : public WordScanner {
 public:
  // The outcome, at the end of the text or once take() wanted no more.
  DrawingRead finish();

 private:
  void begin_word() override;
  void end_word() override;
  void fail(std::string why);

  int word_line_ = 1;   // the line the word being read began on
  int block_line_ = 1;  // the line the block being read began on
  int blocks_ = 0;      // the blocks read whole
  int index_ = 0;       // the field of the block that the next word fills
  comando_rec record_{};
  DrawingRead result_;
  bool bad_ = false;
};

// The grid file read piece by piece, up to its second number; max_x and max_y
// are the screen's largest coordinates, which give the grid steps the
// approximation is checked against.
class GrdReader : public WordScanner {
 public:
  GrdReader(int16_t max_x, int16_t max_y);
  GridRead finish();

 private:
  void begin_word() override;
  void end_word() override;

  int16_t max_x_;
  int16_t max_y_;
  int lines_[2] = {0, 0};  // the lines the two numbers are on
  int count_ = 0;
  int16_t values_[2] = {0, 0};
  bool bad_word_ = false;  // the word that ended the reading is no number
};

// A range from 1 to kMaxRange whose steps plus the approximation stay positive
// 16-bit numbers, so the conversions never divide by zero or by a negative.
bool grid_allowed(int16_t range, int16_t approximation, int16_t max_x, int16_t max_y);

}  // namespace drawing_files

}  // namespace zorbel
