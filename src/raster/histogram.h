// The colour histogram of the working area, drawn over the screen.
#pragma once

namespace zorbel {

// The last chart's counts.
struct Histogram {
  double col[17] = {};  // per colour: the pixel count, then the count / 100

  bool operator==(const Histogram&) const = default;
};

extern Histogram histogram;

// No chart counted yet.
void reset(Histogram& counts);

// Counts the working area's colours and draws the chart; does not wait.
void istogramma();

}  // namespace zorbel
