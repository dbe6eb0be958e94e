// Save as.. and Load: the drawing in memory to NAME.zbl and NAME.grd and back.
#pragma once

#include <cstdint>
#include <string>

#include "vector/drawing_files.h"

namespace zorbel {

// Save as..: asks for a base name (its first word; none keeps `file`) and
// writes the table and the grid under it.
void save_as_command();

// The table and the grid written as BASE.zbl and BASE.grd, as Save as.. writes
// them (write_drawing_files); false when that fails.
bool save_drawing_as(const std::string& base);

// A file that Load or Union refuses, told on standard error as zorbel-render
// tells it: "zorbel: FILE:LINE: why" (no LINE where the fault has none).
void say_file_fault(const drawing_files::ReadFault& fault);

// A Save as.. that failed, told on standard error with the working folder and
// the system's reason `why` (an errno value).
void say_save_failed(const std::string& base, int why);

// Load: the picker with "*.zbl"; the chosen drawing and its grid file replace
// the table and the grid only when both read without a fault. The picker's
// cursor starts at (picker_x, picker_y), where the menu was clicked.
void load_command(int16_t picker_x, int16_t picker_y);

// The drawing file `name` (any path) and its grid file replace the table and
// the grid as Load does it, with Load's checks and messages.
void load_drawing_file(const std::string& name);

// The clean screen back, the grid drawn and the table replayed over it, and
// that screen kept as the clean one: how Load and Union show a drawing.
void show_drawing_afresh();

// Opens a drawing named when the program starts: saves the clean and the undo
// screen, then loads it as Load does.
void open_drawing(const std::string& name);

// Writes NAME.zbl and NAME.grd with these texts. An existing file of either
// name in any letter case is the one replaced. Both texts go to temporary files
// beside the targets first and replace the old pair only when both are
// complete; false, with the old files as they were, when that fails.
bool write_drawing_files(const std::string& base, const std::string& zbl_text,
                         const std::string& grd_text);

}  // namespace zorbel
