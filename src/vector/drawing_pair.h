// A drawing file and the grid file beside it, read and checked together as
// Load reads them, before anything in memory is touched.
#pragma once

#include <cstdint>
#include <string>

#include "vector/drawing_files.h"

namespace zorbel {

namespace drawing_files {

enum class PairFault : uint8_t {
  none,
  drawing_unreadable,  // the drawing file cannot be opened or read
  drawing_damaged,     // it reads but is not a drawing
  grid_damaged,        // its grid file exists but cannot be read or is not a usable grid
};

struct PairRead {
  PairFault fault = PairFault::none;
  std::string faulty_file;  // with a fault: the file it is in
  int line = 0;             // with a fault in a file's text: its line (from 1), else 0
  std::string why;          // with a fault: what is wrong
  DrawingRead drawing;
  GridRead grid;          // the DEFAULT grid when the drawing has no grid file
  std::string grid_file;  // the grid file read; empty when there is none
};

// The drawing file's name without its ".zbl" extension (in any letter case):
// the base name the pair shares.
std::string pair_base(const std::string& drawing_file);

// The grid file that goes with a drawing file: its name with ".grd" in place
// of a ".zbl" extension (in any letter case; appended when there is none),
// found without regard to case. Empty when no such file exists.
std::string grid_file_for(const std::string& drawing_file);

// Reads the drawing file and its grid file through the streaming readers (a
// failed read is a fault, as Load has it). A drawing without a grid file was
// made on the DEFAULT grid. max_x and max_y are the screen's largest
// coordinates, against which the grid is checked. Interrupted saves are not
// finished here: the editor's Load does that before it reads.
PairRead read_pair(const std::string& drawing_file, int16_t max_x, int16_t max_y);

// The message box number that reports the fault (0 for none): 6 for a drawing
// file that cannot be read, 2 for a damaged one, 8 for a bad grid file.
int16_t message_for(PairFault fault);

}  // namespace drawing_files

}  // namespace zorbel
