// Shared set-up of the raster tests: the program in its pre-loop state with
// the grid hidden, a picture painted on the screen and saved as the clean
// screen, and a way to see which message box a command showed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "support/app/program_fixture.h"

namespace raster_test {

inline constexpr int kWidth = 640;
inline constexpr int kHeight = 480;

using test_support::count_colour;

using Picture = std::function<int(int x, int y)>;

// A level for every pixel, all sixteen of them in every row and column.
int many_levels(int x, int y);

class RasterFixture : public test_support::ProgramFixture {
 protected:
  void TearDown() override;

  // Starts the program on `script` followed by a screenshot taken one second
  // after the script's last action: only a command that is still busy then
  // (the message box waits three seconds) is seen in it. Hides the grid,
  // clears bitwork and leaves colour 15 and the empty fill as the command
  // loop does.
  void begin(const std::string& script = "");

  // Paints every pixel of the screen and saves it as the clean screen.
  void paint(const Picture& picture);

  // 0 when no message box was on the screen one second after the script's
  // last action; otherwise 1 for a box with two lines, 2 for one line.
  int message_seen() const;

  // Runs a routine; fails the test when the script ran out first.
  template <typename Routine>
  void must_run(Routine routine) {
    ASSERT_TRUE(run(routine)) << "the command waited for more input than the script gave";
  }

  std::filesystem::path shot_;
};

// "" when every pixel matches, else the first one that does not.
std::string first_difference(const Picture& expected);

}  // namespace raster_test
