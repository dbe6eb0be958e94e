// The drawing file (ZBL: ten lines a record) and the grid file (GRD: range and
// approximation) as text: writing, and reading with every check made before a
// caller touches the live table.
#pragma once

#include <cstdint>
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
  bad_drawing,  // a field that is not a number, a block cut short
  bad_grid,     // no two numbers, or a range or approximation the conversions cannot use
};

// The message box number that reports a problem (0 for none).
int16_t message_for(Problem problem);

struct DrawingRead {
  Problem problem = Problem::none;
  std::vector<comando_rec> records;  // at most kRecordCount, in file order
  bool more_than_table = false;      // blocks beyond kRecordCount were left out
  int line = 0;                      // with a problem: the line it was found on (from 1)
  std::string why;                   // with a problem: what is wrong there
};

// Any white space separates fields, CR is dropped with it, a Ctrl-Z byte ends
// the text. Words longer than linea or text hold are cut to fit.
DrawingRead read_zbl(std::string_view bytes);

struct GridRead {
  Problem problem = Problem::none;
  int16_t range = 1;
  int16_t approximation = 0;
  int line = 0;     // with a problem: the line it was found on (from 1)
  std::string why;  // with a problem: what is wrong there
};

// Reads the first two numbers; max_x and max_y are the screen's largest
// coordinates, which give the grid steps the approximation is checked against.
GridRead read_grd(std::string_view bytes, int16_t max_x, int16_t max_y);

// A range from 1 to kMaxRange whose steps plus the approximation stay positive
// 16-bit numbers, so the conversions never divide by zero or by a negative.
bool grid_allowed(int16_t range, int16_t approximation, int16_t max_x, int16_t max_y);

}  // namespace drawing_files

}  // namespace zorbel
