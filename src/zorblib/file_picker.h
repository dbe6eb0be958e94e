// The file picker: a panel listing the current directory's files that match a
// pattern, one row each, from which a left click chooses one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zorbel {

inline constexpr int16_t kPickerRows = 20;     // rows on the panel at a time
inline constexpr int16_t kNothingChosen = 90;  // the picker's result when no row was hit
struct voce_dir {
  char nome[18];        // the name as shown, "%-15s" (a longer name is cut to fit)
  int16_t posizione_x;  // the row's centre: midx
  int16_t posizione_y;  // 50 + 15 * row

  bool operator==(const voce_dir&) const = default;
};

// The panel the picker showed last.
struct PickerPanel {
  voce_dir direttorio[kPickerRows] = {};  // its rows
  std::vector<std::string> page_names;    // the whole names of its file rows

  bool operator==(const PickerPanel&) const = default;
};

extern PickerPanel picker_panel;

// No panel shown yet.
void reset(PickerPanel& panel);

// Shows the panel of the files matching `pattern` (in name order), puts the
// cursor at (mouse_x, mouse_y) and waits for a left click: the result is the
// row hit (0 .. kPickerRows - 1) or kNothingChosen. With more files than rows,
// the last row shows the next ones (after the last, the first again). The panel
// stays on the screen for the caller to remove.
int16_t file_picker(const char* pattern, int16_t mouse_x, int16_t mouse_y);

// The whole name of a file row of the last panel ("" for any other number).
std::string picked_file(int16_t row);

}  // namespace zorbel
