// The confirmation box: a white panel at (50, 50)-(450, 200) with two lines of
// text and two square buttons, (70, 100)-(100, 130) and (110, 100)-(140, 130),
// answered with a left click.
#pragma once

#include <cstdint>

namespace zorbel {

enum class BoxButton : uint8_t { left, right, neither };

// Draws the box; the drawing colour is left at 0 and the default font set.
void draw_yes_no_box(const char* line1, const char* line2, const char* left_label,
                     const char* right_label);

// Waits for a left press (the cursor shown meanwhile, the driver reset after)
// and tells which button it was strictly inside.
BoxButton wait_box_button();

}  // namespace zorbel
