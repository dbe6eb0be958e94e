// The menu arms of the Bitmap Op. effects: prompts, routine, message for a
// refusal and the raster-change count. The grid check of the guarded items is
// made by the dispatcher before they run.
#pragma once

#include <cstdint>

namespace zorbel {

void easy_binary_command();      // 34
void level_binary_command();     // 35
void global_sliding_command();   // 36
void partial_sliding_command();  // 37
void complementation_command();  // 38
void level_compl_command();      // 39
void histogram_command();        // 41
// 40 and 42..56: the item's kernel through matrix_multiply, then counted.
void filter_command(int16_t code);

}  // namespace zorbel
