// The colour histogram of the working area, drawn over the screen.
#pragma once

namespace zorbel {

extern double col[17];  // per colour: the pixel count, then the count / 100

// Counts the working area's colours and draws the chart; does not wait.
void istogramma();

}  // namespace zorbel
