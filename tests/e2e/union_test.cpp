// Union through the Effects menu of the real program, checked by what Save
// as.. writes afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "script_steps.h"
#include "support/platform/run_zorbel.h"

namespace {

using namespace script_steps;
using test_support::read_shot;
using test_support::run_zorbel;

const std::string kLine = "l\r\n100\r\n200\r\n100\r\n200\r\n0\r\n0\r\n0\r\n0\r\n*\r\n";
const std::string kCircle = "c\r\n3\r\n0\r\n2\r\n0\r\n0\r\n0\r\n1\r\n0\r\n*\r\n";

using test_support::contents;

std::string unite(const std::string& first, const std::string& second) {
  return effects(3) + "type " + first + "\nkey enter\ntype " + second + "\nkey enter\nwait 200\n";
}

std::string save_as(const std::string& name) {
  return project(2) + "type " + name + "\nkey enter\nwait 200\n";
}

TEST(Union, TwoDrawingsOnOneGridBecomeTheDrawingInMemory) {
  test_support::RunOptions options;
  options.files = {{"lines.zbl", kLine + kLine},
                   {"LINES.GRD", "5\r\n0\r\n"},
                   {"Circle.zbl", kCircle},
                   {"circle.grd", "5\r\n2\r\n"}};
  const auto run = run_zorbel(ZORBEL_BINARY,
                              kStart + kOneLine + unite("LINES", "circle") + "shot united.png\n" +
                                  save_as("BOTH") + kQuitWithObjects,
                              options);
  ASSERT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(contents(run.dir / "BOTH.zbl"), kLine + kLine + kCircle);
  EXPECT_EQ(contents(run.dir / "BOTH.grd"), "5\r\n2\r\n") << "the second file's approximation";
  const auto united = read_shot(run, "united.png");
  // Grid 5: lines every five steps of 89 pixels from 42. With approximation 2
  // the circle at grid (3, 2), radius 1, has its centre at (315, 218) and a
  // radius of 91 pixels.
  EXPECT_EQ(united.at(42 + 5 * 89, 300), 13) << "the grid drawn afresh";
  EXPECT_GT(count(united, 405, 217, 407, 219, 15), 0) << "the circle's rightmost point";
}

TEST(Union, DifferentGridsLeaveTheDrawingInMemory) {
  test_support::RunOptions options;
  options.files = {{"one.zbl", kCircle},
                   {"one.grd", "1\r\n0\r\n"},
                   {"four.zbl", kCircle},
                   {"four.grd", "4\r\n0\r\n"}};
  const auto run = run_zorbel(
      ZORBEL_BINARY,
      kStart + kOneLine + unite("one", "four") + "wait 4000\n" + save_as("KEPT") + kQuitWithObjects,
      options);
  ASSERT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(contents(run.dir / "KEPT.zbl"), kLine);
  EXPECT_EQ(contents(run.dir / "KEPT.grd"), "1\r\n0\r\n");
}

}  // namespace
