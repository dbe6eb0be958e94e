#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "shell/dispatcher.h"
#include "shell/display_commands.h"
#include "vector/coord.h"

using namespace zorbel;

namespace {

// Written out from the command list independently of the table's source.
struct Expected {
  int16_t code;
  signed char action;
  Guard guard;
  Closing after;
};

constexpr Guard N = Guard::none;
constexpr Guard B = Guard::no_raster_work;
constexpr Guard F = Guard::grid_hidden;
constexpr Guard O = Guard::grid_on_allowed;
constexpr Guard T = Guard::table_has_room;
constexpr Closing _ = Closing::none;

constexpr Expected kExpected[] = {
    {1, 'a', T, _},
    {2, 'b', B, Closing::save},
    {3, 'l', T, _},
    {4, 'n', T, _},
    {5, 'c', T, _},
    {6, 'e', T, _},
    {7, 'g', T, _},
    {8, 'x', T, _},
    {9, 't', N, Closing::restore_and_save},
    {10, 'h', T, _},
    {11, 'w', T, _},
    {12, 'u', N, _},
    {13, 's', N, _},
    {14, 'r', N, _},
    {15, '6', N, Closing::restore_and_save},
    {16, 'v', B, Closing::restore_and_save},
    {18, 'm', T, _},
    {19, 'o', N, _},
    {20, 'z', N, _},
    {21, 'q', N, _},
    {22, 'f', N, _},
    {23, 'i', N, _},
    {24, '1', N, Closing::restore_and_save},
    {25, '2', N, _},
    {26, '3', T, _},
    {28, '5', B, _},
    {29, '7', N, Closing::restore_and_save},
    {30, '8', N, Closing::restore},
    {31, 'k', N, _},
    {32, '?', O, _},
    {33, '|', N, _},
    {34, '$', F, _},
    {35, '^', F, _},
    {36, -100, N, _},
    {37, 'A', N, _},
    {38, 'B', F, _},
    {39, 'C', F, _},
    {40, 'D', F, _},
    {41, 'E', F, Closing::restore},
    {42, 'F', F, _},
    {43, 'G', F, _},
    {44, 'H', F, _},
    {45, 'I', F, _},
    {46, 'J', F, _},
    {47, 'K', F, _},
    {48, 'L', F, _},
    {49, 'M', F, _},
    {50, 'N', F, _},
    {51, 'O', F, _},
    {52, 'P', F, _},
    {53, 'Q', F, _},
    {54, 'R', F, _},
    {55, 'S', F, _},
    {56, 'T', F, _},
    {57, 'U', N, _},
    {58, 'V', N, _},
    {59, 'X', T, _},
    {60, 'Y', N, _},
    {61, 'W', N, _},
    {62, 'Z', N, _},
    {90, '9', N, _},
};

TEST(CommandTable, EveryCodeHasItsCharacterGuardAndClosingStep) {
  EXPECT_EQ(command_table_size, static_cast<int>(std::size(kExpected)));
  for (const Expected& e : kExpected) {
    const CommandRow& row = command_row(e.code);
    ASSERT_EQ(row.code, e.code);
    EXPECT_EQ(row.action, e.action) << "code " << e.code;
    EXPECT_EQ(row.guard, e.guard) << "code " << e.code;
    EXPECT_EQ(row.after, e.after) << "code " << e.code;
  }
}

TEST(CommandTable, GlobalSlidingIsTheByte156) {
  EXPECT_EQ(static_cast<unsigned char>(command_row(36).action), 156);
}

TEST(CommandTable, CodesWithoutARowMeanNothing) {
  for (const int16_t code : {0, 17, 27, 63, 89, 91, -1}) {
    EXPECT_EQ(command_row(code).code, 90) << code;
  }
  std::set<int16_t> seen;
  for (int k = 0; k < command_table_size; ++k) {
    EXPECT_TRUE(seen.insert(command_table[k].code).second) << "twice: " << command_table[k].code;
  }
}

TEST(CommandTable, TheShellsOwnCommandsAreWired) {
  EXPECT_EQ(command_row(16).routine, &view_command);
  EXPECT_EQ(command_row(21).routine, &quit_command);
  EXPECT_EQ(command_row(24).routine, &coord);
  EXPECT_EQ(command_row(28).routine, &refresh_command);
  EXPECT_EQ(command_row(30).routine, &info_command);
  EXPECT_EQ(command_row(58).routine, &fast_menu_switch);
  EXPECT_EQ(command_row(60).routine, &fast_design_switch);
  EXPECT_EQ(command_row(90).routine, nullptr);
}

}  // namespace
