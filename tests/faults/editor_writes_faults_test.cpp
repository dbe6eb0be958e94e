// Save Bitmap and Print in the real editor killed at each file call of their
// write, then a restart: the file is found as it was or as the write makes it,
// never torn, and no working file stays.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/script_steps.h"
#include "fault_runs.h"
#include "support/platform/run_zorbel.h"

namespace {

using namespace script_steps;
using Files = std::map<std::string, std::string>;
using test_support::run_zorbel;

struct Write {
  const char* name;
  Files before;
  std::string script;
};

void PrintTo(const Write& write, std::ostream* out) {
  *out << write.name;
}

const Write kWrites[] = {
    {"SaveBitmap",
     {{"pic.bmp", "an old bitmap"}},
     kStart + kOneLine + edit(10) + bitmap_op(0) +
         "type pic\nkey enter\ntype 1\nkey enter\nwait 700\n" + kQuitWithObjects},
    {"Print",
     {{"lpt1.prn", "an old print\n"}},
     kStart + kOneLine + project(3) + "wait 300\n" + kQuitWithObjects},
};

test_support::RunOptions in_folder(const fault_runs::fs::path& dir,
                                   const std::vector<std::string>& shim_settings = {}) {
  test_support::RunOptions options;
  options.directory = dir;
  if (!shim_settings.empty()) {
    options.env = fault_runs::shim_environment(shim_settings);
  }
  return options;
}

// Everything but the script and the screenshots.
Files files_in(const fault_runs::fs::path& dir) {
  Files files = fault_runs::folder(dir, {"script.txt"});
  std::erase_if(files, [](const auto& file) { return file.first.ends_with(".png"); });
  return files;
}

class EditorWriteCrashes : public ::testing::TestWithParam<Write> {};

TEST_P(EditorWriteCrashes, AKillAtEachFileCallThenARestartLeavesTheOldFileOrTheNewOne) {
  const Write& write = GetParam();
  const std::string log = fault_runs::fresh_log();
  Files written;
  {
    const auto dir = fault_runs::fresh_folder();
    fault_runs::put_files(dir, write.before);
    const auto run =
        run_zorbel(ZORBEL_BINARY, write.script, in_folder(dir, {"ZORBEL_FAULT_LOG=" + log}));
    ASSERT_EQ(run.exit_status, 0) << run.err;
    written = files_in(dir);
    ASSERT_NE(written, write.before);
  }
  // The calls from the first to the last that touch a working file.
  const auto calls = fault_runs::read_log(log);
  size_t first = calls.size();
  size_t last = 0;
  for (size_t k = 0; k < calls.size(); ++k) {
    if (calls[k].path.find(".zorbel-") != std::string::npos) {
      first = std::min(first, k);
      last = k;
    }
  }
  ASSERT_LT(first, last);
  bool new_seen = false;
  for (size_t k = first; k <= last; ++k) {
    const std::string at =
        std::to_string(calls[k].number) + " " + calls[k].call + " " + calls[k].path;
    const auto dir = fault_runs::fresh_folder();
    fault_runs::put_files(dir, write.before);
    const auto killed =
        run_zorbel(ZORBEL_BINARY, write.script,
                   in_folder(dir, {"ZORBEL_FAULT_KILL_AT=" + std::to_string(calls[k].number)}));
    ASSERT_EQ(killed.end_signal, SIGKILL) << at;
    const auto restart = run_zorbel(ZORBEL_BINARY, kStart + kQuit, in_folder(dir));
    ASSERT_EQ(restart.exit_status, 0) << restart.err;
    const Files after = files_in(dir);
    EXPECT_TRUE(after == write.before || after == written) << "killed before " << at;
    EXPECT_FALSE(new_seen && after == write.before) << "the old file again after " << at;
    new_seen = new_seen || after == written;
  }
  EXPECT_TRUE(new_seen);
}

INSTANTIATE_TEST_SUITE_P(Writes, EditorWriteCrashes, ::testing::ValuesIn(kWrites),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
