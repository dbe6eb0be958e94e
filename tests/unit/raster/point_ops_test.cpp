// The six point operations through their menu codes: the rule applied to
// every pixel of the working area and nothing else, the messages, bitwork.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "raster/point_ops.h"
#include "raster_fixture.h"
#include "shell/dispatcher.h"
#include "vector/drawing.h"
#include "vector/grid.h"

using namespace zorbel;

namespace raster_test {
namespace {

using Rule = int (*)(int c);

struct PointCase {
  const char* name;
  int16_t code;
  const char* script;  // the answers to the prompts
  int16_t grid_flag;
  Rule rule;    // nullptr: the picture stays as it was
  int message;  // 0 none, 1 the grid's (two lines), 2 a refused value (one line)
  int16_t bitwork_after;
};

bool in_working_area(int x, int y) {
  return y >= 16 && y <= 458 && x <= 638;
}

const PointCase kCases[] = {
    {"EasyBinary16Refused", 34, "type 16\nkey enter", 0, nullptr, 2, 1},
    {"EasyBinary0AllWhite", 34, "type 0\nkey enter", 0, [](int) { return 15; }, 0, 1},
    {"EasyBinaryNegativeAllWhite", 34, "type -4\nkey enter", 0, [](int) { return 15; }, 0, 1},
    {"EasyBinary8", 34, "type 8\nkey enter", 0, [](int c) { return c < 8 ? 0 : 15; }, 0, 1},
    {"EasyBinaryLettersReadAs0", 34, "type abc\nkey enter", 0, [](int) { return 15; }, 0, 1},
    {"EasyBinaryEmptyAnswerReadAs0", 34, "key enter", 0, [](int) { return 15; }, 0, 1},
    {"EasyBinaryLow16Bits", 34, "type 65544\nkey enter", 0, [](int c) { return c < 8 ? 0 : 15; }, 0,
     1},
    {"EasyBinaryHugeNumberIsMinus1", 34, "type 99999999999999999999\nkey enter", 0,
     [](int) { return 15; }, 0, 1},
    {"EasyBinaryWithGrid", 34, "", 1, nullptr, 1, 0},
    {"LevelBinary5And5AllBlack", 35, "type 5\nkey enter\ntype 5\nkey enter", 0,
     [](int) { return 0; }, 0, 1},
    {"LevelBinary9And3Refused", 35, "type 9\nkey enter\ntype 3\nkey enter", 0, nullptr, 2, 1},
    {"LevelBinary3And16Refused", 35, "type 3\nkey enter\ntype 16\nkey enter", 0, nullptr, 2, 1},
    {"LevelBinary0And15", 35, "type 0\nkey enter\ntype 15\nkey enter", 0,
     [](int c) { return c > 0 && c < 15 ? 15 : 0; }, 0, 1},
    {"LevelBinary4And9", 35, "type 4\nkey enter\ntype 9\nkey enter", 0,
     [](int c) { return c > 4 && c < 9 ? 15 : 0; }, 0, 1},
    {"LevelBinaryWithGrid", 35, "", 1, nullptr, 1, 0},
    {"GlobalSliding3", 36, "type 3\nkey enter", 0, [](int c) { return std::min(c + 3, 15); }, 0, 1},
    {"GlobalSlidingMinus4", 36, "type -4\nkey enter", 0, [](int c) { return std::max(c - 4, 0); },
     0, 1},
    {"GlobalSliding15", 36, "type 15\nkey enter", 0, [](int) { return 15; }, 0, 1},
    {"GlobalSlidingMinus20Refused", 36, "type -20\nkey enter", 0, nullptr, 2, 0},
    {"GlobalSliding16Refused", 36, "type 16\nkey enter", 0, nullptr, 2, 0},
    {"GlobalSlidingWithGrid", 36, "", 1, nullptr, 1, 0},
    {"PartialSlidingWithGrid", 37, "", 1, nullptr, 1, 0},
    {"Complementation", 38, "", 0, [](int c) { return 15 - c; }, 0, 1},
    {"ComplementationWithGrid", 38, "", 1, nullptr, 1, 0},
    {"LevelCompl8", 39, "type 8\nkey enter", 0, [](int c) { return c < 8 ? c : 15 - c; }, 0, 1},
    {"LevelCompl0InvertsAll", 39, "type 0\nkey enter", 0, [](int c) { return 15 - c; }, 0, 1},
    {"LevelCompl16Refused", 39, "type 16\nkey enter", 0, nullptr, 2, 0},
    {"LevelComplMinus1Refused", 39, "type -1\nkey enter", 0, nullptr, 2, 0},
    {"LevelComplWithGrid", 39, "", 1, nullptr, 1, 0},
};

class PointOperation : public RasterFixture, public ::testing::WithParamInterface<PointCase> {};

TEST_P(PointOperation, ChangesOnlyTheWorkingAreaByItsRule) {
  const PointCase& c = GetParam();
  begin(c.script);
  paint(many_levels);
  drawing.flag = c.grid_flag;
  must_run([&] { dispatch(c.code); });
  EXPECT_EQ(message_seen(), c.message);
  EXPECT_EQ(drawing.bitwork, c.bitwork_after);
  // The dispatcher blanks the status strip before the command; a message box
  // puts the clean screen back whole.
  const bool restored = c.message != 0;
  const std::string diff = first_difference([&](int x, int y) {
    const int before = many_levels(x, y);
    if (in_working_area(x, y)) {
      return restored || c.rule == nullptr ? before : c.rule(before);
    }
    if (y >= 459) {
      return restored ? before : 0;
    }
    return before;
  });
  EXPECT_EQ(diff, "");
}

INSTANTIATE_TEST_SUITE_P(Commands, PointOperation, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Partial Sliding: the first point by the left button, the second by the
// right, then the shift; only the rectangle between them changes.
struct PartialCase {
  const char* name;
  int x1, y1, x2, y2;
  const char* shift;
  int message;
  int16_t bitwork_after;
};

const PartialCase kPartialCases[] = {
    {"ShiftsTheRectangle", 100, 120, 250, 300, "2", 0, 1},
    {"ClampsAtZero", 100, 120, 250, 300, "-9", 0, 1},
    {"ReachesIntoTheStatusStrip", 10, 400, 50, 475, "5", 0, 1},
    {"SecondPointAboveLeftChangesNothing", 250, 300, 100, 120, "2", 0, 1},
    {"SecondPointLeftChangesNothing", 250, 120, 100, 300, "2", 0, 1},
    {"ShiftBeyond15Refused", 100, 120, 250, 300, "16", 2, 0},
};

class PartialSliding : public RasterFixture, public ::testing::WithParamInterface<PartialCase> {};

TEST_P(PartialSliding, ShiftsColumnsX1ToX2AndRowsY1ToY2Exclusive) {
  const PartialCase& c = GetParam();
  begin("wait 100\nclick " + std::to_string(c.x1) + " " + std::to_string(c.y1) +
        "\nwait 100\nrclick " + std::to_string(c.x2) + " " + std::to_string(c.y2) +
        "\nwait 100\ntype " + c.shift + "\nkey enter");
  paint(many_levels);
  const int shift = std::stoi(c.shift);
  must_run([] { dispatch(37); });
  EXPECT_EQ(message_seen(), c.message);
  EXPECT_EQ(drawing.bitwork, c.bitwork_after);
  const bool restored = c.message != 0;
  const std::string diff = first_difference([&](int x, int y) {
    const int before = many_levels(x, y);
    if (restored) {
      return before;
    }
    int now = y >= 459 ? 0 : before;
    if (x >= c.x1 && x < c.x2 && y >= c.y1 && y < c.y2) {
      now = std::clamp(now + shift, 0, 15);
    }
    return now;
  });
  EXPECT_EQ(diff, "");
}

INSTANTIATE_TEST_SUITE_P(Rectangles, PartialSliding, ::testing::ValuesIn(kPartialCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The routines themselves refuse before they touch a pixel.
TEST(PointRoutines, RefuseOutOfRangeLimitsAndAcceptEmptyRanges) {
  EXPECT_EQ(binarizza1(16), -1);
  EXPECT_EQ(binarizza2(9, 3), -1);
  EXPECT_EQ(binarizza2(3, 16), -1);
  EXPECT_EQ(binarizza2(16, 16), -1);
  EXPECT_EQ(sliding(16, 0, 100, 100, 16), -1);
  EXPECT_EQ(sliding(16, 0, 100, 100, -16), -1);
  EXPECT_EQ(sliding(300, 300, 100, 100, 5), 0);
  EXPECT_EQ(complemento(16), -1);
  EXPECT_EQ(complemento(-1), -1);
  EXPECT_EQ(sliding_glob(1), -1);
  EXPECT_EQ(sliding_par(1), -1);
}

}  // namespace
}  // namespace raster_test
