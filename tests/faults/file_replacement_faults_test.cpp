// Replacing a pair of files as one, under a kill or a failure at each of its
// file calls in turn: the pair is always found all old or all new.
#include <gtest/gtest.h>
#include <signal.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "fault_runs.h"
#include "support/platform/run_zorbel.h"

namespace {

using fault_runs::folder;
using Files = std::map<std::string, std::string>;

const Files kNewPair = {{"A.zbl", "new drawing\r\n"}, {"A.grd", "1\r\n0\r\n"}};

struct Before {
  const char* name;
  Files files;
};

void PrintTo(const Before& before, std::ostream* out) {
  *out << before.name;
}

const Before kBefore[] = {
    {"OverAnExistingPair", {{"A.zbl", "old drawing\r\n"}, {"A.grd", "4\r\n0\r\n"}}},
    {"WhereThereWasNone", {}},
    {"OverADrawingWithoutItsGrid", {{"A.zbl", "old drawing\r\n"}}},
};

test_support::ZorbelRun probe(const fault_runs::fs::path& dir,
                              const std::vector<std::string>& words,
                              const std::vector<std::string>& shim_settings = {}) {
  test_support::RunOptions options;
  options.directory = dir;
  if (!shim_settings.empty()) {
    options.env = fault_runs::shim_environment(shim_settings);
  }
  std::vector<std::string> argv = {ZORBEL_REPLACE_PROBE};
  argv.insert(argv.end(), words.begin(), words.end());
  return test_support::run_program(argv, options);
}

const std::vector<std::string> kReplace = {"replace", "A.zbl", kNewPair.at("A.zbl"), "A.grd",
                                           kNewPair.at("A.grd")};
const std::vector<std::string> kFinish = {"finish", "A.zbl", "A.grd"};

fault_runs::fs::path folder_with(const Files& files) {
  const auto dir = fault_runs::fresh_folder();
  fault_runs::put_files(dir, files);
  return dir;
}

// The file calls a run makes, as the shim counts them.
std::vector<fault_runs::LoggedCall> calls_of(const Files& files,
                                             const std::vector<std::string>& words) {
  const std::string log = fault_runs::fresh_log();
  const auto run = probe(folder_with(files), words, {"ZORBEL_FAULT_LOG=" + log});
  EXPECT_EQ(run.out, "done\n") << run.err;
  return fault_runs::read_log(log);
}

class ReplaceFaults : public ::testing::TestWithParam<Before> {};

TEST_P(ReplaceFaults, AKillAtAnyCallThenAFinishLeavesTheOldPairOrTheNewPair) {
  const Files& old_files = GetParam().files;
  const auto calls = calls_of(old_files, kReplace);
  ASSERT_GT(calls.size(), 8u);
  bool new_seen = false;
  std::set<Files> states_tried;
  for (size_t k = 1; k <= calls.size(); ++k) {
    const std::string at = std::to_string(k) + " " + calls[k - 1].call + " " + calls[k - 1].path;
    const auto dir = folder_with(old_files);
    const auto killed = probe(dir, kReplace, {"ZORBEL_FAULT_KILL_AT=" + std::to_string(k)});
    ASSERT_EQ(killed.end_signal, SIGKILL) << at;
    const Files after_kill = folder(dir);
    ASSERT_EQ(probe(dir, kFinish).out, "done\n");
    const Files after = folder(dir);
    EXPECT_TRUE(after == old_files || after == kNewPair) << "killed before " << at;
    EXPECT_FALSE(new_seen && after == old_files) << "back to the old pair at " << at;
    new_seen = new_seen || after == kNewPair;

    // A second kill while the first one is finished changes nothing either
    // (each folder left by a kill is tried once).
    if (!states_tried.insert(after_kill).second) {
      continue;
    }
    const auto finish_calls = calls_of(after_kill, kFinish);
    for (size_t m = 1; m <= finish_calls.size(); ++m) {
      const auto again = folder_with(after_kill);
      ASSERT_EQ(probe(again, kFinish, {"ZORBEL_FAULT_KILL_AT=" + std::to_string(m)}).end_signal,
                SIGKILL);
      ASSERT_EQ(probe(again, kFinish).out, "done\n");
      EXPECT_EQ(folder(again), after) << "killed before " << at << ", then finishing at " << m;
    }
  }
  EXPECT_TRUE(new_seen);
  const auto dir = folder_with(old_files);
  EXPECT_EQ(probe(dir, kReplace).out, "done\n");
  EXPECT_EQ(folder(dir), kNewPair);
}

TEST_P(ReplaceFaults, AFailedCallLeavesTheOldPairOrReportsTheNewPair) {
  const Files& old_files = GetParam().files;
  const auto calls = calls_of(old_files, kReplace);
  for (size_t k = 1; k <= calls.size(); ++k) {
    const std::string at = std::to_string(k) + " " + calls[k - 1].call + " " + calls[k - 1].path;
    const auto dir = folder_with(old_files);
    const auto run = probe(dir, kReplace, {"ZORBEL_FAULT_FAIL_AT=" + std::to_string(k)});
    ASSERT_EQ(run.exit_status, 0) << at << run.err;
    const Files at_once = folder(dir);
    if (calls[k - 1].call != "unlink") {
      // Only a working file that could not be removed may stay behind.
      EXPECT_TRUE(at_once == old_files || at_once == kNewPair) << "failing " << at;
    }
    ASSERT_EQ(probe(dir, kFinish).out, "done\n");
    EXPECT_EQ(folder(dir), run.out == "done\n" ? kNewPair : old_files) << "failing " << at;
  }
}

TEST(ReplaceFinish, TakesNamesInAnyCaseAndOnlyTheSetItIsAskedFor) {
  const Files old_files = kBefore[0].files;
  const auto calls = calls_of(old_files, kReplace);
  size_t first_target_rename = 0;
  for (size_t k = 0; k < calls.size(); ++k) {
    if (calls[k].call == "rename" && calls[k].path.ends_with(".zorbel-new")) {
      first_target_rename = k + 1;
      break;
    }
  }
  ASSERT_GT(first_target_rename, 0u);
  const auto dir = folder_with(old_files);
  ASSERT_EQ(probe(dir, kReplace, {"ZORBEL_FAULT_KILL_AT=" + std::to_string(first_target_rename)})
                .end_signal,
            SIGKILL);
  // The killed program's lock file stays until the next program's lock is let go.
  const std::vector<std::string> lock = {".zorbel-lock"};
  const Files cut_short = folder(dir, lock);
  ASSERT_EQ(probe(dir, {"finish", "B.zbl", "A.bmp"}).out, "done\n");
  EXPECT_EQ(folder(dir, lock), cut_short) << "another set's names touch nothing";
  ASSERT_EQ(probe(dir, {"finish", "a.GRD"}).out, "done\n");
  EXPECT_EQ(folder(dir), kNewPair) << "one name of the set, in another case, finishes it all";
}

INSTANTIATE_TEST_SUITE_P(Pairs, ReplaceFaults, ::testing::ValuesIn(kBefore),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
