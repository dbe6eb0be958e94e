// A drawing file and its grid file read together as Load reads them: which
// grid file goes with a drawing, and each fault with its file, line and why.
#include "vector/drawing_pair.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/platform/scratch.h"

namespace {

namespace fs = std::filesystem;
using namespace zorbel::drawing_files;

class DrawingPair : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = fs::current_path();
    dir_ = test_support::scratch_dir() /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "sub");
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(saved_);
    fs::remove_all(dir_);
  }
  static void make(const std::string& name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
  }

  fs::path saved_;
  fs::path dir_;
};

const std::string kCircle = "c\r\n10\r\n0\r\n8\r\n0\r\n0\r\n0\r\n3\r\n0\r\n*\r\n";

TEST_F(DrawingPair, TheGridFileIsTheDrawingsNameWithGrdInAnyCase) {
  make("plan.zbl", kCircle);
  make("PLAN.GRD", "10\r\n2\r\n");
  make("sub/House.ZBL", kCircle);
  make("sub/house.grd", "20\r\n0\r\n");
  make("noext", kCircle);
  make("noext.grd", "5\r\n0\r\n");
  EXPECT_EQ(pair_base("sub/House.ZBL"), "sub/House");
  EXPECT_EQ(grid_file_for("plan.zbl"), "PLAN.GRD");
  EXPECT_EQ(grid_file_for("sub/House.ZBL"), "sub/house.grd");
  EXPECT_EQ(grid_file_for("noext"), "noext.grd");
  EXPECT_EQ(grid_file_for("sub/plan.zbl"), "") << "only the drawing's own folder";

  const PairRead pair = read_pair("sub/House.ZBL", 639, 479);
  ASSERT_EQ(pair.fault, PairFault::none) << pair.why;
  EXPECT_EQ(pair.drawing.records.size(), 1u);
  EXPECT_EQ(pair.grid.range, 20);
  EXPECT_EQ(pair.grid_file, "sub/house.grd");
}

TEST_F(DrawingPair, NoGridFileIsTheDefaultGrid) {
  make("alone.zbl", kCircle);
  const PairRead pair = read_pair("alone.zbl", 639, 479);
  ASSERT_EQ(pair.fault, PairFault::none);
  EXPECT_EQ(pair.grid.range, 1);
  EXPECT_EQ(pair.grid.approximation, 0);
  EXPECT_EQ(pair.grid_file, "");
}

TEST_F(DrawingPair, EachFaultNamesItsFileLineAndWhy) {
  make("missing_grid_number.zbl", kCircle);
  make("missing_grid_number.grd", "10\r\n");
  make("cut.zbl", kCircle + "l\r\n1\r\n");
  make("bad_text.zbl", std::string("c 10 0 8 0 0 0 3 0 a\0b\r\n", 24));
  make("sixth.zbl", kCircle + kCircle + "c 1 2 3 4 5 6 7 8 *\r\n" + "c 1 2 3 4 +-5 6 7 8 *\r\n");
  make("zero.zbl", kCircle);
  make("zero.grd", "0\r\n0\r\n");
  const struct {
    const char* drawing;
    PairFault fault;
    const char* file;
    int line;
    const char* why;
    int message;
  } cases[] = {
      {"none.zbl", PairFault::drawing_unreadable, "none.zbl", 0, "No such file or directory", 6},
      {"sub", PairFault::drawing_unreadable, "sub", 0, "Is a directory", 6},
      {"cut.zbl", PairFault::drawing_damaged, "cut.zbl", 11,
       "record 2 begins here but the file ends after 2 of its 10 fields", 2},
      {"bad_text.zbl", PairFault::drawing_damaged, "bad_text.zbl", 1,
       "the text \"a\\x00b\" of record 1 holds a NUL byte", 2},
      {"sixth.zbl", PairFault::drawing_damaged, "sixth.zbl", 22,
       "pangolo of record 4 is \"+-5\", not a number from -32768 to 32767", 2},
      {"missing_grid_number.zbl", PairFault::grid_damaged, "missing_grid_number.grd", 2,
       "the file ends before the pixel approximation", 8},
      {"zero.zbl", PairFault::grid_damaged, "zero.grd", 1, "the grid range 0 is not 1 to 200", 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.drawing);
    const PairRead pair = read_pair(c.drawing, 639, 479);
    EXPECT_EQ(pair.fault, c.fault);
    EXPECT_EQ(pair.faulty_file, c.file);
    EXPECT_EQ(pair.line, c.line);
    EXPECT_EQ(pair.why, c.why);
    EXPECT_EQ(message_for(pair.fault), c.message);
  }
}

}  // namespace
