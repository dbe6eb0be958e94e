#include "platform/dos/arrow_cursor.h"

#include <array>
#include <string_view>

#include "platform/bgi/bgi.h"

namespace dos {

namespace {

// '#' black outline, 'o' white body, ' ' leaves the screen showing.
constexpr std::array<std::string_view, 17> kArrow = {
    "#          ",  //
    "##         ",  //
    "#o#        ",  //
    "#oo#       ",  //
    "#ooo#      ",  //
    "#oooo#     ",  //
    "#ooooo#    ",  //
    "#oooooo#   ",  //
    "#ooooooo#  ",  //
    "#oooooooo# ",  //
    "#ooooo#####",  //
    "#oo#oo#    ",  //
    "#o# #oo#   ",  //
    "##  #oo#   ",  //
    "#    #oo#  ",  //
    "     #oo#  ",  //
    "      ##   ",  //
};

constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

}  // namespace

void draw_arrow(std::uint32_t* frame, int x, int y) {
  for (int row = 0; row < static_cast<int>(kArrow.size()); ++row) {
    const int py = y + row;
    if (py < 0 || py >= bgi::kScreenHeight) {
      continue;
    }
    const std::string_view line = kArrow[static_cast<std::size_t>(row)];
    for (int column = 0; column < static_cast<int>(line.size()); ++column) {
      const int px = x + column;
      const char mark = line[static_cast<std::size_t>(column)];
      if (px < 0 || px >= bgi::kScreenWidth || mark == ' ') {
        continue;
      }
      frame[py * bgi::kScreenWidth + px] = mark == '#' ? kBlack : kWhite;
    }
  }
}

}  // namespace dos
