// Replacing a pair of files as one, under a kill or a failure at each of its
// file calls in turn: the pair is always found all old or all new.
#include <gtest/gtest.h>
#include <signal.h>

#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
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

// The file calls a run makes, as the shim counts them, with these other
// shim settings (a run with a failing call may be refused).
std::vector<fault_runs::LoggedCall> calls_of(const Files& files,
                                             const std::vector<std::string>& words,
                                             std::vector<std::string> shim_settings = {}) {
  const std::string log = fault_runs::fresh_log();
  const bool plain = shim_settings.empty();
  shim_settings.push_back("ZORBEL_FAULT_LOG=" + log);
  const auto run = probe(folder_with(files), words, shim_settings);
  if (plain) {
    EXPECT_EQ(run.out, "done\n") << run.err;
  }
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

// A failed call sends the replacement back; a kill while it goes back, then
// a finish, must still leave the old pair or the new one.
TEST_P(ReplaceFaults, AFailedCallThenAKillWhileGoingBackThenAFinishLeavesTheOldPairOrTheNewPair) {
  const Files& old_files = GetParam().files;
  const auto calls = calls_of(old_files, kReplace);
  for (size_t k = 1; k <= calls.size(); ++k) {
    const std::string fail = "ZORBEL_FAULT_FAIL_AT=" + std::to_string(k);
    const auto failing_calls = calls_of(old_files, kReplace, {fail});
    for (size_t m = k + 1; m <= failing_calls.size(); ++m) {
      const std::string at = "failing " + std::to_string(k) + " " + calls[k - 1].call + " " +
                             calls[k - 1].path + ", killed before " + std::to_string(m) + " " +
                             failing_calls[m - 1].call + " " + failing_calls[m - 1].path;
      const auto dir = folder_with(old_files);
      ASSERT_EQ(
          probe(dir, kReplace, {fail, "ZORBEL_FAULT_KILL_AT=" + std::to_string(m)}).end_signal,
          SIGKILL)
          << at;
      ASSERT_EQ(probe(dir, kFinish).out, "done\n");
      const Files after = folder(dir);
      EXPECT_TRUE(after == old_files || after == kNewPair) << at;
    }
  }
}

// Named points of a replacement over each folder, with what a finish leaves
// after a failure at one and a kill at another. A point is the call on a
// path, or the call after it.
struct FaultPoint {
  const char* call;
  const char* path;
  int after = 0;  // 0: that call; 1: the call after it
};

struct FaultCase {
  const char* name;
  std::optional<FaultPoint> fail;
  FaultPoint kill;
  bool new_pair;  // what the finish leaves: the new pair, else the old one
};

void PrintTo(const FaultCase& fault, std::ostream* out) {
  *out << fault.name;
}

const FaultCase kFaultCases[] = {
    {"KilledBeforeTheJournalIsInPlace", std::nullopt, {"rename", ".A.zbl.zorbel-part"}, false},
    {"KilledWithOneNewFileIn", std::nullopt, {"rename", ".A.grd.zorbel-new"}, true},
    {"KilledRemovingTheJournal", std::nullopt, {"unlink", ".A.zbl.zorbel-set"}, true},
    {"JournalNotWritten",
     FaultPoint{"write", ".A.zbl.zorbel-part"},
     {"unlink", ".zorbel-lock"},
     false},
    // The grid does not go in: until the journal is turned the new pair is
    // still whole beside the targets, and once it is turned the set goes back.
    {"GridNotInKilledBeforeTurningTheJournal",
     FaultPoint{"rename", ".A.grd.zorbel-new"},
     {"rename", ".A.zbl.zorbel-set"},
     true},
    {"GridNotInKilledRightAfterTurningTheJournal",
     FaultPoint{"rename", ".A.grd.zorbel-new"},
     {"rename", ".A.zbl.zorbel-set", 1},
     false},
    {"GridNotInKilledRemovingTheTurnedJournal",
     FaultPoint{"rename", ".A.grd.zorbel-new"},
     {"unlink", ".A.zbl.zorbel-back"},
     false},
};

// The number of the call a point names in a run's log; 0 when it is not there.
size_t number_of(const std::vector<fault_runs::LoggedCall>& calls, const FaultPoint& point) {
  for (size_t k = 0; k < calls.size(); ++k) {
    if (calls[k].call == point.call && calls[k].path == point.path) {
      return k + 1 + static_cast<size_t>(point.after);
    }
  }
  return 0;
}

class ReplaceFaultPoints : public ::testing::TestWithParam<std::tuple<Before, FaultCase>> {};

TEST_P(ReplaceFaultPoints, AFinishLeavesThePairTheJournalCalls) {
  const auto& [before, fault] = GetParam();
  std::vector<std::string> settings;
  if (fault.fail) {
    const size_t fail_at = number_of(calls_of(before.files, kReplace), *fault.fail);
    ASSERT_GT(fail_at, 0u) << "no call " << fault.fail->call << " " << fault.fail->path;
    settings.push_back("ZORBEL_FAULT_FAIL_AT=" + std::to_string(fail_at));
  }
  const size_t kill_at = number_of(calls_of(before.files, kReplace, settings), fault.kill);
  ASSERT_GT(kill_at, 0u) << "no call " << fault.kill.call << " " << fault.kill.path;
  settings.push_back("ZORBEL_FAULT_KILL_AT=" + std::to_string(kill_at));
  const auto dir = folder_with(before.files);
  ASSERT_EQ(probe(dir, kReplace, settings).end_signal, SIGKILL);
  ASSERT_EQ(probe(dir, kFinish).out, "done\n");
  EXPECT_EQ(folder(dir), fault.new_pair ? kNewPair : before.files);
}

INSTANTIATE_TEST_SUITE_P(Pairs, ReplaceFaultPoints,
                         ::testing::Combine(::testing::ValuesIn(kBefore),
                                            ::testing::ValuesIn(kFaultCases)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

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
