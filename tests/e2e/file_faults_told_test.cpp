// A drawing or grid file that Load, Union or the command line refuses is told
// on standard error with its file, line and reason, beside the message box;
// a drawing opened by its path makes its folder the working one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../render/damaged_drawings.h"
#include "script_steps.h"
#include "support/platform/run_zorbel.h"

namespace {

using namespace script_steps;
using test_support::run_zorbel;
using test_support::RunOptions;

const std::string kLine = "l\r\n100\r\n200\r\n100\r\n200\r\n0\r\n0\r\n0\r\n0\r\n*\r\n";
const std::string kBadX2 = "l\r\n100\r\n1x2\r\n100\r\n200\r\n0\r\n0\r\n0\r\n0\r\n*\r\n";
const std::string kGrid = "1\r\n0\r\n";
const std::string kLoadFirstFile = project(1) + "click 319 50\nwait 200\n";
const std::string kAfterMessage = "wait 4000\n";
const std::string kBadX2Told =
    "zorbel: bad.zbl:13: x2 of record 2 is \"1x2\", not a number from -32768 to 32767\n";

struct Opening {
  const char* name;
  std::string script;
  std::vector<std::string> args;
};

class FileFaultsTold : public ::testing::TestWithParam<Opening> {};

TEST_P(FileFaultsTold, TheDamagedLineIsOnStandardError) {
  const Opening& opening = GetParam();
  RunOptions options;
  options.files = {
      {"bad.zbl", kLine + kBadX2}, {"bad.grd", kGrid}, {"good.zbl", kLine}, {"good.grd", kGrid}};
  options.args = opening.args;
  const auto run =
      run_zorbel(ZORBEL_BINARY, kStart + opening.script + kAfterMessage + kQuit, options);
  EXPECT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(run.err, kBadX2Told);
}

// The three ways into a drawing named "bad": Load's first row, the command
// line and Union (with "good").
const std::vector<Opening> kOpenings = {
    {"Load", kLoadFirstFile, {}},
    {"CommandLine", "", {"bad.zbl"}},
    {"Union", effects(3) + "type good\nkey enter\ntype bad\nkey enter\nwait 200\n", {}}};

std::string opening_name(const ::testing::TestParamInfo<Opening>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Openings, FileFaultsTold, ::testing::ValuesIn(kOpenings), opening_name);

// A FIFO, a device, a folder or a link to itself as the drawing or as its
// grid file: refused at once and named with what it is, never waited on and
// never taken for a missing grid file (the DEFAULT grid).
class OddFilesTold : public ::testing::TestWithParam<Opening> {};

TEST_P(OddFilesTold, EachIsRefusedAtOnceAndNamedWithWhatItIs) {
  const Opening& opening = GetParam();
  for (const auto& odd : damaged_drawings::odd_files()) {
    for (const std::string role : {"bad.zbl", "bad.grd"}) {
      if (role == "bad.zbl" && opening.name == std::string("Load")) {
        continue;  // the picker lists only regular files
      }
      SCOPED_TRACE(std::string(odd.name) + " as " + role);
      RunOptions options;
      options.timeout = std::chrono::milliseconds(10000);
      options.files = {{"good.zbl", kLine}, {"good.grd", kGrid}};
      if (role == "bad.grd") {
        options.files.emplace_back("bad.zbl", kLine);
      }
      options.prepare = [&odd, role](const std::filesystem::path& dir) { odd.make(dir / role); };
      options.args = opening.args;
      const auto run =
          run_zorbel(ZORBEL_BINARY, kStart + opening.script + kAfterMessage + kQuit, options);
      EXPECT_FALSE(run.timed_out);
      EXPECT_EQ(run.exit_status, 0) << run.err;
      EXPECT_EQ(run.err, "zorbel: " + role + ": " + odd.why + "\n");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Openings, OddFilesTold, ::testing::ValuesIn(kOpenings), opening_name);

// A name with control characters is told with them escaped, so that none
// splits the message or reaches the terminal.
TEST(FileFaultsTold, ControlCharactersInANameAreEscaped) {
  RunOptions options;
  options.args = {"new\nline\x1b[31m.zbl"};
  const auto run = run_zorbel(ZORBEL_BINARY, kStart + kAfterMessage + kQuit, options);
  EXPECT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(run.err, "zorbel: new\\x0Aline\\x1B[31m.zbl: No such file or directory\n");
}

TEST(FileFaultsTold, ADamagedGridAndAMissingFileAreToldToo) {
  RunOptions options;
  options.files = {{"pic.zbl", kLine}, {"pic.grd", "1\r\nbig\r\n"}};
  options.args = {"pic.zbl"};
  const auto run = run_zorbel(ZORBEL_BINARY,
                              kStart + kAfterMessage + effects(3) +
                                  "type pic\nkey enter\ntype gone\nkey enter\nwait 200\n" +
                                  kAfterMessage + kQuit,
                              options);
  EXPECT_EQ(run.exit_status, 0) << run.err;
  EXPECT_NE(run.err.find("zorbel: pic.grd:2: "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("zorbel: gone.zbl: No such file or directory\n"), std::string::npos)
      << run.err;
}

TEST(DrawingFolder, ADrawingOpenedByPathMakesItsFolderTheWorkingOne) {
  RunOptions options;
  options.prepare = [](const std::filesystem::path& dir) {
    std::filesystem::create_directory(dir / "sub");
    for (const char* name : {"sub/pic.zbl", "sub/other.zbl"}) {
      std::ofstream(dir / name, std::ios::binary) << kLine;
    }
    std::ofstream(dir / "sub/pic.grd", std::ios::binary) << kGrid;
  };
  options.args = {"sub/pic.zbl"};
  // New empties the table, so the drawing that Load's first row brings back
  // comes from the folder the picker lists.
  const auto run =
      run_zorbel(ZORBEL_BINARY,
                 kStart + "shot opened.png\n" + project(2) + "type beside\nkey enter\nwait 200\n" +
                     project(0) + "click 85 115\nwait 100\nshot new.png\n" + kLoadFirstFile +
                     "shot loaded.png\n" + kQuit + "click 125 115\nwait 100\n",
                 options);
  EXPECT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(std::filesystem::exists(run.dir / "sub" / "beside.zbl"));
  EXPECT_TRUE(std::filesystem::exists(run.dir / "sub" / "beside.grd"));
  EXPECT_FALSE(std::filesystem::exists(run.dir / "beside.zbl"));
  EXPECT_EQ(test_support::read_shot(run, "sub/opened.png").at(150, 150), 15);
  EXPECT_EQ(test_support::read_shot(run, "sub/new.png").at(150, 150), 0);
  EXPECT_EQ(test_support::read_shot(run, "sub/loaded.png").at(150, 150), 15);
}

// A folder the editor cannot write: made so with its mode bits, which bind
// root only when it runs as another user.
std::vector<std::string> as_a_plain_user() {
  if (::geteuid() != 0) {
    return {};
  }
  return {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
}

void let_a_plain_user_work_in(const std::filesystem::path& dir) {
  std::filesystem::permissions(dir, std::filesystem::perms::all);
}

TEST(DrawingFolder, AFolderThatCannotBeWrittenLeavesTheWorkingFolderWhereSavesLand) {
  RunOptions options;
  options.prepare = [](const std::filesystem::path& dir) {
    let_a_plain_user_work_in(dir);
    std::filesystem::create_directory(dir / "shared");
    std::ofstream(dir / "shared/pic.zbl", std::ios::binary) << kLine;
    std::ofstream(dir / "shared/pic.grd", std::ios::binary) << kGrid;
    std::filesystem::permissions(dir / "shared", std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::owner_exec |
                                                     std::filesystem::perms::others_read |
                                                     std::filesystem::perms::others_exec);
  };
  options.command_prefix = as_a_plain_user();
  options.args = {"shared/pic.zbl"};
  const auto run =
      run_zorbel(ZORBEL_BINARY,
                 kStart + "shot opened.png\n" + project(2) + "type beside\nkey enter\nwait 200\n" +
                     kQuit + "click 125 115\nwait 100\n",
                 options);
  EXPECT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(run.err, "zorbel: cannot save in shared (Permission denied): Save as.. writes in " +
                         run.dir.string() + "\n");
  EXPECT_TRUE(std::filesystem::exists(run.dir / "beside.zbl"));
  EXPECT_TRUE(std::filesystem::exists(run.dir / "beside.grd"));
  EXPECT_FALSE(std::filesystem::exists(run.dir / "shared" / "beside.zbl"));
  EXPECT_EQ(test_support::read_shot(run, "opened.png").at(150, 150), 15);
}

struct SaveRefusal {
  const char* name;
  std::function<void(const std::filesystem::path&)> prepare;
  const char* why;
};

class ASaveThatCannotLand : public ::testing::TestWithParam<SaveRefusal> {};

TEST_P(ASaveThatCannotLand, SaysWhereAndWhy) {
  RunOptions options;
  options.prepare = GetParam().prepare;
  options.command_prefix = as_a_plain_user();
  const auto run =
      run_zorbel(ZORBEL_BINARY,
                 kStart + kOneLine + project(2) + "type beside\nkey enter\nwait 200\n" +
                     kAfterMessage + kQuit + "click 125 115\nwait 100\n",
                 options);
  EXPECT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(run.err,
            "zorbel: cannot save beside.zbl in " + run.dir.string() + ": " + GetParam().why + "\n");
  EXPECT_FALSE(std::filesystem::is_regular_file(run.dir / "beside.zbl"));
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, ASaveThatCannotLand,
    ::testing::Values(SaveRefusal{"FolderNotWritable",
                                  [](const std::filesystem::path& dir) {
                                    let_a_plain_user_work_in(dir);
                                    std::filesystem::permissions(
                                        dir,
                                        std::filesystem::perms::others_write |
                                            std::filesystem::perms::group_write |
                                            std::filesystem::perms::owner_write,
                                        std::filesystem::perm_options::remove);
                                  },
                                  "Permission denied"},
                      SaveRefusal{"AFolderOfTheDrawingsName",
                                  [](const std::filesystem::path& dir) {
                                    let_a_plain_user_work_in(dir);
                                    std::filesystem::create_directory(dir / "beside.zbl");
                                  },
                                  "Is a directory"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
