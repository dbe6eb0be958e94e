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
using Kind = ReadFault::Kind;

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

  const PairRead pair = read_pair("sub/House.ZBL", GridFile::optional, 639, 479);
  ASSERT_FALSE(pair.fault().happened()) << pair.fault().why;
  EXPECT_EQ(pair.drawing.records.size(), 1u);
  EXPECT_EQ(pair.grid.range, 20);
  EXPECT_EQ(pair.grid_file, "sub/house.grd");
}

TEST_F(DrawingPair, NoGridFileIsTheDefaultGrid) {
  make("alone.zbl", kCircle);
  const PairRead pair = read_pair("alone.zbl", GridFile::optional, 639, 479);
  ASSERT_FALSE(pair.fault().happened());
  EXPECT_EQ(pair.grid.range, 1);
  EXPECT_EQ(pair.grid.approximation, 0);
  EXPECT_EQ(pair.grid_file, "");
}

TEST_F(DrawingPair, ARequiredGridFileThatIsMissingIsAGridFault) {
  make("alone.zbl", kCircle);
  make("both.zbl", kCircle);
  make("BOTH.GRD", "10\r\n2\r\n");
  make("cut.zbl", "c\r\n");

  const ReadFault missing = read_pair("alone.zbl", GridFile::required, 639, 479).fault();
  EXPECT_EQ(missing.kind, Kind::grid_missing);
  EXPECT_EQ(missing.file, "alone.grd");
  EXPECT_EQ(missing.line, 0);
  EXPECT_EQ(missing.why, "No such file or directory");
  EXPECT_EQ(message_for(missing), 8);

  const PairRead both = read_pair("both.zbl", GridFile::required, 639, 479);
  ASSERT_FALSE(both.fault().happened()) << both.fault().why;
  EXPECT_EQ(both.grid.range, 10);
  EXPECT_EQ(both.grid.approximation, 2);
  EXPECT_EQ(both.grid_file, "BOTH.GRD");

  EXPECT_EQ(read_pair("cut.zbl", GridFile::required, 639, 479).fault().kind, Kind::drawing_damaged)
      << "the drawing is read first";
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
    Kind fault;
    const char* file;
    int line;
    const char* why;
    int message;
  } cases[] = {
      {"none.zbl", Kind::drawing_unreadable, "none.zbl", 0, "No such file or directory", 6},
      {"sub", Kind::drawing_unreadable, "sub", 0, "Is a directory", 6},
      {"cut.zbl", Kind::drawing_damaged, "cut.zbl", 11,
       "record 2 begins here but the file ends after 2 of its 10 fields", 2},
      {"bad_text.zbl", Kind::drawing_damaged, "bad_text.zbl", 1,
       "the text \"a\\x00b\" of record 1 holds a NUL byte", 2},
      {"sixth.zbl", Kind::drawing_damaged, "sixth.zbl", 22,
       "pangolo of record 4 is \"+-5\", not a number from -32768 to 32767", 2},
      {"missing_grid_number.zbl", Kind::grid_damaged, "missing_grid_number.grd", 2,
       "the file ends before the pixel approximation", 8},
      {"zero.zbl", Kind::grid_damaged, "zero.grd", 1, "the grid range 0 is not 1 to 200", 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.drawing);
    const PairRead pair = read_pair(c.drawing, GridFile::optional, 639, 479);
    const ReadFault& fault = pair.fault();
    EXPECT_EQ(fault.kind, c.fault);
    EXPECT_EQ(fault.file, c.file);
    EXPECT_EQ(fault.line, c.line);
    EXPECT_EQ(fault.why, c.why);
    EXPECT_EQ(message_for(fault), c.message);
  }
}

}  // namespace
