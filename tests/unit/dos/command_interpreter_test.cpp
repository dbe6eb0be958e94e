#include "platform/dos/command_interpreter.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/dos/drives.h"
#include "support/platform/test_support.h"

namespace {

namespace fs = std::filesystem;

using test_support::ScopedVariable;

TEST(DosDrives, DriveNamesAreOneLetterAndAColon) {
  for (const char* good : {"c:", "C:", "q:", "Z:"}) {
    EXPECT_TRUE(dos::is_drive_name(good)) << good;
  }
  for (const char* bad : {"", "c", "cc:", "c:\\", "1:", ":", "c;", "c:;rm", "$(id)", "../"}) {
    EXPECT_FALSE(dos::is_drive_name(bad)) << bad;
  }
}

TEST(DosDrives, CIsHomeUnlessItsVariableSaysOtherwise) {
  const ScopedVariable home("HOME", "/home/someone");
  const ScopedVariable c_drive("ZORBEL_DRIVE_C", nullptr);
  const ScopedVariable q_drive("ZORBEL_DRIVE_Q", "/mnt/q");
  const ScopedVariable d_drive("ZORBEL_DRIVE_D", "");
  EXPECT_EQ(dos::drive_directory('c'), "/home/someone");
  EXPECT_EQ(dos::drive_directory('C'), "/home/someone");
  EXPECT_EQ(dos::drive_directory('q'), "/mnt/q") << "the variable's name has the upper-case letter";
  EXPECT_EQ(dos::drive_directory('d'), std::nullopt) << "an empty variable names no directory";
  EXPECT_EQ(dos::drive_directory('e'), std::nullopt);
  EXPECT_EQ(dos::drive_directory('1'), std::nullopt);
  {
    const ScopedVariable set_c("ZORBEL_DRIVE_C", "/opt");
    EXPECT_EQ(dos::drive_directory('c'), "/opt");
  }
  const ScopedVariable no_home("HOME", nullptr);
  EXPECT_EQ(dos::drive_directory('c'), std::nullopt);
}

// Each case in a fresh directory of its own, with drive X: on a folder in it.
class CommandInterpreter : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = fs::current_path();
    dir_ =
        test_support::scratch_dir() /
        ("interp_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "drive_x");
    fs::current_path(dir_);
    drive_.emplace("ZORBEL_DRIVE_X", (dir_ / "drive_x").c_str());
  }
  void TearDown() override {
    drive_.reset();
    fs::current_path(saved_);
    fs::remove_all(dir_);
  }

  static void put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string get(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  static std::vector<std::string> names(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
      found.push_back(entry.path().filename().string());
    }
    std::sort(found.begin(), found.end());
    return found;
  }

  // Runs a command line; its terminal output goes to `said`.
  int run(const std::string& line) {
    ::testing::internal::CaptureStdout();
    const int level = dos::run_command_line(line);
    said = ::testing::internal::GetCapturedStdout();
    return level;
  }

  fs::path target() const { return dir_ / "drive_x" / "zorbel"; }

  std::string said;
  fs::path saved_;
  fs::path dir_;
  std::optional<ScopedVariable> drive_;
};

TEST_F(CommandInterpreter, MdMakesTheDirectoryOnceThenCannot) {
  EXPECT_EQ(run("md x:\\zorbel"), 0);
  EXPECT_EQ(said, "");
  EXPECT_TRUE(fs::is_directory(target()));
  EXPECT_EQ(run("MD X:\\zorbel"), 1);
  EXPECT_EQ(said, "Unable to create directory\n");
  EXPECT_EQ(run("md x:\\no\\parent"), 1);
  EXPECT_EQ(said, "Unable to create directory\n");
  EXPECT_FALSE(fs::exists(dir_ / "drive_x" / "no"));
}

TEST_F(CommandInterpreter, CopyMatchesNamesWithoutCaseAndCountsThem) {
  fs::create_directory(target());
  put("ROWMANT.JHF", "font one");
  put("gothiceng.Jhf", "font two");
  put("notes.txt", "not a font");
  fs::create_directory("folder.jhf");
  EXPECT_EQ(run("copy *.jhf x:\\zorbel"), 0);
  EXPECT_EQ(said, "gothiceng.Jhf\nROWMANT.JHF\n        2 file(s) copied\n");
  EXPECT_EQ(names(target()), (std::vector<std::string>{"ROWMANT.JHF", "gothiceng.Jhf"}));
  EXPECT_EQ(get(target() / "ROWMANT.JHF"), "font one");

  put("Zorbel", "the program");
  EXPECT_EQ(run("copy zorbel x:\\zorbel"), 0);
  EXPECT_EQ(said, "        1 file(s) copied\n") << "a plain name is not listed";
  EXPECT_EQ(get(target() / "Zorbel"), "the program");
}

TEST_F(CommandInterpreter, NothingToCopyIsFileNotFound) {
  fs::create_directory(target());
  EXPECT_EQ(run("copy *.bgi x:\\zorbel"), 1);
  EXPECT_EQ(said, "File not found - *.bgi\n        0 file(s) copied\n");
  EXPECT_EQ(run("copy zorbel x:\\zorbel"), 1);
  EXPECT_EQ(said, "File not found - zorbel\n        0 file(s) copied\n");
  EXPECT_TRUE(names(target()).empty());
}

TEST_F(CommandInterpreter, ACopyReplacesAnOlderOneWholeWhateverItsCase) {
  fs::create_directory(target());
  put(target() / "DEMO.ZBL", "an older, longer copy of the drawing");
  put("demo.zbl", "new");
  EXPECT_EQ(run("copy demo.zbl x:\\zorbel"), 0);
  EXPECT_EQ(names(target()), (std::vector<std::string>{"DEMO.ZBL"})) << "no second file, no temp";
  EXPECT_EQ(get(target() / "DEMO.ZBL"), "new");
}

TEST_F(CommandInterpreter, ACopyKeepsThePermissionsSoAProgramStillRuns) {
  fs::create_directory(target());
  put("zorbel", "#!/bin/sh\n");
  fs::permissions("zorbel", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  ASSERT_EQ(run("copy zorbel x:\\zorbel"), 0) << said;
  EXPECT_EQ(fs::status(target() / "zorbel").permissions(),
            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

TEST_F(CommandInterpreter, RefusedLinesTouchNothing) {
  put("a.zbl", "x");
  const ScopedVariable no_q("ZORBEL_DRIVE_Q", nullptr);
  struct Case {
    const char* line;
    const char* said;
  };
  const Case cases[] = {
      {"rm -rf drive_x", "Bad command or file name\n"},
      {"del a.zbl", "Bad command or file name\n"},
      {"md", "Required parameter missing\n"},
      {"md x:\\a x:\\b", "Too many parameters - x:\\b\n"},
      {"copy a.zbl", "Required parameter missing\n"},
      {"md q:\\zorbel", "Invalid drive\n"},
      {"md 1:\\zorbel", "Invalid drive\n"},
      {"md x:/zorbel", "Invalid path\n"},
      {"md \\zorbel", "Invalid path\n"},
      {"md x:\\a:b", "Invalid path\n"},
      {"md x:\\*", "Unable to create directory\n"},
      {"copy a.zbl q:\\zorbel", "Invalid drive\n        0 file(s) copied\n"},
      {"copy a.zbl x:\\missing", "Invalid directory\n        0 file(s) copied\n"},
      {"copy a.zbl a.zbl", "Invalid directory\n        0 file(s) copied\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.line), 1) << c.line;
    EXPECT_EQ(said, c.said) << c.line;
  }
  EXPECT_EQ(names(dir_), (std::vector<std::string>{"a.zbl", "drive_x"}));
  EXPECT_TRUE(names(dir_ / "drive_x").empty());
  EXPECT_EQ(get("a.zbl"), "x");
}

TEST_F(CommandInterpreter, AFileIsNotCopiedOntoItself) {
  fs::create_directory("here");
  put("here/a.zbl", "keep");
  EXPECT_EQ(run("copy here\\a.zbl here"), 1);
  EXPECT_EQ(said, "File cannot be copied onto itself\n        0 file(s) copied\n");
  EXPECT_EQ(get("here/a.zbl"), "keep");
}

TEST_F(CommandInterpreter, SourcesAndTargetsOnDrivesAndInFolders) {
  fs::create_directories(dir_ / "drive_x" / "samples");
  put(dir_ / "drive_x" / "samples" / "one.grd", "1");
  fs::create_directory("local");
  EXPECT_EQ(run("copy x:\\samples\\*.GRD local"), 0) << said;
  EXPECT_EQ(get("local/one.grd"), "1");
  EXPECT_EQ(run("copy local\\one.grd x:"), 0) << said;
  EXPECT_EQ(get(dir_ / "drive_x" / "one.grd"), "1");
}

}  // namespace
