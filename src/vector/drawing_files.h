// The drawing file (ZBL: ten lines a record) and the grid file (GRD: range and
// approximation) as text: writing, and reading with every check made before a
// caller touches the live table.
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

enum class Problem : uint8_t {
  none,
  bad_drawing,         // a field that is not a number, a block cut short
  bad_grid,            // no two numbers, or a range or approximation the conversions cannot
                       // use, or a grid file that cannot be read
  unreadable_drawing,  // a drawing file that cannot be opened or whose reading failed
};

// The message box number that reports a problem (0 for none).
int16_t message_for(Problem problem);

struct DrawingRead {
  Problem problem = Problem::none;
  std::vector<comando_rec> records;  // at most kRecordCount, in file order
  bool more_than_table = false;      // blocks beyond kRecordCount were left out
  int line = 0;                      // with a damaged text: the line of the damage (from 1)
  std::string why;                   // with a damaged text: what is wrong there
};

// Any white space separates fields, CR is dropped with it, a Ctrl-Z byte ends
// the text. Words longer than linea or text hold are cut to fit.
DrawingRead read_zbl(std::string_view bytes);

struct GridRead {
  Problem problem = Problem::none;
  int16_t range = 1;
  int16_t approximation = 0;
  int line = 0;     // with a damaged text: the line of the damage (from 1)
  std::string why;  // with a damaged text: what is wrong there
};

// Reads the first two numbers; max_x and max_y are the screen's largest
// coordinates, which give the grid steps the approximation is checked against.
GridRead read_grd(std::string_view bytes, int16_t max_x, int16_t max_y);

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
// The outcome is read_zbl's for the same text, except that reading stops at the
// first damage and after the first block beyond the table (which only says
// that there are more).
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

// The grid file read piece by piece, up to its second number.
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

// The drawing and grid files read from disk through the readers above.
// A failed read is a problem: unreadable_drawing for the drawing, bad_grid for
// the grid.
DrawingRead read_zbl_file(const std::string& path);
GridRead read_grd_file(const std::string& path, int16_t max_x, int16_t max_y);

// Finishes a save of the pair BASE.zbl and BASE.grd that a crash interrupted
// (names compared without regard to case), so that the pair is found all old or
// all new: Load, Save as.. and Union call it before they touch a pair.
void finish_pair_replacement(const std::string& base);

// A range from 1 to kMaxRange whose steps plus the approximation stay positive
// 16-bit numbers, so the conversions never divide by zero or by a negative.
bool grid_allowed(int16_t range, int16_t approximation, int16_t max_x, int16_t max_y);

}  // namespace drawing_files

}  // namespace zorbel
