// A drawing file and the grid file beside it, read and checked together before
// anything in memory is touched: Load, Union, the command line's drawing and
// zorbel-render read through here.
#pragma once

#include <cstdint>
#include <string>

#include "vector/drawing_files.h"

namespace zorbel {

namespace drawing_files {

// Whether a drawing must have its grid file beside it: Load and the tools
// take a drawing without one as made on the DEFAULT grid, Union refuses it.
enum class GridFile : uint8_t { optional, required };

struct PairRead {
  DrawingRead drawing;    // with a fault: the drawing file's, named in it
  GridRead grid;          // the DEFAULT grid when the drawing has no grid file and may have none
  std::string grid_file;  // the grid file read; empty when there is none

  // The pair's fault: the drawing's, else the grid's (Kind::none for neither).
  const ReadFault& fault() const { return drawing.fault.happened() ? drawing.fault : grid.fault; }
};

// "FILE:LINE: why", or "FILE: why" for a fault at no line, the name with its
// control characters shown as \xNN; a fault that names no file (a scanner's)
// is told of `file`.
std::string fault_message(const ReadFault& fault, const std::string& file = {});

// The drawing file's name without its ".zbl" extension (in any letter case):
// the base name the pair shares.
std::string pair_base(const std::string& drawing_file);

// The grid file that goes with a drawing file: its name with ".grd" in place
// of a ".zbl" extension (in any letter case; appended when there is none),
// found without regard to case. Empty when no such file exists.
std::string grid_file_for(const std::string& drawing_file);

// The one reader of a drawing and its grid file: each is streamed through its
// scanner (drawing_files.h), which stops once the outcome is known, so a
// file's size costs neither memory nor time. A failed read is a fault with the
// file's name and the system's words for it; a damaged text one with its line.
// A drawing without a grid file was made on the DEFAULT grid, unless `grid`
// requires one. max_x and max_y are the screen's largest coordinates, against
// which the grid is checked. Interrupted saves are not finished here: the
// editor's Load and Union do that before they read.
PairRead read_pair(const std::string& drawing_file, GridFile grid, int16_t max_x, int16_t max_y);

// Finishes a save of the pair BASE.zbl and BASE.grd that a crash interrupted
// (names compared without regard to case), so that the pair is found all old or
// all new: Load, Save as.. and Union call it before they touch a pair.
void finish_pair_replacement(const std::string& base);

}  // namespace drawing_files

}  // namespace zorbel
