// Drawings on disk through the menus of the real program: Save as.., Load, New
// and Grid.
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

const std::string kNew = project(0);
const std::string kLoad = project(1);
const std::string kSaveAs = project(2);
const std::string kGrid = project(5);
const std::string kYes = "click 85 115\nwait 100\n";
const std::string kFirstFile = "click 319 50\nwait 200\n";
const std::string kAfterMessage = "wait 4000\n";

using test_support::contents;

std::string save_as(const std::string& name) {
  return kSaveAs + "type " + name + "\nkey enter\nwait 200\n";
}

TEST(FilesDrawing, SaveAsNewLoadGivesTheDrawingBack) {
  const auto run =
      run_zorbel(ZORBEL_BINARY, kStart + kOneLine + "shot drawn.png\n" + save_as("T1") + kNew +
                                    kYes + "shot new.png\n" + kLoad + kFirstFile +
                                    "shot loaded.png\n" + kQuitWithObjects);
  ASSERT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(contents(run.dir / "T1.zbl"),
            "l\r\n100\r\n200\r\n100\r\n200\r\n0\r\n0\r\n0\r\n0\r\n*\r\n");
  EXPECT_EQ(contents(run.dir / "T1.grd"), "1\r\n0\r\n");

  const auto drawn = read_shot(run, "drawn.png");
  const auto cleared = read_shot(run, "new.png");
  const auto loaded = read_shot(run, "loaded.png");
  EXPECT_EQ(drawn.at(150, 150), 15);
  EXPECT_EQ(cleared.at(150, 150), 0);
  EXPECT_EQ(loaded.at(150, 150), 15);
  EXPECT_EQ(test_support::differing_pixels(drawn, loaded), 0);
}

TEST(FilesDrawing, AnEmptyNameSavesDotZblWhichLoadListsAndLoads) {
  const auto run =
      run_zorbel(ZORBEL_BINARY, kStart + kOneLine + "shot drawn.png\n" + kSaveAs +
                                    "key enter\nwait 200\n" + kNew + kYes + kLoad + kFirstFile +
                                    "shot loaded.png\n" + save_as("CHK") + kQuitWithObjects);
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const std::string line = "l\r\n100\r\n200\r\n100\r\n200\r\n0\r\n0\r\n0\r\n0\r\n*\r\n";
  EXPECT_EQ(contents(run.dir / ".zbl"), line);
  EXPECT_EQ(contents(run.dir / ".grd"), "1\r\n0\r\n");
  EXPECT_EQ(contents(run.dir / "CHK.zbl"), line) << "the records loaded from \".zbl\"";
  EXPECT_EQ(
      test_support::differing_pixels(read_shot(run, "drawn.png"), read_shot(run, "loaded.png")), 0);
}

TEST(FilesDrawing, LoadOfAnotherProgramsFileOnItsGrid) {
  // LF line ends and no line end after the last block; grid of range 10.
  test_support::RunOptions options;
  options.files = {{"OTHER.ZBL", "l\n0\n10\n0\n5\n0\n0\n0\n0\n*\nc\n5\n0\n5\n0\n0\n0\n1\n0\n*"},
                   {"other.grd", "10\n0\n"}};
  const auto run = run_zorbel(
      ZORBEL_BINARY, kStart + kLoad + kFirstFile + "shot loaded.png\n" + kQuitWithObjects, options);
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const auto loaded = read_shot(run, "loaded.png");
  // The grid of range 10: lines at 42, 262 and 482.
  for (const int column : {42, 262, 482}) {
    EXPECT_EQ(loaded.at(column, 400), 13) << column;
  }
  EXPECT_EQ(loaded.at(74, 400), 0);
  // The line from grid (0, 0) to (10, 5): pixels (42, 42) to (482, 257);
  // the circle at grid (5, 5) with radius 1 grid step: centre (262, 257), radius 44.
  EXPECT_EQ(loaded.at(150, 95), 15);
  EXPECT_EQ(loaded.at(306, 257), 15);
}

TEST(FilesDrawing, GridTenDrawsItsLines) {
  const auto run = run_zorbel(ZORBEL_BINARY, kStart + kGrid + kYes +
                                                 "type 10\nkey enter\ntype 0\nkey enter\n"
                                                 "wait 200\nshot grid.png\n" +
                                                 kQuit);
  ASSERT_EQ(run.exit_status, 0) << run.err;
  const auto grid = read_shot(run, "grid.png");
  for (const int column : {42, 262, 482}) {
    EXPECT_EQ(grid.at(column, 300), 13) << column;
  }
  EXPECT_EQ(grid.at(74, 300), 0);
  EXPECT_EQ(grid.at(300, 257), 13);
}

TEST(FilesDrawing, SaveAsRefusesANameOutsideTheDirectory) {
  const auto run = run_zorbel(ZORBEL_BINARY, kStart + kOneLine + save_as("../zq8") + kAfterMessage +
                                                 save_as("a/b") + kAfterMessage + kQuitWithObjects);
  ASSERT_EQ(run.exit_status, 0) << run.err;
  EXPECT_FALSE(std::filesystem::exists(run.dir.parent_path() / "zq8.zbl"));
  EXPECT_FALSE(std::filesystem::exists(run.dir / "a"));
  for (const auto& entry : std::filesystem::directory_iterator(run.dir)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "script.txt") << name;
  }
}

}  // namespace
