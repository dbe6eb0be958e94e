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
  bool stamps;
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
    {1, 'a', true, T, _},
    {2, 'b', false, B, Closing::save},
    {3, 'l', true, T, _},
    {4, 'n', true, T, _},
    {5, 'c', true, T, _},
    {6, 'e', true, T, _},
    {7, 'g', true, T, _},
    {8, 'x', true, T, _},
    {9, 't', true, N, Closing::restore_and_save},
    {10, 'h', true, T, _},
    {11, 'w', true, T, _},
    {12, 'u', true, N, _},
    {13, 's', true, N, _},
    {14, 'r', true, N, _},
    {15, '6', false, N, Closing::restore_and_save},
    {16, 'v', true, B, Closing::restore_and_save},
    {18, 'm', true, T, _},
    {19, 'o', true, N, _},
    {20, 'z', false, N, _},
    {21, 'q', true, N, _},
    {22, 'f', false, N, _},
    {23, 'i', false, N, _},
    {24, '1', false, N, Closing::restore_and_save},
    {25, '2', false, N, _},
    {26, '3', true, T, _},
    {28, '5', false, B, _},
    {29, '7', false, N, Closing::restore_and_save},
    {30, '8', false, N, Closing::restore},
    {31, 'k', false, N, _},
    {32, '?', false, O, _},
    {33, '|', false, N, _},
    {34, '$', false, F, _},
    {35, '^', false, F, _},
    {36, -100, false, N, _},
    {37, 'A', false, N, _},
    {38, 'B', false, F, _},
    {39, 'C', false, F, _},
    {40, 'D', false, F, _},
    {41, 'E', false, F, Closing::restore},
    {42, 'F', false, F, _},
    {43, 'G', false, F, _},
    {44, 'H', false, F, _},
    {45, 'I', false, F, _},
    {46, 'J', false, F, _},
    {47, 'K', false, F, _},
    {48, 'L', false, F, _},
    {49, 'M', false, F, _},
    {50, 'N', false, F, _},
    {51, 'O', false, F, _},
    {52, 'P', false, F, _},
    {53, 'Q', false, F, _},
    {54, 'R', false, F, _},
    {55, 'S', false, F, _},
    {56, 'T', false, F, _},
    {57, 'U', false, N, _},
    {58, 'V', false, N, _},
    {59, 'X', true, T, _},
    {60, 'Y', false, N, _},
    {61, 'W', false, N, _},
    {62, 'Z', false, N, _},
    {90, '9', false, N, _},
};

TEST(CommandTable, EveryCodeHasItsCharacterKindGuardAndClosingStep) {
  EXPECT_EQ(command_table_size, static_cast<int>(std::size(kExpected)));
  for (const Expected& e : kExpected) {
    const CommandRow& row = command_row(e.code);
    ASSERT_EQ(row.code, e.code);
    EXPECT_EQ(row.action, e.action) << "code " << e.code;
    EXPECT_EQ(row.stamps_kind, e.stamps) << "code " << e.code;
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
