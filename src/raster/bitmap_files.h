// Save Bitmap on disk and Load Bitmap from disk: screen pictures in the
// program's own raw files NAME.bmp, one byte per pixel holding its colour
// number, rows from top to bottom, no header. A window's record runs from
// column 0 to the window's right end (the columns left of the window are 0),
// so nothing in the file tells the window's left or top.
#pragma once

#include <cstdint>

namespace zorbel {

// The longest base name Save Bitmap takes: what `file` holds.
inline constexpr int kMaxBitmapName = 14;

// "Save Bitmap on disk": asks for a base name and a window (Start X 1: the
// whole screen) and saves it; a window save counts as a raster change.
void bit();

// Writes the window (x1, y1)-(x2, y2), ends exclusive, to NAME.bmp, showing
// every saved pixel inverted as it goes; the right button stops it with the
// complete rows kept. The old file is replaced only by a complete new one.
// 0 when written; -1 refused (a window outside the screen or with a start
// beyond its end, a name that is not one plain file), nothing written; -2 the
// file could not be written, the old one as it was.
int16_t mapbit(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* string);

// Draws the file on the cleared screen in records of 640 bytes from row 0,
// leaving the pixels of byte 0 cleared; 1 when it was read, else (it cannot be
// opened, or a read failed) message 6 and 0 with the screen unchanged.
int16_t detect_immage(const char* string);

// "Load Bitmap from disk": the picker with "*.bmp", then detect_immage on the
// chosen file; the grid display is switched off. The picker's cursor starts at
// (picker_x, picker_y), where the menu was clicked.
void load_bitmap_command(int16_t picker_x, int16_t picker_y);

}  // namespace zorbel
