// A save of a pair cut short by a crash while the editor runs (another
// program killed at each of its file calls): Load, Union and Save as.. of that
// name finish it first, so they read one whole pair and no working file stays.
#include <gtest/gtest.h>
#include <signal.h>

#include <map>
#include <string>
#include <vector>

#include "editing/save_load.h"
#include "editing/union.h"
#include "fault_runs.h"
#include "support/app/program_fixture.h"
#include "support/platform/run_zorbel.h"
#include "unit/editing/files_test_support.h"
#include "vector/drawing_files.h"
#include "vector/grid.h"
#include "vector/object_table.h"

using namespace zorbel;

namespace {

using Files = std::map<std::string, std::string>;

const std::vector<comando_rec> kOldRecords = {files_test::make("c", {5, 0, 5, 0, 0, 0, 1, 0})};
const std::vector<comando_rec> kNewRecords = {
    files_test::make("l", {100, 200, 100, 200, 0, 0, 0, 0}),
    files_test::make("c", {300, 0, 200, 0, 0, 0, 40, 0})};

std::string text_of(const std::vector<comando_rec>& records) {
  return drawing_files::zbl_text(records.data(), static_cast<int>(records.size()));
}

const Files kOldPair = {{"T.zbl", text_of(kOldRecords)}, {"T.grd", "4\r\n0\r\n"}};
const Files kNewPair = {{"T.zbl", text_of(kNewRecords)}, {"T.grd", "1\r\n0\r\n"}};

test_support::ZorbelRun probe_replace(const fault_runs::fs::path& dir,
                                      const std::vector<std::string>& shim_settings) {
  test_support::RunOptions options;
  options.directory = dir;
  options.env = fault_runs::shim_environment(shim_settings);
  return test_support::run_program({ZORBEL_REPLACE_PROBE, "replace", "T.zbl", kNewPair.at("T.zbl"),
                                    "T.grd", kNewPair.at("T.grd")},
                                   options);
}

class PairRecovery : public test_support::ProgramFixture {
 protected:
  // The number of file calls of an uninterrupted replacement of the pair.
  size_t replacement_calls() {
    files_test::ScratchDirectory dir;
    fault_runs::put_files(dir.path(), kOldPair);
    const std::string log = fault_runs::fresh_log();
    EXPECT_EQ(probe_replace(dir.path(), {"ZORBEL_FAULT_LOG=" + log}).out, "done\n");
    return fault_runs::read_log(log).size();
  }

  // The folder as another program left it, killed before its file call k.
  void crash_at(const files_test::ScratchDirectory& dir, size_t k) {
    fault_runs::put_files(dir.path(), kOldPair);
    ASSERT_EQ(probe_replace(dir.path(), {"ZORBEL_FAULT_KILL_AT=" + std::to_string(k)}).end_signal,
              SIGKILL);
  }

  static bool table_is(const std::vector<comando_rec>& records) {
    if (drawing.cont != static_cast<int16_t>(records.size())) {
      return false;
    }
    for (size_t k = 0; k < records.size(); ++k) {
      if (std::string(drawing.comando[k].linea) != records[k].linea ||
          drawing.comando[k].x1 != records[k].x1 ||
          drawing.comando[k].raggio != records[k].raggio) {
        return false;
      }
    }
    return true;
  }
};

TEST_F(PairRecovery, LoadAfterACrashAtAnyCallReadsTheOldPairOrTheNewPairWhole) {
  const size_t calls = replacement_calls();
  ASSERT_GT(calls, 8u);
  for (size_t k = 1; k <= calls; ++k) {
    SCOPED_TRACE("killed before call " + std::to_string(k));
    files_test::ScratchDirectory dir;
    start("wait 10\nclick 319 50\n");  // Load's first row: T.zbl
    crash_at(dir, k);
    drawing.gridx = 1;
    drawing.approx = 0;
    ASSERT_TRUE(run([] { load_command(0, 0); }));
    const Files after = fault_runs::folder(dir.path());
    if (after == kOldPair) {
      EXPECT_TRUE(table_is(kOldRecords));
      EXPECT_EQ(drawing.gridx, 4);
    } else {
      EXPECT_EQ(after, kNewPair);
      EXPECT_TRUE(table_is(kNewRecords));
      EXPECT_EQ(drawing.gridx, 1);
    }
  }
}

TEST_F(PairRecovery, UnionAfterACrashAtAnyCallJoinsTheOldPairOrTheNewPairWhole) {
  const size_t calls = replacement_calls();
  for (size_t k = 1; k <= calls; ++k) {
    SCOPED_TRACE("killed before call " + std::to_string(k));
    files_test::ScratchDirectory dir;
    start("wait 10\ntype T\nkey enter\ntype t\nkey enter\nwait 100\n");
    crash_at(dir, k);
    ASSERT_TRUE(run(unione));
    const Files after = fault_runs::folder(dir.path());
    const bool old_pair = after == kOldPair;
    EXPECT_TRUE(old_pair || after == kNewPair);
    std::vector<comando_rec> twice = old_pair ? kOldRecords : kNewRecords;
    twice.insert(twice.end(), twice.begin(), twice.end());
    EXPECT_TRUE(table_is(twice));
    EXPECT_EQ(drawing.gridx, old_pair ? 4 : 1);
  }
}

TEST_F(PairRecovery, SaveAsAfterACrashAtAnyCallWritesItsPairAndLeavesNoWorkingFile) {
  const size_t calls = replacement_calls();
  for (size_t k = 1; k <= calls; ++k) {
    SCOPED_TRACE("killed before call " + std::to_string(k));
    files_test::ScratchDirectory dir;
    start("wait 10\ntype t\nkey enter\nwait 100\n");  // the same pair, typed in lower case
    crash_at(dir, k);
    files_test::fill_table(kOldRecords);
    drawing.gridx = 10;
    ASSERT_TRUE(run(save_as_command));
    EXPECT_EQ(fault_runs::folder(dir.path()),
              (Files{{"T.zbl", text_of(kOldRecords)}, {"T.grd", "10\r\n0\r\n"}}));
  }
}

}  // namespace
